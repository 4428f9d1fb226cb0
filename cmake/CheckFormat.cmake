# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file under the given folders is as the root's .clang-format writes it.
#   cmake -DCLANG_FORMAT=clang-format -DSTYLE=.clang-format -DFOLDERS="src|tests|bench" [-DSKIP=tests/format_check]
#         [-DEXPECT=name.cpp] -P CheckFormat.cmake
# With EXPECT, the check passes only when exactly that file differs: the check is shown to catch one.
# Folders apart by "|": a ";" does not pass through a test's command line whole.
string(REPLACE "|" ";" folders "${FOLDERS}")
set(files "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${folder}/*.cpp" "${folder}/*.h")
    foreach(file IN LISTS found)
        if(NOT (DEFINED SKIP AND file MATCHES "^${SKIP}/"))
            list(APPEND files "${file}")
        endif()
    endforeach()
endforeach()
list(LENGTH files checked)
if(checked EQUAL 0)
    message(FATAL_ERROR "no C++ file found in ${FOLDERS}")
endif()
# One run for all files (a run per file took twenty seconds); it names each file that differs in its warnings.
# The style file by name: a planted file outside the tree is judged by the same rules.
execute_process(COMMAND "${CLANG_FORMAT}" --style=file:${STYLE} --dry-run ${files}
                OUTPUT_QUIET ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format failed (${status}): ${said}")
endif()
string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: (warning|error): code should be clang-formatted" hits "${said}")
set(differing "")
foreach(hit IN LISTS hits)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: .*" "" path "${hit}")
    get_filename_component(name "${path}" NAME)
    list(APPEND differing "${name}")
endforeach()
list(REMOVE_DUPLICATES differing)
message(STATUS "${checked} files checked")
if(DEFINED EXPECT)
    if(NOT differing STREQUAL EXPECT)
        message(FATAL_ERROR "expected only ${EXPECT} to differ from the format, found: '${differing}'")
    endif()
    message(STATUS "the planted file was found: ${differing}")
elseif(differing)
    message(FATAL_ERROR "not formatted as .clang-format says (run clang-format -i): ${differing}")
endif()
