# Drawing speed of the hex map control: full redraw and scrolling of a screen-sized view.
if(HEXQUIRE_GUI)
  add_executable(hq_map_bench ${CMAKE_CURRENT_LIST_DIR}/MapBench.cpp)
  target_link_libraries(hq_map_bench PRIVATE hq_options hq_map_gui benchmark::benchmark)
endif()
