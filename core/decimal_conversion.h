// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Exact conversions between a double and plain decimal text. <charconv> makes both where the
// standard library has it for doubles; libc++ 13, the web build's, lacks it, and there the C
// library's strtod and snprintf give the same results, whatever the locale's decimal point.
// (Its streams would too, but their locale machinery would triple the web module.) Both ways
// are built wherever they can be, so that the native tests hold the C library to <charconv>.
namespace qelvaran {

struct DecimalRead {
    double value = 0;
    bool outOfRange = false;  // too large for a double, or too small to be told from zero
};

// Reads "[-]digits[.digits]", with digits on at least one side of the point, correctly
// rounded.
DecimalRead readDecimal(std::string_view text);
// The shortest plain decimal text of a finite non-zero value that reads back exactly: no
// exponent, "-" for negative values, a point only before a fraction.
std::string shortestDecimal(double value);

DecimalRead readDecimalByCLibrary(std::string_view text);
std::string shortestDecimalByCLibrary(double value);
#if QELVARAN_FLOAT_CHARCONV
DecimalRead readDecimalByCharconv(std::string_view text);
std::string shortestDecimalByCharconv(double value);
#endif

}  // namespace qelvaran
