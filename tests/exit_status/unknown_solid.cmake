# SPDX-License-Identifier: GPL-3.0-or-later
# The real program given an unknown solid: status 2 and the Slovak message naming the solids (SOLIDS, read from
# their table), before any window.
execute_process(COMMAND ${PROGRAM} --solid koleso RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, expected 2; stderr: ${err}")
endif()
if(NOT SOLIDS MATCHES "^kocka, kvader, ")
    message(FATAL_ERROR "the solids' names were not read from their table: '${SOLIDS}'")
endif()
set(expected "tovmar: neznáme teleso „koleso“, možné sú: ${SOLIDS}.")
string(FIND "${err}" "${expected}" at)
if(at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "stderr: ${err}\nstdout: ${out}\nexpected on stderr: ${expected}")
endif()
