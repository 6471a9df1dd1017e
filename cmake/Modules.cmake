# A module is a folder of src/ built as one library from every source in it.
#
#   tavorin_module(<folder> [WIDGETS] [SOURCES <pattern>...] [USES <target>...])
#
# Its target is the folder with "_" for "/". Only a module marked WIDGETS may draw.
function(tavorin_module folder)
    cmake_parse_arguments(arg "WIDGETS" "" "SOURCES;USES" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    if(arg_SOURCES)
        list(TRANSFORM arg_SOURCES PREPEND ${folder}/)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()

    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    add_dependencies(${target} check_layers)
    if(arg_WIDGETS)
        tavorin_precompiled(${target} widgets)
    else()
        tavorin_precompiled(${target} plain)
    endif()
endfunction()

# An area is two modules: its rules, which know no widgets, and everything that is shown.
function(tavorin_area folder)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    list(TRANSFORM arg_USES APPEND _rules OUTPUT_VARIABLE rules)
    tavorin_module(${folder}/rules USES ${rules})
    tavorin_module(${folder} WIDGETS SOURCES *.cpp screens/*.cpp layouts/*.cpp USES ${target}_rules ${arg_USES})
endfunction()

# A set of precompiled headers, with the libraries that they belong to.
function(tavorin_precompiled_set name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT precompiled_${name}.cpp CONTENT "")
    add_library(precompiled_${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/precompiled_${name}.cpp)
    target_include_directories(precompiled_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(precompiled_${name} PUBLIC ${arg_USES})
    target_precompile_headers(precompiled_${name} PRIVATE ${arg_HEADERS}
        <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <set> <span> <variant> <vector>
        <QDateTime> <QDir> <QHash> <QLocale> <QString> <QStringList>)
endfunction()

function(tavorin_precompiled target set)
    target_link_libraries(${target} PUBLIC precompiled_${set})
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM precompiled_${set})
    endif()
endfunction()

add_custom_target(check_layers
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    COMMENT "Checking that includes point downwards")
