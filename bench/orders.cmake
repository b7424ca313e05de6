# Composing and checking the orders of the 10 MB generated world; the reachable area of a
# route on a 256 x 256 world.
add_executable(hq_orders_bench ${CMAKE_CURRENT_LIST_DIR}/OrdersBench.cpp)
target_link_libraries(hq_orders_bench PRIVATE
  hq_options hq_orders_core hq_map_level hq_history hq_repgen benchmark::benchmark)
