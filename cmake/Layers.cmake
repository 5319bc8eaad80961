# add_layer(FOLDER USES ... PRIVATELY ...): a library of every source in FOLDER, named after it.
# Its headers are reached through an include folder of its own, so that only those who link it can include them.
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()

    set(doorway ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${doorway})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${doorway}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${doorway})
    target_link_libraries(${name} PUBLIC checks ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()

# add_program(NAME FOLDER USES ...): an executable of every source in FOLDER.
function(add_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${folder})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
