# Run by CPack on the package's files before it packs them, to put them where Debian wants them.

set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)

# Debian keeps games in /usr/games, where a plain install puts them in bin/. The game finds its assets from
# either, as both lie beside share/. The programs lose the compiler's notes that stripping leaves.
file(GLOB programs ${staged}/bin/*)
file(MAKE_DIRECTORY ${staged}/games)
foreach(program IN LISTS programs)
    cmake_path(GET program FILENAME name)
    file(RENAME ${program} ${staged}/games/${name})
    execute_process(COMMAND ${CPACK_SUDSWORTH_STRIP} --remove-section=.comment --remove-section=.note
                            ${staged}/games/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${staged}/bin)

# The font is Debian's own, which the package depends on: each copy in the assets becomes a link to it, under
# the name the game asks for. Its notice comes with it, in the font's own package.
set(font fonts/truetype/quicksand/Quicksand-Bold.ttf)
if(NOT EXISTS /usr/share/${font})
    message(FATAL_ERROR "/usr/share/${font} is missing: install fonts-quicksand")
endif()
file(SHA256 /usr/share/${font} font_hash)
file(GLOB copies ${staged}/share/sudsworth/assets/*.ttf)
foreach(copy IN LISTS copies)
    file(SHA256 ${copy} copy_hash)
    if(copy_hash STREQUAL font_hash)
        file(REMOVE ${copy})
        file(CREATE_LINK ../../${font} ${copy} SYMBOLIC)
    endif()
endforeach()
file(REMOVE ${staged}/share/doc/sudsworth/licences/font.txt)
