# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every CPack package says of the program. Debian packages are made by
# scripts/debian-package.sh from the release tarball, as a distribution makes them.
set(CPACK_PACKAGE_NAME qelvaran)
set(CPACK_PACKAGE_VENDOR "Qelvaran")
set(CPACK_PACKAGE_CONTACT "Qelvaran developers <developers@qelvaran.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character traits from a birth date, in Arabic")
set(CPACK_STRIP_FILES ON)
include(CPack)
