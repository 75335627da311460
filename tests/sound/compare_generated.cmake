# SPDX-License-Identifier: MIT
# Regenerates the sounds into OUT and compares every file with the committed one in REF.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SOUNDGEN} --out ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "soundgen failed: ${status}")
endif()
file(GLOB generated RELATIVE ${OUT} ${OUT}/*.wav)
file(GLOB committed RELATIVE ${REF} ${REF}/*.wav)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "generated ${generated} but sound/ holds ${committed}")
endif()
foreach(name ${generated})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${REF}/${name}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "sound/${name} is stale: run the 'sounds' target")
    endif()
endforeach()
