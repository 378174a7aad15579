// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qelvaran {

// Reads the decimal number at the start of a UTF-8 text: blanks, an optional sign, digits
// and an optional fraction after ".". Reading stops at the first character that cannot
// continue the number; a text with no number at its start reads as 0.
double textToNumber(std::string_view text);

// A decimal digit of the UTF-8 text at pos: an ASCII digit, or one of the Arabic-Indic,
// Persian or full-width digits, which read as the digit they are.
struct Digit {
    char ascii;          // '0' to '9'
    std::size_t length;  // bytes taken in the text
};
std::optional<Digit> digitAt(std::string_view text, std::size_t pos);
// The ASCII digits written in the block of the sample's first digit.
std::string digitsLike(std::string_view ascii, std::string_view sample);

// Plain decimal text of a number: integral values without a decimal point, "-" only for
// negative values. Non-integral values get the shortest text that reads back exactly.
std::string decimalText(double value);

// Whether x is a finite whole number.
bool isWhole(double x);

// The integer quotient: both operands rounded to the nearest integer (halves away from
// zero), then divided, the quotient truncated toward zero.
double intQuotient(double dividend, double divisor);

}  // namespace qelvaran
