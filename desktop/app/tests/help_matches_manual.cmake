# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page repeats what `qelvaran --help` prints, which is written in the program only:
# the synopsis names the same options, the description opens with the same sentence, and each
# option is described in the same words.
#   cmake -DPROGRAM=... -DMANUAL=... -P help_matches_manual.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${PROGRAM} --help
                RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "qelvaran --help ended with status ${status}")
endif()
file(READ ${MANUAL} manual)

set(faults "")
# roff writes a minus sign as \-.
function(roff text out)
    string(REPLACE "-" "\\-" escaped "${text}")
    set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
macro(expect_in_manual text what)
    string(FIND "${manual}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND faults "  ${what}: the manual page lacks\n${text}\n")
    endif()
endmacro()

if(NOT help MATCHES "^Usage: qelvaran ([^\n]*)\n([^\n]+)\n")
    message(FATAL_ERROR "no usage line in:\n${help}")
endif()
set(synopsis "${CMAKE_MATCH_1}")
set(summary "${CMAKE_MATCH_2}")

string(REGEX MATCHALL "\\[[^]]+\\]" synopsis_options "${synopsis}")
foreach(option ${synopsis_options})
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" option "${option}")
    roff("${option}" option)
    expect_in_manual(".RB [ ${option} ]" "synopsis")
endforeach()

# "Shows ..." opens the description as ".B qelvaran" and "shows ...".
string(SUBSTRING "${summary}" 0 1 first)
string(TOLOWER "${first}" first)
string(SUBSTRING "${summary}" 1 -1 rest)
expect_in_manual(".B qelvaran\n${first}${rest}\n" "description")

string(REGEX MATCHALL "\n  -[a-z], --[a-z]+ +[^\n]+" option_lines "${help}")
list(LENGTH option_lines count)
if(count EQUAL 0)
    message(FATAL_ERROR "no options in:\n${help}")
endif()
foreach(line ${option_lines})
    string(REGEX MATCH "(-[a-z]), (--[a-z]+) +([^\n]+)" _ "${line}")
    roff("${CMAKE_MATCH_1}" short)
    roff("${CMAKE_MATCH_2}" long)
    expect_in_manual(".TP\n.BR ${short} \", \" ${long}\n${CMAKE_MATCH_3}\n" "option")
endforeach()

if(NOT faults STREQUAL "")
    message(FATAL_ERROR "the manual page and --help differ:\n${faults}")
endif()
message(STATUS "the manual page says what --help says: ${count} options")
