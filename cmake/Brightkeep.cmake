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

# The layer map: every target that owns a folder of engine/, game/, app/ or tools/ says so with
# bk_layer (bk_module does it for its own); its links are the layers the folder builds on. The
# include_layers test reads the map bk_write_layers writes and holds every quoted include to it.
#
# bk_layer(<target> <folder>): the files under <folder> (from the current source folder) are
# <target>'s.
function(bk_layer target folder)
  get_filename_component(abs ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ABSOLUTE)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
  set_property(GLOBAL APPEND PROPERTY BK_LAYER_TARGETS ${target})
  set_property(TARGET ${target} PROPERTY BK_LAYER_FOLDER ${rel})
endfunction()

# bk_write_layers(<file> [OPEN_CIRCLES "<unit> <unit>..."...]): one line per target reached from
# the declared ones, "<target> <folder or -> <linked targets...>" (libraries from outside the tree
# are left out), then "open-circle <units...>" for each circle of includes still to be broken.
function(bk_write_layers file)
  cmake_parse_arguments(ARG "" "" "OPEN_CIRCLES" ${ARGN})
  get_property(todo GLOBAL PROPERTY BK_LAYER_TARGETS)
  set(done "")
  set(text "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST done OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND done ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    set(kept "")
    foreach(l IN LISTS links)
      if(TARGET ${l})
        list(APPEND kept ${l})
      endif()
    endforeach()
    get_target_property(folder ${t} BK_LAYER_FOLDER)
    if(NOT folder)
      set(folder "-")
    endif()
    string(REPLACE ";" " " words "${kept}")
    string(APPEND text "${t} ${folder} ${words}\n")
    list(APPEND todo ${kept})
  endwhile()
  foreach(circle IN LISTS ARG_OPEN_CIRCLES)
    string(APPEND text "open-circle ${circle}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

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
  bk_layer(${target} ${folder})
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
