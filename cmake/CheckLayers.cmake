# Fails the build when a file includes a header of a higher layer, or a rule includes a screen.
cmake_minimum_required(VERSION 3.25)

set(layers
    platform/base platform/tables platform/expressions platform/services platform/forms platform/reports
    core settings students enrolment grades/entry grades/calculations documents attendance viewers listings exchange maintenance app)
list(JOIN layers "|" any_layer)

function(layer_of path result)
    string(REGEX MATCH "^(${any_layer})" layer "${path}")
    list(FIND layers "${layer}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    layer_of(${file} own)
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        layer_of(${header} used)
        if(used GREATER own)
            message(SEND_ERROR "${file} includes ${header}, which lies above it")
        elseif(file MATCHES "/rules/" AND header MATCHES "/screens/|^platform/(forms|reports)/")
            message(SEND_ERROR "${file} is a rule and may not include ${header}")
        endif()
    endforeach()
endforeach()
