add_executable(hq_report_bench ${CMAKE_CURRENT_LIST_DIR}/ReportBench.cpp ${CMAKE_CURRENT_LIST_DIR}/AllocCounter.cpp)
target_link_libraries(hq_report_bench PRIVATE hq_options hq_manager_core hq_repgen benchmark::benchmark)
target_compile_definitions(hq_report_bench PRIVATE HEXQUIRE_SHARED_DIR="${HEXQUIRE_SHARED_DIR}")
