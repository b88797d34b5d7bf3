# Adds a subdirectory only once it exists, so subsystems can arrive one at a time.
function(zevu_optional_subdirectory dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# zevu_add_library(NAME <target> DIRS <folders relative to src/> [FILES <extra files>] LIBS <deps>)
# One static library per subsystem, made of every source under its folders.
function(zevu_add_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;FILES;LIBS" ${ARGN})
  set(sources ${ARG_FILES})
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${ZEVU_SRC_DIR}/${dir}/*.cpp ${ZEVU_SRC_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${ZEVU_SRC_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
endfunction()

# zevu_add_test(NAME <name> [WEBVIEW] SOURCES <files> LIBS <deps> [PARTS <parts>])
# Every test runs headless in a fresh home folder of its own (see run_test.sh),
# so no test touches real settings and tests can run in parallel. WEBVIEW marks
# a test that starts the browser engine: the sanitized tree leaves it out.
# PARTS runs the executable once per part, side by side, as <name>_<part> with
# ZEVU_TEST_PART=<part> in its environment. Every test joins the target
# zevu_tests, which builds what the tests need.
function(zevu_add_test)
  cmake_parse_arguments(ARG "WEBVIEW" "NAME" "SOURCES;LIBS;PARTS" ${ARGN})
  if(ARG_WEBVIEW AND ZEVU_SANITIZE)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${ZEVU_TEST_DIR})
  add_dependencies(${ARG_NAME} zevu_assets)
  if(NOT ARG_PARTS)
    add_test(NAME ${ARG_NAME}
      COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/run_test.sh
              ${CMAKE_BINARY_DIR}/test-homes/${ARG_NAME} $<TARGET_FILE:${ARG_NAME}>)
  endif()
  foreach(part IN LISTS ARG_PARTS)
    add_test(NAME ${ARG_NAME}_${part}
      COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/run_test.sh
              ${CMAKE_BINARY_DIR}/test-homes/${ARG_NAME}_${part} $<TARGET_FILE:${ARG_NAME}>)
    set_tests_properties(${ARG_NAME}_${part} PROPERTIES ENVIRONMENT ZEVU_TEST_PART=${part})
  endforeach()
  zevu_test_needs(${ARG_NAME})
endfunction()

# zevu_test_needs(<targets>): targets the tests run besides their own executables.
function(zevu_test_needs)
  set_property(GLOBAL APPEND PROPERTY ZEVU_TEST_TARGETS ${ARGN})
endfunction()
