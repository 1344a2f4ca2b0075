# km_add_gtest(<name> SOURCES ... LIBS ...)
# One GoogleTest executable, registered with CTest test by test. UI tests run on
# the offscreen platform so the suite needs no display.
function(km_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The environment goes through "cmake -E env": a list given as the tests'
  # ENVIRONMENT property keeps only its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;KM510_APP_DIR=${KM_BIN_DIR};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# km_add_benchmark(<name> SOURCES ... LIBS ...)
# Benchmarks are built with the tests but never run by CTest.
function(km_add_benchmark name)
  if(NOT KM_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# km_add_glob_library(<name> <dir> LIBS ...)
# A static library of every .cpp directly in <dir>. Several people add files to
# one folder at once, so the folder's content is the source list.
function(km_add_glob_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dir})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# km_add_glob_tests(<prefix> <dir> LIBS ...)
# One test executable for every <dir>/*_test.cpp, named <prefix>_<file stem>.
# The fixtures in <dir>/support are compiled once, as the object library
# <prefix>_test_support (objects, so self-registering fixtures are kept).
function(km_add_glob_tests prefix dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp ${dir}/support/*.h)
  set(libs ${ARG_LIBS})
  if(support)
    add_library(${prefix}_test_support OBJECT ${support})
    target_include_directories(${prefix}_test_support PUBLIC ${dir} ${dir}/support)
    target_link_libraries(${prefix}_test_support PUBLIC ${ARG_LIBS} GTest::gtest)
    set(libs ${prefix}_test_support)
  endif()
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    km_add_gtest(${prefix}_${stem} SOURCES ${t} LIBS ${libs})
    target_include_directories(${prefix}_${stem} PRIVATE ${dir} ${dir}/support)
    # Fixtures are found from the source folder, not from __FILE__, which a
    # compiler cache may rewrite to a relative path.
    target_compile_definitions(${prefix}_${stem} PRIVATE KM_TEST_SOURCE_DIR="${dir}")
  endforeach()
endfunction()

# km_add_fuzzer(<name> SOURCES ... LIBS ...)
# A libFuzzer target in <build>/fuzz (KM_FUZZ builds, clang only), with the
# targets' shared helpers (platform/fuzz). The libraries it drives are built
# for coverage by km_fuzz_coverage.
function(km_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/fuzz)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# km_add_fuzz_seeds(<name> SOURCES ... LIBS ...)
# The program that writes a fuzz target's seeds, beside the targets.
function(km_add_fuzz_seeds name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# km_fuzz_coverage(<library> ...)
# Coverage for the fuzzers in the libraries they drive.
function(km_fuzz_coverage)
  foreach(library ${ARGN})
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endfunction()
