# Helpers that turn each source folder into one library and each test folder into one test binary.
# Sources are picked up by glob so that adding a class never needs a CMake edit.

# tavomir_precompile(<target>) compiles the Qt and standard headers that nearly every file of the
# target includes once, before its sources: most of a file's compile time is spent in them. The
# windows' targets add the widget headers they use most. TAVOMIR_PRECOMPILE=OFF turns it off (for
# tools that read the compile commands, say).
#
# With GCC the headers are compiled once for the engine's targets and once for the windows', and
# every target reuses one of the two: a precompiled header of these headers takes over 150 MB in a
# sanitizer build, and one per target took 5 GB of a CI machine's disk and a tenth of its build
# time. The two owners are empty targets that define only the Qt macros the headers depend on;
# the other macros of a target (QT_SQL_LIB, the test paths) do not appear in these headers, so GCC
# accepts the header for it (-Winvalid-pch says otherwise). Clang refuses a header whose macros
# differ from the command line's, so a clang build (the sanitizer build) keeps one header per target.
set(TAVOMIR_PRECOMPILED_CORE
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <utility> <vector>
    <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QPainter> <QPoint> <QRect>
    <QSize> <QString> <QStringList> <QStringView>)
set(TAVOMIR_PRECOMPILED_WIDGETS
    <QAction> <QCheckBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPushButton>
    <QVBoxLayout> <QWidget>)

# Clang writes the modification time of every header into a precompiled header: a fresh clone's
# header came out a different file, and ccache missed every file compiled with it. Without the
# times it is the same file at every clone of the same folder.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
endif()

# tavomir_precompiled_owner(<kind>) gives the name of the target that owns the shared header of
# <kind> (core or widgets), defining it on first use.
function(tavomir_precompiled_owner kind out_var)
  set(owner tv_precompiled_${kind})
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/PrecompiledOwner.cpp")
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
    if(kind STREQUAL "widgets")
      target_link_libraries(${owner} PRIVATE Qt6::Widgets)
      target_precompile_headers(${owner} PRIVATE ${TAVOMIR_PRECOMPILED_CORE} ${TAVOMIR_PRECOMPILED_WIDGETS})
    else()
      target_link_libraries(${owner} PRIVATE Qt6::Core Qt6::Gui)
      target_precompile_headers(${owner} PRIVATE ${TAVOMIR_PRECOMPILED_CORE})
    endif()
  endif()
  set(${out_var} ${owner} PARENT_SCOPE)
endfunction()

function(tavomir_precompile target)
  if(NOT TAVOMIR_PRECOMPILE)
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  set(kind core)
  if("Qt6::Widgets" IN_LIST links OR "tv_ui" IN_LIST links OR "tv_widgettestsupport" IN_LIST links)
    set(kind widgets)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    tavomir_precompiled_owner(${kind} owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  elseif(kind STREQUAL "widgets")
    target_precompile_headers(${target} PRIVATE ${TAVOMIR_PRECOMPILED_CORE} ${TAVOMIR_PRECOMPILED_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${TAVOMIR_PRECOMPILED_CORE})
  endif()
endfunction()

# tavomir_fuzz_optimise(<target>): the libraries the fuzz targets reach run at -O1 in the fuzzing
# build, as libFuzzer needs them for a useful number of inputs a second (the engine's tests run
# faster for it too); the windows, which no target reaches, and the tests keep the build type's -O0.
function(tavomir_fuzz_optimise target)
  if(TAVOMIR_FUZZ AND NOT target STREQUAL "tv_ui")
    target_compile_options(${target} PRIVATE -O1)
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
    tavomir_fuzz_optimise(${target})
    tavomir_precompile(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# tavomir_sharded_test(<name> <shards> <cost> <names_var> COMMAND <command>...) registers the
# command with CTest as <shards> entries, <name>_1of<shards> and so on (or <name> alone for one),
# each running its share of the program's tests (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX): every test still runs, once, in a process of its own share, and CTest runs
# the shares side by side as the cores allow. <cost> is the seconds the whole takes in the
# sanitizer build; CTest starts the dearest entries first. <names_var> receives the entries'
# names, for further properties (append to ENVIRONMENT: the shard variables are in it).
function(tavomir_sharded_test name shards cost names_var)
  cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
  set(names "")
  if(shards LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES COST ${cost})
    list(APPEND names ${name})
  else()
    math(EXPR last "${shards} - 1")
    math(EXPR share_cost "${cost} / ${shards}")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(entry ${name}_${number}of${shards})
      add_test(NAME ${entry} COMMAND ${ARG_COMMAND})
      set_tests_properties(${entry} PROPERTIES COST ${share_cost}
                           ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
      list(APPEND names ${entry})
    endforeach()
  endif()
  set(${names_var} ${names} PARENT_SCOPE)
endfunction()

# tavomir_test(<folder> [SUPPORT <target>] [SHARDS <n> COST <seconds>] [DEPENDS <targets>...])
# builds tests/<folder>/*.cpp into test_<folder> and registers it with CTest, in <n> shares when
# given (tavomir_sharded_test). SUPPORT names the library with the test main (tv_testsupport unless
# given). Folders without tests are skipped.
function(tavomir_test folder)
  cmake_parse_arguments(ARG "" "SUPPORT;SHARDS;COST" "DEPENDS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT tv_testsupport)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 10)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tv_${folder} ${ARG_SUPPORT} ${ARG_DEPENDS})
  tavomir_precompile(${target})
  tavomir_sharded_test(${folder} ${ARG_SHARDS} ${ARG_COST} entries COMMAND ${target})
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT
               "QT_QPA_PLATFORM=offscreen;TAVOMIR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  set_tests_properties(${entries} PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set(${folder}_test_entries ${entries} PARENT_SCOPE)
endfunction()
