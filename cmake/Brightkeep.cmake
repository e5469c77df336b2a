# Shared compile settings and the module helper used by engine/ and game/.

add_library(bk_options INTERFACE)
target_compile_options(bk_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Woverloaded-virtual -Wimplicit-fallthrough
  # GCC 12 reports false positives for std::string at -O2 and above (bug 105329).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  -fno-fast-math)
if(BK_SANITIZE)
  target_compile_options(bk_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(bk_options INTERFACE -fsanitize=address,undefined)
endif()

# bk_module(<target> <folder> [DEPS targets...])
# One static library per folder; every .cpp below the folder is part of it.
function(bk_module target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC bk_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE bk_options ${ARG_DEPS})
  endif()
endfunction()

# bk_test(<name> <folder> DEPS ...): one GoogleTest program per test folder.
function(bk_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} engine_testing GTest::gtest GTest::gmock GTest::gtest_main)
  # One variable only: the discovered tests' property list would split a ';'-separated value.
  # scripts/test exports SDL's dummy drivers for every test.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "BK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
