# SPDX-License-Identifier: GPL-3.0-or-later
# The real program writes a worksheet with no display: status 0 and a PDF; a bad option: status 2 and a message
# naming the option; a file that cannot be written: status 1 and the reason.
set(folder "${WORK}/worksheet_exit_status")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

execute_process(COMMAND ${no_display} ${PROGRAM} --worksheet "${folder}/list.pdf" --tasks 3 --seed 5 --solid ihlan
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${folder}/list.pdf")
    message(FATAL_ERROR "a sheet: exit status ${status}, expected 0 and the file; stderr: ${err}")
endif()
file(READ "${folder}/list.pdf" head LIMIT 5)
if(NOT head MATCHES "^%PDF-")
    message(FATAL_ERROR "a sheet: the file is no PDF: ${head}")
endif()

execute_process(COMMAND ${no_display} ${PROGRAM} --worksheet "${folder}/bad.pdf" --kinds 1,7
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "tovmar: voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „1,7“." at)
if(NOT status EQUAL 2 OR at EQUAL -1 OR EXISTS "${folder}/bad.pdf")
    message(FATAL_ERROR "a bad option: exit status ${status}, expected 2; stderr: ${err}")
endif()

execute_process(COMMAND ${no_display} ${PROGRAM} --worksheet "${folder}/missing/list.pdf" --seed 5
                RESULT_VARIABLE status ERROR_VARIABLE err)
string(FIND "${err}" "tovmar: pracovný list sa nedá uložiť do „${folder}/missing/list.pdf“:" at)
if(NOT status EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "an unwritable file: exit status ${status}, expected 1; stderr: ${err}")
endif()
file(REMOVE_RECURSE "${folder}")
