# One target carries the compiler options of every target of the project.
add_library(hq_options INTERFACE)
target_compile_features(hq_options INTERFACE cxx_std_20)
target_compile_options(hq_options INTERFACE -Wall -Wextra)
# GCC 12 warns falsely about overlapping copies inside std::string at high optimisation.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(hq_options INTERFACE -Wno-restrict)
endif()
if(HEXQUIRE_WERROR)
  target_compile_options(hq_options INTERFACE -Werror)
endif()
if(HEXQUIRE_SANITIZE)
  target_compile_options(hq_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(hq_options INTERFACE -fsanitize=address,undefined)
  # A fault of the program aborts, so that the test that meets it fails (see ReportFault).
  target_compile_definitions(hq_options INTERFACE HEXQUIRE_SANITIZE)
endif()
# Fuzzing instruments every library for coverage and the sanitizers; only the harness
# executables link libFuzzer's main (-fsanitize=fuzzer, in tests/fuzz).
if(HEXQUIRE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HEXQUIRE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(HEXQUIRE_FUZZ_SANITIZE)
    target_compile_options(hq_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(hq_options INTERFACE -fsanitize=address,undefined)
  else()
    # Coverage alone, for the long runs of the slow harnesses: what they check is their own.
    target_compile_options(hq_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
endif()
set(CMAKE_CXX_EXTENSIONS OFF)

# Adds a GoogleTest executable linked to the given libraries; its tests run under ctest.
function(hq_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE hq_options GTest::gtest_main ${T_LIBS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "HEXQUIRE_SHARED=${HEXQUIRE_SHARED_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()

# Adds a widget test: like hq_add_test, with a QApplication made before the tests run.
function(hq_add_gui_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  target_link_libraries(${name} PRIVATE hq_options GTest::gtest Qt6::Widgets ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "HEXQUIRE_SHARED=${HEXQUIRE_SHARED_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()
