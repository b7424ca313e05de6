hq_add_gui_test(resources_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ResourcesTest.cpp
  LIBS hq_resources)
target_compile_definitions(resources_tests PRIVATE
  HQ_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
