# Read by CPack before it packs: every file in the package, and the package itself, is dated by the newest
# entry of the changelog, as Debian dates its packages, so that packing the same build again gives the same
# bytes. A date given in SOURCE_DATE_EPOCH is kept.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND dpkg-parsechangelog --file ${CPACK_SUDSWORTH_CHANGELOG} --show-field Timestamp
                    OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{SOURCE_DATE_EPOCH} ${timestamp})
endif()
