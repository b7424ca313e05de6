# Frame times of the main window's map and mini map, drawn through their own layers.
if(HEXQUIRE_GUI)
  add_executable(hq_mapview_bench ${CMAKE_CURRENT_LIST_DIR}/MapViewBench.cpp)
  target_link_libraries(hq_mapview_bench PRIVATE
    hq_options hq_mainwindow hq_repgen benchmark::benchmark)
  target_compile_definitions(hq_mapview_bench PRIVATE HQ_CLI_BIN="$<TARGET_FILE:hexquire-cli>")
  add_dependencies(hq_mapview_bench hexquire-cli)
endif()
