# The picture lists of every window, painted at start-up.
add_library(hq_resources STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturesTerrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturesSmall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturesGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturesTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturesCommands.cpp)
target_link_libraries(hq_resources PUBLIC hq_map_core Qt6::Widgets)
