# The main map's world-size guess, over a described world and over regions far apart.
add_executable(hq_worldsize_bench ${CMAKE_CURRENT_LIST_DIR}/WorldSizeBench.cpp)
target_link_libraries(hq_worldsize_bench PRIVATE hq_options hq_map_level benchmark::benchmark)
