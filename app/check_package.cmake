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
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 fonts-noto-ui-core fonts-hosny-amiri)
    if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
        message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
    endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path usr/bin/qelvaran usr/share/applications/org.qelvaran.Qelvaran.desktop
             usr/share/metainfo/org.qelvaran.Qelvaran.metainfo.xml
             usr/share/icons/hicolor/32x32/apps/org.qelvaran.Qelvaran.png)
    if(NOT contents MATCHES "${path}")
        message(FATAL_ERROR "the package lacks ${path}")
    endif()
endforeach()
message(STATUS "package ok: ${packages}\n  Depends: ${depends}")
