add_executable(hq_history_bench ${CMAKE_CURRENT_SOURCE_DIR}/HistoryBench.cpp)
target_link_libraries(hq_history_bench PRIVATE hq_options hq_history hq_model hq_settings
  benchmark::benchmark_main)
