# Helpers that turn each source folder into one library and each test folder into one test binary.
# Sources are picked up by glob so that adding a class never needs a CMake edit.

# tavomir_precompile(<target>) compiles the Qt and standard headers that nearly every file of the
# target includes once, before its sources: most of a file's compile time is spent in them. The
# windows' and tests' targets add the widget headers they use most. TAVOMIR_PRECOMPILE=OFF turns it
# off (for tools that read the compile commands, say).
function(tavomir_precompile target)
  if(NOT TAVOMIR_PRECOMPILE)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <utility> <vector>
    <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QPainter> <QPoint> <QRect>
    <QSize> <QString> <QStringList> <QStringView>)
  get_target_property(links ${target} LINK_LIBRARIES)
  if("Qt6::Widgets" IN_LIST links OR "tv_ui" IN_LIST links OR "tv_widgettestsupport" IN_LIST links)
    target_precompile_headers(${target} PRIVATE
      <QAction> <QCheckBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPushButton>
      <QVBoxLayout> <QWidget>)
  endif()
endfunction()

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
    tavomir_precompile(${target})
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
  tavomir_precompile(${target})
  add_test(NAME ${folder} COMMAND ${target})
  set_tests_properties(${folder} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVOMIR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
