# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package into a scratch folder and checks what it depends on.
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -P check_package.cmake
execute_process(
    COMMAND cpack -G DEB -B ${OUT_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${OUT_DIR}/qelvaran_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUT_DIR}, found: ${packages}")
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
             usr/share/doc/qelvaran/copyright
             usr/share/doc/qelvaran/changelog.gz)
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
message(STATUS "package ok: ${packages}\n  Depends: ${depends}")
