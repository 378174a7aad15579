// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "core/decimal_conversion.h"

namespace qelvaran {
namespace {

// Arabic users type Arabic-Indic (U+0660..U+0669) or Extended Arabic-Indic, i.e. Persian,
// digits (U+06F0..U+06F9); East Asian input methods give full-width digits (U+FF10..U+FF19).
// In UTF-8 each block is a fixed run of lead bytes and ten values of the last byte.
struct DigitBlock {
    std::string_view lead;
    unsigned char firstLast;
};
constexpr std::array<DigitBlock, 3> kDigitBlocks{{
    {"\xD9", 0xA0},
    {"\xDB", 0xB0},
    {"\xEF\xBC", 0x90},
}};

// Appends the run of digits at text[pos] to out, folded to ASCII.
std::size_t foldDigits(std::string_view text, std::size_t pos, std::string& out) {
    while (pos < text.size()) {
        const auto digit = digitAt(text, pos);
        if (!digit) {
            break;
        }
        out.push_back(digit->ascii);
        pos += digit->length;
    }
    return pos;
}

}  // namespace

std::optional<Digit> digitAt(std::string_view text, std::size_t pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= '0' && c <= '9') {
        return Digit{static_cast<char>(c), 1};
    }
    const std::string_view rest = text.substr(pos);
    for (const DigitBlock& block : kDigitBlocks) {
        if (rest.size() <= block.lead.size() || !rest.starts_with(block.lead)) {
            continue;
        }
        const auto last = static_cast<unsigned char>(rest[block.lead.size()]);
        if (last >= block.firstLast && last < block.firstLast + 10) {
            return Digit{static_cast<char>('0' + (last - block.firstLast)), block.lead.size() + 1};
        }
    }
    return std::nullopt;
}

std::string digitsLike(std::string_view ascii, std::string_view sample) {
    const auto like = sample.empty() ? std::nullopt : digitAt(sample, 0);
    if (!like || like->length == 1) {
        return std::string(ascii);
    }
    const std::string_view lead = sample.substr(0, like->length - 1);
    const auto zero = static_cast<unsigned char>(static_cast<unsigned char>(sample[lead.size()]) -
                                                 (like->ascii - '0'));
    std::string out;
    for (const char c : ascii) {
        out.append(lead);
        out.push_back(static_cast<char>(zero + (c - '0')));
    }
    return out;
}

double textToNumber(std::string_view text) {
    std::size_t pos = 0;
    // Leading blanks (spaces and tabs, as a pasted " 15" has) are skipped; a blank after
    // the first character of the number ends it.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    std::string folded;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            folded.push_back('-');
        }
        ++pos;
    }
    const std::size_t integerStart = folded.size();
    pos = foldDigits(text, pos, folded);
    const std::size_t integerDigits = folded.size() - integerStart;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        folded.push_back('.');
        const std::size_t fractionStart = folded.size();
        foldDigits(text, pos + 1, folded);
        fractionDigits = folded.size() - fractionStart;
    }
    if (integerDigits + fractionDigits == 0) {
        return 0.0;
    }

    const DecimalRead read = readDecimal(folded);
    if (read.outOfRange) {
        // Too large for a double, or too small to be told from zero.
        const bool large =
            folded.find_first_not_of('0', integerStart) < integerStart + integerDigits;
        if (!large) {
            return 0.0;
        }
        return integerStart > 0 ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
    }
    return read.value + 0.0;  // + 0.0 turns -0 into 0
}

std::string decimalText(double value) {
    if (value == 0.0) {
        return "0";  // never "-0"
    }
    return shortestDecimal(value);
}

double intQuotient(double dividend, double divisor) {
    return std::trunc(std::round(dividend) / std::round(divisor));
}

bool isWhole(double x) {
    return std::isfinite(x) && x == std::floor(x);
}

}  // namespace qelvaran
