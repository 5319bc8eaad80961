# Bakes art/ into one pack, and embeds it with the sounds, the levels and the font as the library `content`.

add_program(gelatrix-bake tools/bake USES fmt::fmt pugixml::pugixml PkgConfig::RSVG PkgConfig::ZSTD Threads::Threads)
target_include_directories(gelatrix-bake PRIVATE src)

# bake_art(FOLDER PACK)
function(bake_art folder pack)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.art)
    # Naming the files in the command makes Ninja bake again when one is removed.
    add_custom_command(OUTPUT ${pack}
        COMMAND gelatrix-bake ${pack} ${sources}
        DEPENDS gelatrix-bake ${sources}
        COMMENT "Baking ${folder}")
endfunction()

set(embedded_sources "")
set(embedded_rows "")
# embed(NAME FILE): one small object per file, so that a changed level or picture costs no more than a link.
function(embed name file)
    string(MAKE_C_IDENTIFIER "embedded_${name}" symbol)
    set(source ${CMAKE_BINARY_DIR}/content/${symbol}.s)
    file(CONFIGURE OUTPUT ${source} CONTENT [[
.section .rodata
.global ${symbol}, ${symbol}_end
${symbol}: .incbin "${file}"
${symbol}_end:
.section .note.GNU-stack,"",%progbits
]])
    add_custom_command(OUTPUT ${source}.o
        COMMAND ${CMAKE_CXX_COMPILER} -c ${source} -o ${source}.o
        DEPENDS ${source} ${file}
        COMMENT "Embedding ${name}")
    set(embedded_sources ${embedded_sources} ${source}.o PARENT_SCOPE)
    set(embedded_rows "${embedded_rows}FILE(\"${name}\", ${symbol})\n" PARENT_SCOPE)
endfunction()

bake_art(art ${CMAKE_BINARY_DIR}/art.pack)
embed(art.pack ${CMAKE_BINARY_DIR}/art.pack)

find_file(FONT_FILE Quicksand-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)
embed(font.ttf ${FONT_FILE})

file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} audio/*.ogg levels/*.xml)
foreach(file IN LISTS files)
    embed(${file} ${PROJECT_SOURCE_DIR}/${file})
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content/embedded_files.inc CONTENT "${embedded_rows}")
add_library(content STATIC ${embedded_sources})
set_target_properties(content PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(content INTERFACE ${CMAKE_BINARY_DIR}/content)
