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
    # One version everywhere: the installed programs' list says what the files say.
    set(CPACK_PACKAGE_VERSION ${QELVARAN_VERSION})
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Qelvaran)
    set(CPACK_PACKAGE_EXECUTABLES qelvaran Qelvaran)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    # The name in the pages is a language string: on the Arabic pages it is an isolate (FSI,
    # PDI), so that the Latin name neither takes the words or the full stop after it into its
    # own direction nor, as a right-to-left mark after it did, runs into the next word.
    set(CPACK_NSIS_PACKAGE_NAME "$(QelvaranName)")
    set(CPACK_NSIS_DISPLAY_NAME Qelvaran)
    set(CPACK_NSIS_INSTALLED_ICON_NAME qelvaran.exe)
    set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/desktop/app/windows/qelvaran.ico)
    set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/desktop/app/windows/qelvaran.ico)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_CONTACT developers@qelvaran.org)
    # A 64-bit installer for a 64-bit program: it runs where only 64-bit Windows programs do
    # (Wine without its 32-bit part), and installs under Program Files, not Program Files (x86).
    # NSIS's Arabic licence page puts its button's access-key mark after the word, where
    # Windows draws it as a literal «&», and names it «أوافق», the word the page's text tells
    # the reader to press: the button's text is given here, for both languages
    # by their numeric ids (the languages are loaded later in the script), in single quotes
    # (CPack's configuration does not carry double ones through).
    set(QELVARAN_UNINSTALL_LINK_AR "إزالة البرنامج")
    string(JOIN "\n  " CPACK_NSIS_DEFINES
        "Target amd64-unicode"
        "!define MUI_LICENSEPAGE_BUTTON $(QelvaranAgree)"
        "LangString QelvaranAgree 1025 '&أوافق'"
        "LangString QelvaranAgree 1033 'I &Agree'"
        "LangString QelvaranName 1025 '⁨Qelvaran⁩'"
        "LangString QelvaranName 1033 'Qelvaran'"
        # The shortcut's description and the uninstaller's entry, as the desktop entry says it.
        "LangString QelvaranDescription 1025 '${QELVARAN_DESCRIPTION_AR}'"
        "LangString QelvaranDescription 1033 '${PROJECT_DESCRIPTION}'"
        "LangString QelvaranUninstallLink 1025 '${QELVARAN_UNINSTALL_LINK_AR}'"
        "LangString QelvaranUninstallLink 1033 'Uninstall'"
        "!define QELVARAN_UNINSTALL_LINK_AR '${QELVARAN_UNINSTALL_LINK_AR}'"
        # The pages name the program, not the tool that made the installer.
        "BrandingText ' '")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    # A machine-wide installation under Program Files, removed whole by its uninstaller.
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)

    # CPack's own installer script, made to speak Arabic (on an Arabic Windows) and English
    # (elsewhere) only, with the Start-menu shortcuts and the uninstaller's entry in the
    # installer's language. Made from the script of the CMake at hand, and checked, so that a
    # CMake whose script reads otherwise stops here rather than making another installer.
    file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
    set(language_line "\n  !insertmacro MUI_LANGUAGE \"")
    string(REGEX REPLACE "${language_line}(English|Arabic)\"" "\n  !insertmacro KEPT_LANGUAGE \"\\1\""
           template "${template}")
    string(REGEX REPLACE "${language_line}[^\"]*\"[^\n]*" "" template "${template}")
    string(REPLACE "KEPT_LANGUAGE" "MUI_LANGUAGE" template "${template}")
    set(edits
        "@CPACK_NSIS_CREATE_ICONS@|  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Qelvaran.lnk\" \"$INSTDIR\\qelvaran.exe\" \"\" \"$INSTDIR\\qelvaran.exe\" 0 SW_SHOWNORMAL \"\" \"$(QelvaranDescription)\""
        "$STARTMENU_FOLDER\\Uninstall.lnk\"|$STARTMENU_FOLDER\\$(QelvaranUninstallLink).lnk\""
        "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\"|  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\"\n  Delete \"$SMPROGRAMS\\$MUI_TEMP\\\${QELVARAN_UNINSTALL_LINK_AR}.lnk\""
        "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\"|\"$(QelvaranAlreadyInstalled)\""
        "\"Uninstall failed.\"|\"$(QelvaranUninstallFailed)\""
        # CPack's two messages of its own, in the installer's language (here, where no
        # configuration step turns their line breaks into the script's).
        "  !insertmacro MUI_LANGUAGE \"Arabic\"|  !insertmacro MUI_LANGUAGE \"Arabic\"\n  LangString QelvaranAlreadyInstalled 1025 \"برنامج Qelvaran مثبت بالفعل .$\\n$\\nهل تريد إزالة النسخة القديمة قبل تثبيت الجديدة ؟\"\n  LangString QelvaranAlreadyInstalled 1033 \"Qelvaran is already installed.$\\n$\\nDo you want to uninstall the old version before installing the new one?\"\n  LangString QelvaranUninstallFailed 1025 \"تعذرت إزالة البرنامج .\"\n  LangString QelvaranUninstallFailed 1033 \"Uninstall failed.\""
        # The Start-menu folder is the plain name (the pages' name carries a direction mark).
        "  !define MUI_STARTMENUPAGE_REGISTRY_ROOT|  !define MUI_STARTMENUPAGE_DEFAULTFOLDER \"Qelvaran\"\n  !define MUI_STARTMENUPAGE_REGISTRY_ROOT"
        "  Push \"Publisher\"|  Push \"Comments\"\n  Push \"$(QelvaranDescription)\"\n  Call ConditionalAddToRegistry\n  Push \"Publisher\""
        # The vendor's key, which holds only the program's, goes with it.
        "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"|  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"")
    foreach(edit IN LISTS edits)
        string(REGEX MATCH "^([^|]+)\\|(.*)$" edit "${edit}")
        string(FIND "${template}" "${CMAKE_MATCH_1}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "CPack's NSIS script has no ${CMAKE_MATCH_1}")
        endif()
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" template "${template}")
    endforeach()
    string(REGEX MATCHALL "!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"" languages "${template}")
    if(NOT languages STREQUAL "!insertmacro MUI_LANGUAGE \"English\";!insertmacro MUI_LANGUAGE \"Arabic\"")
        message(FATAL_ERROR "CPack's NSIS script loads other languages: ${languages}")
    endif()
    file(WRITE ${CMAKE_BINARY_DIR}/cpack/NSIS.template.in "${template}")
    set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/cpack)
endif()
include(CPack)
