# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests that run tools beside the program: a test whose tool is missing reports itself
# skipped, naming the tool, so that a distribution without it still builds and tests. CI turns
# QELVARAN_REQUIRE_ALL_TESTS on, and then a missing tool stops the configure step: CI can never
# pass by skipping.
option(QELVARAN_REQUIRE_ALL_TESTS "Make a tool that a test needs a configure error when missing"
       OFF)

set(QELVARAN_SKIP_CODE 77)

# A test that cannot run here for want of NEEDS: a configure error when every test is required,
# else a test that reports itself skipped and names what it needs.
#   qelvaran_add_missing_test(NAME NEEDS)
function(qelvaran_add_missing_test name needs)
    if(QELVARAN_REQUIRE_ALL_TESTS)
        message(FATAL_ERROR "${name} needs ${needs}, which is not installed "
                            "(QELVARAN_REQUIRE_ALL_TESTS is on)")
    endif()
    add_test(NAME ${name} COMMAND sh -c "echo 'skipped: needs ${needs}'; exit ${QELVARAN_SKIP_CODE}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${QELVARAN_SKIP_CODE})
endfunction()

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
    if(missing)
        string(REPLACE ";" ", " missing "${missing}")
        qelvaran_add_missing_test(${TEST_NAME} "${missing}")
        return()
    endif()
    if(TEST_WORKING_DIRECTORY)
        add_test(NAME ${TEST_NAME} COMMAND ${TEST_COMMAND}
                 WORKING_DIRECTORY ${TEST_WORKING_DIRECTORY})
    else()
        add_test(NAME ${TEST_NAME} COMMAND ${TEST_COMMAND})
    endif()
    set_tests_properties(${TEST_NAME} PROPERTIES SKIP_RETURN_CODE ${QELVARAN_SKIP_CODE})
endfunction()
