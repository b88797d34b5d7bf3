# Adds a subdirectory only once it exists, so subsystems can arrive one at a time.
function(zevu_optional_subdirectory dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# zevu_add_library(NAME <target> [DIRS <folders relative to src/>] [EXCEPT <subfolders>] [FILES <files>] LIBS <deps>)
# One static library per subsystem, made of every source under the folder of the
# CMakeLists.txt that makes it, apart from the EXCEPT subfolders that are
# libraries of their own. Only the shell, which the program's layout spreads over
# several folders of src/, names its DIRS; FILES alone makes a library of those files.
function(zevu_add_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;EXCEPT;FILES;LIBS" ${ARGN})
  set(sources ${ARG_FILES})
  set(dirs)
  foreach(dir IN LISTS ARG_DIRS)
    list(APPEND dirs ${ZEVU_SRC_DIR}/${dir})
  endforeach()
  if(NOT ARG_DIRS AND NOT ARG_FILES)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    foreach(except IN LISTS ARG_EXCEPT)
      list(FILTER found EXCLUDE REGEX "^${dir}/${except}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${ZEVU_SRC_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
endfunction()

# zevu_add_game_library(NAME <target> LIBS <deps>): a family of games (or the kit,
# or the web game host) made of its folder; the pages link every one of them.
function(zevu_add_game_library)
  cmake_parse_arguments(ARG "" "NAME" "LIBS" ${ARGN})
  zevu_add_library(NAME ${ARG_NAME} LIBS ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY ZEVU_GAME_LIBS ${ARG_NAME})
endfunction()

# zevu_add_test(NAME <name> [WEBVIEW] [THREADS] SOURCES <files> LIBS <deps> [SHARDS <shards>]
#               [THREADS_SHARDS <shards>] [NEEDS <targets>] [DEFINES <definitions>] [LABELS <labels>])
# Every test runs headless in a fresh home folder of its own (see run_test.sh),
# so no test touches real settings and tests can run in parallel. WEBVIEW marks
# a test that starts the browser engine: the sanitized tree leaves it out.
# THREADS marks a test of code that runs on a worker thread (THREADS_SHARDS
# only those of its shards); the ThreadSanitizer tree builds and runs nothing
# else, and every tree labels them "threads" and builds them with the target
# zevu_thread_tests. SHARDS runs the executable once per shard, side by side, as
# <name>_<shard> with ZEVU_TEST_SHARD=<shard> in its environment. NEEDS names
# targets the test runs (built before it), DEFINES its compile definitions.
# Every test joins the target zevu_tests, which builds what the tests need.
function(zevu_add_test)
  cmake_parse_arguments(ARG "WEBVIEW;THREADS" "NAME" "SOURCES;LIBS;SHARDS;THREADS_SHARDS;NEEDS;DEFINES;LABELS" ${ARGN})
  if(ARG_WEBVIEW AND ZEVU_SANITIZE)
    return()
  endif()
  set(shards ${ARG_SHARDS})
  set(thread_shards ${ARG_THREADS_SHARDS})
  if(ARG_THREADS)
    set(thread_shards ${shards})
  endif()
  if(ZEVU_TSAN)
    if(NOT ARG_THREADS AND NOT ARG_THREADS_SHARDS)
      return()
    endif()
    set(shards ${thread_shards})
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${ZEVU_TEST_DIR})
  target_compile_definitions(${ARG_NAME} PRIVATE ${ARG_DEFINES})
  add_dependencies(${ARG_NAME} zevu_assets ${ARG_NEEDS})
  if(NOT ARG_SHARDS)
    add_test(NAME ${ARG_NAME}
      COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/run_test.sh
              ${CMAKE_BINARY_DIR}/test-homes/${ARG_NAME} $<TARGET_FILE:${ARG_NAME}>)
    _zevu_label_test(${ARG_NAME} ${ARG_THREADS} "${ARG_LABELS}")
  endif()
  foreach(shard IN LISTS shards)
    add_test(NAME ${ARG_NAME}_${shard}
      COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/run_test.sh
              ${CMAKE_BINARY_DIR}/test-homes/${ARG_NAME}_${shard} $<TARGET_FILE:${ARG_NAME}>)
    set_tests_properties(${ARG_NAME}_${shard} PROPERTIES ENVIRONMENT ZEVU_TEST_SHARD=${shard})
    set(threads OFF)
    if(shard IN_LIST thread_shards)
      set(threads ON)
    endif()
    _zevu_label_test(${ARG_NAME}_${shard} ${threads} "${ARG_LABELS}")
  endforeach()
  if(ARG_THREADS OR ARG_THREADS_SHARDS)
    set_property(GLOBAL APPEND PROPERTY ZEVU_THREAD_TEST_TARGETS ${ARG_NAME})
  endif()
  zevu_test_needs(${ARG_NAME})
endfunction()

function(_zevu_label_test test threads labels)
  if(threads)
    list(APPEND labels threads)
  endif()
  if(labels)
    set_tests_properties(${test} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# zevu_test_needs(<targets>): targets the tests run besides their own executables.
function(zevu_test_needs)
  set_property(GLOBAL APPEND PROPERTY ZEVU_TEST_TARGETS ${ARGN})
endfunction()

# zevu_add_tool(NAME <target> SOURCES <files> LIBS <deps>): a program of the test
# tree that is no test, a benchmark in bench/ or a program run by hand in
# tests/manual/. Like a test it sees the test kit and finds the generated
# assets beside itself; the sanitized tree, which builds only the tests, leaves it out.
function(zevu_add_tool)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${ZEVU_TEST_DIR})
  add_dependencies(${ARG_NAME} zevu_assets)
endfunction()
