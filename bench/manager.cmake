add_executable(hq_manager_bench ${CMAKE_CURRENT_LIST_DIR}/ManagerBench.cpp)
target_link_libraries(hq_manager_bench PRIVATE hq_options hq_manager_core hq_repgen benchmark::benchmark_main)
