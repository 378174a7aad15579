// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/utf8.h"

namespace qelvaran {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// What a lead byte starts: the sequence's length, the bits it gives, and the range its second
// byte must fall in. The ranges leave out the overlong forms, the surrogates and everything past
// U+10FFFF, as Unicode's table of well-formed sequences does.
struct Lead {
    std::size_t length;
    char32_t bits;
    unsigned char secondLow;
    unsigned char secondHigh;
};

constexpr Lead leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, byte & 0x1FU, 0x80, 0xBF};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        const unsigned char low = byte == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = byte == 0xED ? 0x9F : 0xBF;
        return {3, byte & 0x0FU, low, high};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        const unsigned char low = byte == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = byte == 0xF4 ? 0x8F : 0xBF;
        return {4, byte & 0x07U, low, high};
    }
    return {0, 0, 0, 0};  // a continuation byte, or one that starts nothing
}

bool isScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

DecodedPoint decodeAt(std::string_view utf8, std::size_t at) {
    const Lead lead = leadOf(static_cast<unsigned char>(utf8[at]));
    if (lead.length == 0) {
        return {kReplacement, 1};
    }
    char32_t value = lead.bits;
    for (std::size_t k = 1; k < lead.length; ++k) {
        // An ill-formed sequence stands as one U+FFFD for its longest well-formed start.
        if (at + k >= utf8.size()) {
            return {kReplacement, k};
        }
        const auto next = static_cast<unsigned char>(utf8[at + k]);
        const unsigned char low = k == 1 ? lead.secondLow : 0x80;
        const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
        if (next < low || next > high) {
            return {kReplacement, k};
        }
        value = (value << 6U) | (next & 0x3FU);
    }
    return {value, lead.length};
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
    for (char32_t c : text) {
        if (!isScalarValue(c)) {
            c = kReplacement;  // so that what goes out is well-formed whatever came in
        }
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            utf8.push_back(byte(c));
        } else if (c < 0x800) {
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
