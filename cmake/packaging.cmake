# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every CPack package says of the program. Debian packages are made by
# scripts/debian-package.sh from the release tarball, as a distribution makes them.
set(CPACK_PACKAGE_NAME qelvaran)
set(CPACK_PACKAGE_VENDOR "Qelvaran")
set(CPACK_PACKAGE_CONTACT "Qelvaran developers <developers@qelvaran.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character traits from a birth date, in Arabic")
set(CPACK_STRIP_FILES ON)

# Windows: an NSIS installer with a Start-menu shortcut and an uninstaller, and a zip that runs
# from any folder; both qelvaran-VERSION-win64.
if(WIN32)
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_PACKAGE_FILE_NAME qelvaran-${QELVARAN_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Qelvaran)
    set(CPACK_PACKAGE_EXECUTABLES qelvaran Qelvaran)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    # The name in the pages is a language string: on the Arabic pages a right-to-left mark
    # follows it, so that the full stop after the Latin name ends the Arabic sentence.
    set(CPACK_NSIS_PACKAGE_NAME "$(QelvaranName)")
    set(CPACK_NSIS_DISPLAY_NAME Qelvaran)
    set(CPACK_NSIS_INSTALLED_ICON_NAME qelvaran.exe)
    set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/app/windows/qelvaran.ico)
    set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/app/windows/qelvaran.ico)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_CONTACT developers@qelvaran.org)
    # A 64-bit installer for a 64-bit program: it runs where only 64-bit Windows programs do
    # (Wine without its 32-bit part), and installs under Program Files, not Program Files (x86).
    # NSIS's Arabic licence page puts its button's access-key mark after the word, where
    # Windows draws it as a literal «&»: the button's text is given here, for both languages
    # by their numeric ids (the languages are loaded later in the script), in single quotes
    # (CPack's configuration does not carry double ones through).
    string(JOIN "\n  " CPACK_NSIS_DEFINES
        "Target amd64-unicode"
        "!define MUI_LICENSEPAGE_BUTTON $(QelvaranAgree)"
        "LangString QelvaranAgree 1025 '&موافق'"
        "LangString QelvaranAgree 1033 'I &Agree'"
        "LangString QelvaranName 1025 'Qelvaran‏'"
        "LangString QelvaranName 1033 'Qelvaran'"
        # The pages name the program, not the tool that made the installer.
        "BrandingText ' '")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    # A machine-wide installation under Program Files, removed whole by its uninstaller.
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
endif()
include(CPack)
