# The region page, the unit list and the unit page of the main window over the 10 MB
# generated world.
if(HEXQUIRE_GUI)
  add_executable(hq_panels_bench ${CMAKE_CURRENT_LIST_DIR}/PanelsBench.cpp)
  target_link_libraries(hq_panels_bench PRIVATE
    hq_options hq_mainwindow hq_repgen benchmark::benchmark)
endif()
