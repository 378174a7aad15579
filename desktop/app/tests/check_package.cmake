# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what the program's Debian package depends on and holds.
#   cmake -DPACKAGE_DIR=... -P check_package.cmake
file(GLOB packages ${PACKAGE_DIR}/qelvaran_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${PACKAGE_DIR}, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends
                OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 fonts-noto-ui-core)
    if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
        message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
    endif()
endforeach()
# Written once, by dpkg-shlibdeps: a second libstdc++6 would be one written by hand.
string(REGEX MATCHALL "libstdc\\+\\+6" stdcxx "${depends}")
list(LENGTH stdcxx stdcxx_count)
if(NOT stdcxx_count EQUAL 1)
    message(FATAL_ERROR "libstdc++6 is named ${stdcxx_count} times: ${depends}")
endif()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path usr/bin/qelvaran usr/share/applications/org.qelvaran.qelvaran.desktop
             usr/share/metainfo/org.qelvaran.qelvaran.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/org.qelvaran.qelvaran.svg
             usr/share/icons/hicolor/16x16/apps/org.qelvaran.qelvaran.png
             usr/share/icons/hicolor/256x256/apps/org.qelvaran.qelvaran.png
             usr/share/man/man1/qelvaran.1.gz usr/share/man/ar/man1/qelvaran.1.gz
             usr/share/doc/qelvaran/copyright usr/share/doc/qelvaran/NEWS.gz
             usr/share/doc/qelvaran/changelog.Debian.gz)
    if(NOT contents MATCHES "${path}")
        message(FATAL_ERROR "the package lacks ${path}")
    endif()
endforeach()
# Nothing that the program never reaches: the VNC and tuio plugins, a font behind another.
foreach(unneeded qt6-qpa-plugins fonts-hosny-amiri)
    if(depends MATCHES "(^|[ ,])${unneeded}([ ,(]|$)")
        message(FATAL_ERROR "the package depends on ${unneeded}: ${depends}")
    endif()
endforeach()
# The Debian changelog only: the program's own history is NEWS.
if(contents MATCHES "usr/share/doc/qelvaran/changelog.gz")
    message(FATAL_ERROR "the package holds a second changelog")
endif()
message(STATUS "package ok: ${packages}\n  Depends: ${depends}")
