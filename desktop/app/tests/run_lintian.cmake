# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lintian on the binary packages and the source package that debian-package.sh built;
# any error or warning fails.
#   cmake -DPACKAGE_DIR=... -P run_lintian.cmake
file(GLOB packages ${PACKAGE_DIR}/*.deb ${PACKAGE_DIR}/*.dsc)
list(LENGTH packages count)
if(count LESS 3)
    message(FATAL_ERROR "expected the program, its debug symbols and the source package in "
                        "${PACKAGE_DIR}, found: ${packages}")
endif()
execute_process(COMMAND lintian --fail-on error,warning ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# Run as root, lintian says so on stderr; that line only is not a finding.
string(REPLACE "running with root privileges is not recommended!\n" "" errors "${errors}")
if(NOT result EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "lintian (status ${result}):\n${output}${errors}")
endif()
string(REPLACE ";" ", " packages "${packages}")
message(STATUS "lintian: no error and no warning on ${packages}")
