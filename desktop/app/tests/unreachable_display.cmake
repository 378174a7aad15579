# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program with a session that cannot be opened, named by SETTINGS (NAME=value,
# separated by semicolons, the rest of the graphical environment unset): it must end with
# status 1 and one line of its own that names the setting. The session's runtime folder is
# there, as in a desktop session, with a short path: a socket's path has room for 107 bytes.
#   cmake -DPROGRAM=... -DSETTINGS=... -P unreachable_display.cmake
string(RANDOM LENGTH 12 suffix)
set(runtime /tmp/qelvaran-runtime-${suffix})
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM XDG_RUNTIME_DIR=${runtime} ${SETTINGS} ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
file(REMOVE_RECURSE ${runtime})
string(REPLACE ";" ", " named "${SETTINGS}")
set(expected "^qelvaran: cannot open the graphical session \\(${named}\\) / [^\n]+\n$")
if(NOT status STREQUAL "1" OR NOT output STREQUAL "" OR NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "with ${named}: status ${status}, output '${output}', errors:\n${errors}")
endif()
message(STATUS "with ${named}: status 1 and ${errors}")
