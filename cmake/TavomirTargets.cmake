# Helpers that turn each source folder into one library and each test folder into one test binary.
# Sources are picked up by glob so that adding a class never needs a CMake edit.

# tavomir_library(<folder> [DEPENDS <targets>...]) defines tv_<folder> from src/<folder>/*.cpp.
# A folder without code yet becomes an interface library, so dependents can name it already.
function(tavomir_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  set(target tv_${folder})
  list(FILTER sources EXCLUDE REGEX "/widgets/")
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# tavomir_test(<folder> [SUPPORT <target>] [DEPENDS <targets>...]) builds tests/<folder>/*.cpp
# into test_<folder> and registers it with CTest. SUPPORT names the library with the test main
# (tv_testsupport unless given). Folders without tests are skipped.
function(tavomir_test folder)
  cmake_parse_arguments(ARG "" "SUPPORT" "DEPENDS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT tv_testsupport)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tv_${folder} ${ARG_SUPPORT} ${ARG_DEPENDS})
  add_test(NAME ${folder} COMMAND ${target})
  set_tests_properties(${folder} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVOMIR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
