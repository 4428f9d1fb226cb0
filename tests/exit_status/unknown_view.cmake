# SPDX-License-Identifier: GPL-3.0-or-later
# The real program given an unknown view: status 2 and the Slovak message naming the views, before any window.
execute_process(COMMAND ${PROGRAM} --view skolsky RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, expected 2; stderr: ${err}")
endif()
set(expected "tovmar: neznámy pohľad „skolsky“, možné sú: school, turned.")
string(FIND "${err}" "${expected}" at)
if(at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "stderr: ${err}\nstdout: ${out}\nexpected on stderr: ${expected}")
endif()
