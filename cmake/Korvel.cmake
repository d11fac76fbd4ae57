# korvel_glob(<variable> <pattern>... IN <folder>...): the matching files below those folders.
function(korvel_glob variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" IN)
  set(patterns)
  foreach(folder IN LISTS arg_IN)
    list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${folder}/ OUTPUT_VARIABLE in_folder)
    list(APPEND patterns ${in_folder})
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Most of a source file's time goes into these.
function(korvel_precompile target)
  target_precompile_headers(${target} PRIVATE <QDateTime> <QImage> <QPointer> <QQuickItem> <QTimer>
                            <algorithm> <coroutine> <functional> <map> <memory> <optional> <random>
                            <variant> <vector> ${ARGN})
endfunction()

# A static library of the C++ below <folder>..., whose QML_ELEMENT classes form the module <uri>.
function(korvel_add_cpp_module target uri)
  korvel_glob(sources *.h *.cpp IN ${ARGN})
  qt_add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # Qt's generated registration code includes each header by its bare name.
  list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  string(TOLOWER ${target}_qmltyperegistrations.cpp registrations)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registrations}
                              PROPERTIES INCLUDE_DIRECTORIES "${folders}")
  _korvel_add_module(${target} ${uri})
  korvel_precompile(${target})
  # moc reruns when a file it has read or a CMake file changes, but not for a header that is new.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
  file(CONFIGURE OUTPUT ${listing} CONTENT "# @sources@\n" @ONLY)
  include(${listing})
endfunction()

# The QML files below <folder>... as the module <uri>. Each lies beside its class in the tree, but
# the module is flat, so that a file is found by its name alone.
function(korvel_add_qml_module target uri)
  korvel_glob(files *.qml IN ${ARGN})
  foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  # Compiling QML ahead of time shortens the start, which only a release cares about.
  if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
    set(from_source NO_CACHEGEN)
  endif()
  _korvel_add_module(${target} ${uri} ${from_source} QML_FILES ${files})
  korvel_precompile(${target} <QtQml/qqmlprivate.h>)
endfunction()

function(_korvel_add_module target uri)
  string(REPLACE . / path ${uri})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT
                    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path} ${ARGN})
  target_link_libraries(${target} PUBLIC Qt6::Quick)
endfunction()

# The features, by folder below src. Each is a library of its own, korvel_<last part of the folder>,
# whose C++ types form the module Korvel.<Name> and whose QML files form Korvel.<Name>.Ui.
set(KORVEL_FEATURES board account modes/steps modes/challenge modes/crossword modes/campaign modes/devtools online rewards/ads
                    rewards/shop rewards/wheel rewards/offerwall)

function(korvel_feature_target folder variable)
  cmake_path(GET folder FILENAME name)
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

# korvel_<name> from the C++ below <folder>..., as the module Korvel.<Uri>, and korvel_<name>_ui
# from the QML files there, as Korvel.<Uri>.Ui.
function(korvel_add_layer name uri)
  korvel_add_cpp_module(korvel_${name} Korvel.${uri} ${ARGN})
  korvel_add_qml_module(korvel_${name}_ui Korvel.${uri}.Ui ${ARGN})
endfunction()

function(korvel_add_feature folder)
  korvel_feature_target(${folder} name)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  korvel_add_layer(${name} ${first}${rest} ${folder})
  # A feature sees the core, and of other features only the headers that they publish. The
  # functions behind those come with the game's link.
  target_link_libraries(korvel_${name} PUBLIC korvel_core)
endfunction()
