# Helpers shared by every target of ours: warnings, and the test and benchmark program shapes.
add_library(ll_warnings INTERFACE)
# GCC 12's maybe-uninitialized and restrict analyses report false positives inside std::optional,
# std::variant and std::string at -O3; they stay warnings of other compilers.
target_compile_options(ll_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-restrict>
  $<$<BOOL:${LL_WERROR}>:-Werror>)

# ll_add_library(name SOURCES... DEPS...): a static library of ours under the project root's
# include path, so headers are included as "engine/core/Vector3.h".
function(ll_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ll_warnings)
endfunction()

# ll_add_test(name LABEL label SOURCES... DEPS...): a GoogleTest program registered with CTest.
function(ll_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(STATUS "${name} has no sources yet; skipped")
    return()
  endif()
  foreach(dep ${ARG_DEPS})
    if(dep MATCHES "^engine_" AND NOT TARGET ${dep})
      message(STATUS "${name} skipped: ${dep} is not built")
      return()
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ll_test_support GTest::gtest GTest::gmock ll_warnings)
  target_compile_definitions(${name} PRIVATE LL_CONTENT_ROOT="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_MODE PRE_TEST)
endfunction()

# ll_add_bench(name SOURCES... DEPS...): a Google Benchmark program.
function(ll_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main ll_warnings)
  target_compile_definitions(${name} PRIVATE LL_CONTENT_ROOT="${PROJECT_SOURCE_DIR}")
endfunction()
