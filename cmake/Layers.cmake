# Headers are included by their path from the project's root, yet no target has the root on its include
# path. Each gets a folder that mirrors only its own part of the tree, so including a layer that it does
# not link fails to compile.

# expose_headers(<target> <path>): <target> and whatever links it may include <path>, a folder or a header.
function(expose_headers target path)
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "/$" "" path ${path})
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET relative PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${path} ${root}/${relative} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# add_layer(<target> <STATIC|OBJECT> <folder> [EXCEPT <source>...]): a library of every source below <folder>.
function(add_layer target kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 ARG "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(TRANSFORM sources REPLACE "^\\./" "")
    list(REMOVE_ITEM sources ${ARG_EXCEPT} "")
    add_library(${target} ${kind} ${sources})
    expose_headers(${target} ${folder})
endfunction()
