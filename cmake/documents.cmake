# SPDX-License-Identifier: MIT
# The manual page, the licence and the changelogs, installed as Debian wants them: gzipped
# without a time stamp, the copyright file in the machine-readable form.

# The release this version is: its date comes from CHANGELOG.md, which must name it.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md PIKORINO_RELEASE_LINE
     REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9]+-[0-9]+-[0-9]+$")
if(NOT PIKORINO_RELEASE_LINE)
    message(FATAL_ERROR "CHANGELOG.md has no section \"## [${PROJECT_VERSION}] - YYYY-MM-DD\"")
endif()
string(REGEX REPLACE ".* - " "" PIKORINO_RELEASE_DAY "${PIKORINO_RELEASE_LINE}")
execute_process(COMMAND date -u -R -d "${PIKORINO_RELEASE_DAY} 12:00:00"
                OUTPUT_VARIABLE PIKORINO_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(PIKORINO_DEBIAN_REVISION 1)
set(PIKORINO_DEBIAN_VERSION ${PROJECT_VERSION}-${PIKORINO_DEBIAN_REVISION})

set(documents ${PROJECT_BINARY_DIR}/documents)
configure_file(data/pikorino.6 ${documents}/pikorino.6 @ONLY)
configure_file(data/debian/changelog.in ${documents}/changelog.Debian @ONLY)
# The upstream changelog goes by the name Debian gives it.
configure_file(CHANGELOG.md ${documents}/changelog COPYONLY)
set(gzipped)
foreach(document pikorino.6 changelog.Debian changelog)
    add_custom_command(OUTPUT ${documents}/${document}.gz
        COMMAND gzip -9 -n -f -k ${document}
        DEPENDS ${documents}/${document}
        WORKING_DIRECTORY ${documents}
        VERBATIM)
    list(APPEND gzipped ${documents}/${document}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${gzipped})

install(FILES ${documents}/pikorino.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${documents}/changelog.Debian.gz ${documents}/changelog.gz data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME pikorino)
