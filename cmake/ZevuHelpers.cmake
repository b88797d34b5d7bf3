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

# zevu_add_test(NAME <name> SOURCES <files> LIBS <deps>)
# Every test runs headless in a fresh home folder of its own (see run_test.sh),
# so no test touches real settings and tests can run in parallel.
function(zevu_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${ZEVU_TEST_DIR})
  add_dependencies(${ARG_NAME} zevu_assets)
  add_test(NAME ${ARG_NAME}
    COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/run_test.sh
            ${CMAKE_BINARY_DIR}/test-homes/${ARG_NAME} $<TARGET_FILE:${ARG_NAME}>)
endfunction()
