# The Debian package, made by `cpack -G DEB` in a build folder.
set(CPACK_PACKAGE_NAME qelvaran)
set(CPACK_PACKAGE_VENDOR "Qelvaran")
set(CPACK_PACKAGE_CONTACT "Qelvaran developers <developers@qelvaran.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Character traits from a birth date, in Arabic")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, libstdc++6, libc6, fonts-noto-ui-core, fonts-hosny-amiri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
