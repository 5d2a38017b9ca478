# Run by CPack on the package's files before it packs them: Debian keeps games in /usr/games, where a plain
# install puts them in bin/. The game finds its assets from either, as both lie beside share/.

file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games)
foreach(program IN LISTS programs)
    cmake_path(GET program FILENAME name)
    file(RENAME ${program} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/${name})
endforeach()
file(REMOVE_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin)
