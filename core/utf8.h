// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace qelvaran {

// The code point that starts at `at` of a UTF-8 text, and the bytes it takes. Only the shortest
// form of a scalar value is read: an ill-formed sequence (an overlong form, a surrogate, a value
// past U+10FFFF, a cut one) stands as one U+FFFD for each of its longest well-formed starts, as
// Unicode's conformance clause asks.
struct DecodedPoint {
    char32_t value;
    std::size_t length;
};
DecodedPoint decodeAt(std::string_view utf8, std::size_t at);
// The code points of a UTF-8 text.
std::u32string codePointsOf(std::string_view utf8);
// The UTF-8 text of code points; a surrogate or a value past U+10FFFF is written as U+FFFD.
std::string utf8Of(std::u32string_view text);

}  // namespace qelvaran
