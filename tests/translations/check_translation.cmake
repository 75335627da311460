# SPDX-License-Identifier: MIT
# Fails when TS_FILE holds an unfinished or obsolete entry, or when lupdate would change it.
# INPUTS sets SOURCES, OPTIONS and INCLUDE as the build runs lupdate with them.
include(${INPUTS})

file(READ ${TS_FILE} committed)
foreach(mark "type=\"unfinished\"" "type=\"obsolete\"" "type=\"vanished\"")
    string(FIND "${committed}" "${mark}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${TS_FILE} holds an entry of ${mark}")
    endif()
endforeach()

# lupdate updates a copy; the committed file is only read.
get_filename_component(name ${TS_FILE} NAME)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${TS_FILE} DESTINATION ${WORK_DIR})
file(WRITE ${WORK_DIR}/sources.lst "")
foreach(source ${SOURCES})
    file(APPEND ${WORK_DIR}/sources.lst "${source}\n")
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${INCLUDE} @${WORK_DIR}/sources.lst
                        -ts ${WORK_DIR}/${name}
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS_FILE} ${WORK_DIR}/${name}
                RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND diff -u ${TS_FILE} ${WORK_DIR}/${name})
    message(FATAL_ERROR "lupdate would change ${TS_FILE}: build the target update_translations")
endif()
