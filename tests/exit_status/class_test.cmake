# SPDX-License-Identifier: GPL-3.0-or-later
# The real program writes a class test and a class's results with no display: status 0 and the files; a bad
# option: status 2 and a message naming it; a file that cannot be written or a folder that cannot be read:
# status 1 and the reason.
set(folder "${WORK}/class_test_exit_status")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}/trieda")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(expect status_wanted message)
    execute_process(COMMAND ${no_display} ${PROGRAM} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE err)
    string(FIND "${err}" "${message}" at)
    if(NOT status EQUAL status_wanted OR at EQUAL -1)
        message(FATAL_ERROR "${ARGN}: exit status ${status}, expected ${status_wanted} and „${message}“; "
                            "stderr: ${err}")
    endif()
endfunction()

expect(0 "" --class-test "${folder}/trieda/Test.tovmar" --tasks 3 --seed 5 --solid ihlan --kinds 1,3)
file(READ "${folder}/trieda/Test.tovmar" test)
if(NOT test MATCHES "\"classTest\"")
    message(FATAL_ERROR "the test file holds no test: ${test}")
endif()
expect(2 "tovmar: voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „1,7“."
       --class-test "${folder}/bad.tovmar" --kinds 1,7)
expect(2 "tovmar: voľba „--same-task“ patrí k voľbe „--class-test“." --same-task)
expect(1 "tovmar: test sa nedá uložiť do „${folder}/missing/Test.tovmar“:"
       --class-test "${folder}/missing/Test.tovmar" --seed 5)

expect(0 "" --results "${folder}/trieda" --csv "${folder}/trieda.csv")
file(READ "${folder}/trieda.csv" csv HEX LIMIT 3)
if(NOT csv STREQUAL "efbbbf")
    message(FATAL_ERROR "the CSV starts with ${csv}, not the byte-order mark")
endif()
expect(2 "tovmar: voľba „--results“ chce aj voľbu „--csv“" --results "${folder}/trieda")
expect(1 "tovmar: Priečinok „${folder}/none“ sa nedá prečítať." --results "${folder}/none" --csv "${folder}/x.csv")
file(MAKE_DIRECTORY "${folder}/empty")
expect(1 "tovmar: Súbor testu pre triedu sa nenašiel." --results "${folder}/empty" --csv "${folder}/x.csv")
file(REMOVE_RECURSE "${folder}")
