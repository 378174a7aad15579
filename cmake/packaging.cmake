# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by `cpack -G DEB` in a build folder. Library dependencies come from
# dpkg-shlibdeps; what the program loads at run time without linking it is named here.
set(CPACK_PACKAGE_NAME qelvaran)
set(CPACK_PACKAGE_VENDOR "Qelvaran")
set(CPACK_PACKAGE_CONTACT "Qelvaran developers <developers@qelvaran.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character traits from a birth date, in Arabic")
# CPack puts the summary above this, as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Qelvaran is a small desktop program with an Arabic, right-to-left interface.
Type a birth date (day, month and year, from 1900 to 2010) and it shows four
paragraphs of character traits: those of the zodiac sign, of the number of the
whole date, of the weekday of birth and of the number of the day.
.
All texts are built in; the program keeps no settings and uses no network.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin comes with libqt6gui6; Noto Naskh Arabic UI is the face the window
# is measured against, and Amiri is reached only where it is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-ui-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-hosny-amiri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
