# Helpers shared by every directory's CMakeLists.txt.

# selah_program(NAME src... LIBS lib...): a program of the package, built
# into the package directory and installed (packaging/ lists them all).
function(selah_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_executable(${name} ${P_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY SELAH_PROGRAMS ${name})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SELAH_PACKAGE_DIR})
  selah_runtime(${name})
endfunction()

# selah_runtime(TARGET): the C++ runtime linked in when SELAH_STATIC_RUNTIME
# asks for it (a program then starts without binding it).
function(selah_runtime target)
  if(SELAH_STATIC_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# selah_test(NAME src... LIBS lib...): a GoogleTest executable, registered with ctest.
# Tests find the built programs through SELAH_PACKAGE_DIR.
function(selah_test name)
  if(NOT SELAH_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SELAH_PACKAGE_DIR="${SELAH_PACKAGE_DIR}"
    SELAH_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  # Test names without the printed parameter values (raw bytes for structs).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SELAH_PACKAGE_DIR=${SELAH_PACKAGE_DIR}")
endfunction()

# selah_bench(NAME src... LIBS lib...): a Google Benchmark executable (not a test).
function(selah_bench name)
  if(NOT SELAH_BENCH OR NOT TARGET benchmark::benchmark)
    return()
  endif()
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE SELAH_PACKAGE_DIR="${SELAH_PACKAGE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# selah_fuzz(NAME src... LIBS lib... [SEEDS dir] [SEED_MAKER src... [SEED_LIBS lib...]]):
# a libFuzzer target, built only with SELAH_FUZZ (clang++). Its seed corpus
# is made at every build in fuzz/seeds/NAME: the files of SEEDS (a directory
# beside the sources) and what the program NAME_seed, built from SEED_MAKER,
# writes into the directory it is given.
function(selah_fuzz name)
  if(NOT SELAH_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "SEEDS" "LIBS;SEED_MAKER;SEED_LIBS" ${ARGN})
  if(NOT F_SEEDS AND NOT F_SEED_MAKER)
    message(FATAL_ERROR "fuzz target ${name} has no seeds: give it SEEDS or a SEED_MAKER")
  endif()
  add_executable(${name} ${F_UNPARSED_ARGUMENTS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

  set(seeds ${CMAKE_BINARY_DIR}/fuzz/seeds/${name})
  set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${seeds} COMMAND ${CMAKE_COMMAND} -E make_directory ${seeds})
  if(F_SEEDS)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/${F_SEEDS} ${seeds})
  endif()
  if(F_SEED_MAKER)
    add_executable(${name}_seed ${F_SEED_MAKER})
    target_link_libraries(${name}_seed PRIVATE ${F_SEED_LIBS})
    set_target_properties(${name}_seed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz/seed_makers)
    list(APPEND commands COMMAND ${name}_seed ${seeds})
  endif()
  add_custom_target(${name}_seeds ALL ${commands} COMMENT "Making the seed corpus of ${name}" VERBATIM)
endfunction()

# Adds each listed subdirectory that has a CMakeLists.txt of its own.
function(selah_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
