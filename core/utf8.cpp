// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/utf8.h"

namespace qelvaran {

// Converts between UTF-8 bytes and code points. codePointsOf walks a text by calling decodeAt and
// stepping on by the length it returns, which is at least 1 even for a bad byte, so the walk ends;
// utf8Of goes the other way. decodeAt reads the byte at its position unchecked, so that position
// must lie inside the text.
DecodedPoint decodeAt(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    std::size_t length = 0;  // a continuation byte, or one that starts nothing
    char32_t value = lead;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
    }
    // The length is tested before the loop reads further bytes, so a sequence cut off by the end
    // of the text is not read past it.
    bool valid = length > 0 && at + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[at + k]);
        valid = (next & 0xC0U) == 0x80U;
        value = (value << 6U) | (next & 0x3FU);
    }
    return valid ? DecodedPoint{value, length} : DecodedPoint{U'\uFFFD', 1};
}

std::u32string codePointsOf(std::string_view utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedPoint point = decodeAt(utf8, i);
        points.push_back(point.value);
        i += point.length;
    }
    return points;
}

std::string utf8Of(std::u32string_view text) {
    std::string utf8;
    for (const char32_t c : text) {
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            utf8.push_back(byte(c));
        } else if (c < 0x800) {
            // Arabic alef, U+0627, becomes D8 A7: the upper five bits go into the lead byte and
            // the lower six into the continuation byte.
            utf8.push_back(byte(0xC0U | (c >> 6U)));
            utf8.push_back(byte(0x80U | (c & 0x3FU)));
        } else if (c < 0x10000) {
            utf8.push_back(byte(0xE0U | (c >> 12U)));
            utf8.push_back(byte(0x80U | ((c >> 6U) & 0x3FU)));
            utf8.push_back(byte(0x80U | (c & 0x3FU)));
        } else {
            utf8.push_back(byte(0xF0U | (c >> 18U)));
            utf8.push_back(byte(0x80U | ((c >> 12U) & 0x3FU)));
            utf8.push_back(byte(0x80U | ((c >> 6U) & 0x3FU)));
            utf8.push_back(byte(0x80U | (c & 0x3FU)));
        }
    }
    return utf8;
}

}  // namespace qelvaran
