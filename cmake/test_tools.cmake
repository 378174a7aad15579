# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests that run tools beside the program: a test whose tool is missing reports itself
# skipped, naming the tool, so that a distribution without it still builds and tests. CI turns
# QELVARAN_REQUIRE_ALL_TESTS on, and then a missing tool stops the configure step: CI can never
# pass by skipping.
option(QELVARAN_REQUIRE_ALL_TESTS "Make a tool that a test needs a configure error when missing"
       OFF)

set(QELVARAN_SKIP_CODE 77)

#   qelvaran_add_tool_test(NAME name TOOLS tool... COMMAND command... [WORKING_DIRECTORY dir])
function(qelvaran_add_tool_test)
    cmake_parse_arguments(TEST "" "NAME;WORKING_DIRECTORY" "TOOLS;COMMAND" ${ARGN})
    set(missing)
    foreach(tool IN LISTS TEST_TOOLS)
        string(MAKE_C_IDENTIFIER "QELVARAN_TOOL_${tool}" variable)
        find_program(${variable} ${tool})
        if(NOT ${variable})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing AND QELVARAN_REQUIRE_ALL_TESTS)
        message(FATAL_ERROR "${TEST_NAME} needs ${missing}, which is not installed "
                            "(QELVARAN_REQUIRE_ALL_TESTS is on)")
    endif()
    if(missing)
        string(REPLACE ";" ", " missing "${missing}")
        add_test(NAME ${TEST_NAME}
                 COMMAND sh -c "echo 'skipped: needs ${missing}'; exit ${QELVARAN_SKIP_CODE}")
    elseif(TEST_WORKING_DIRECTORY)
        add_test(NAME ${TEST_NAME} COMMAND ${TEST_COMMAND}
                 WORKING_DIRECTORY ${TEST_WORKING_DIRECTORY})
    else()
        add_test(NAME ${TEST_NAME} COMMAND ${TEST_COMMAND})
    endif()
    set_tests_properties(${TEST_NAME} PROPERTIES SKIP_RETURN_CODE ${QELVARAN_SKIP_CODE})
endfunction()
