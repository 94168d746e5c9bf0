# The few kinds of target that the project is made of. Sources are found by folder.

# lumora_precompiled(<name> OPTIONS <flag>... HEADERS <header>... LINK <library>...)
# A set of precompiled headers, with the flags and libraries that every target using it must share.
function(lumora_precompiled name)
    cmake_parse_arguments(arg "" "" "OPTIONS;HEADERS;LINK" ${ARGN})
    add_library(${name}_settings INTERFACE)
    target_compile_options(${name}_settings INTERFACE ${arg_OPTIONS})
    target_include_directories(${name}_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_settings INTERFACE ${arg_LINK})

    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${name}_settings)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")

    # ccache reads this in place of the precompiled header, which is large and never twice the same.
    string(SHA256 checksum "${ARGN};${Qt6_VERSION};${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${checksum}")
endfunction()

function(lumora_use_precompiled target name)
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:${name}_settings>)
    target_precompile_headers(${target} REUSE_FROM ${name})
endfunction()

# Only the common headers: with whole Qt modules, every source file takes a second longer.
set(common_headers <algorithm> <array> <functional> <map> <memory> <numeric> <optional> <set> <span> <vector>
    <QColor> <QFile> <QHash> <QObject> <QString> <QStringList>)
set(widget_headers <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLayout> <QLineEdit> <QListWidget>
    <QMenu> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton> <QSpinBox> <QTabWidget> <QTableView>)
lumora_precompiled(rules_headers OPTIONS ${LUMORA_RULES_OPTIONS}
    HEADERS ${common_headers} LINK Qt6::Gui Qt6::Network Qt6::Concurrent)
lumora_precompiled(windows_headers OPTIONS ${LUMORA_WINDOWS_OPTIONS}
    HEADERS ${common_headers} ${widget_headers} LINK Qt6::Widgets Qt6::Network Qt6::Concurrent)

function(lumora_library target precompiled sources)
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF OPTIMIZE_DEPENDENCIES ON)
    # Left to itself, moc does not look again when a header is added to the folder.
    if(NOT "${sources}" STREQUAL "${${target}_known_sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_known_sources "${sources}" CACHE INTERNAL "")
    endif()
    target_link_libraries(${target} PUBLIC ${ARGN})
    lumora_use_precompiled(${target} ${precompiled})
endfunction()

# lumora_folder(<name> [RULES <library>...] [UI <library>...])
# A folder of src/: lumora_<name> from its rules, which link no widgets, and lumora_<name>_ui from its ui/.
function(lumora_folder name)
    cmake_parse_arguments(arg "" "" "RULES;UI" ${ARGN})
    file(GLOB_RECURSE rules CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${name}/*.cpp ${name}/*.h)
    set(windows ${rules})
    list(FILTER rules EXCLUDE REGEX "^${name}/ui/")
    list(FILTER windows INCLUDE REGEX "^${name}/ui/")
    lumora_library(lumora_${name} rules_headers "${rules}" ${arg_RULES})
    lumora_library(lumora_${name}_ui windows_headers "${windows}" lumora_${name} ${arg_UI})
endfunction()

# lumora_window_folder(<name> <library>...): a folder of src/ that holds nothing but windows.
function(lumora_window_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${name}/*.cpp ${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    lumora_library(lumora_${name} windows_headers "${sources}" ${ARGN})
endfunction()
