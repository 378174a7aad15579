// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qelvaran {
namespace {

// Checks codePointsOf and utf8Of at the borders of what UTF-8 allows. Decoding runs from a table,
// one test per row, each pairing raw bytes with the exact code points expected; encoding has a
// single test for valid and invalid values. In both directions bad input must turn into U+FFFD
// without swallowing its neighbours.
struct DecodeCase {
    const char* name;
    // Built from a plain literal, which ends at the first zero byte, so a row written this way
    // cannot test U+0000.
    std::string bytes;
    std::u32string points;

    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, OnlyShortestFormsOfScalarValuesAreRead) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(codePointsOf(c.bytes), c.points);
}

// How often it appears in a row matters as much as that it appears. E2 82 before "5" is a good
// start cut short and gives one; E0 80 B1 gives three, since 80 may not follow E0 and each byte
// then fails alone.
constexpr char32_t kBad = U'\uFFFD';

// Some literals below are split in two because a hex escape takes in every hex digit after it:
// "\x82" and "5" written together would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    ::testing::Values(
        // Each length at its edges.
        DecodeCase{"Ascii", "1/", U"1/"},
        DecodeCase{"TwoBytes", "\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
        DecodeCase{"ThreeBytes", "\xE0\xA0\x80\xEF\xBF\xBD", U"\u0800\uFFFD"},
        DecodeCase{"BeforeSurrogates", "\xED\x9F\xBF", U"\uD7FF"},
        DecodeCase{"AfterSurrogates", "\xEE\x80\x80", U"\uE000"},
        DecodeCase{"FourBytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
        DecodeCase{"ArabicIndicDigit", "\xD9\xA1", U"\u0661"},
        // Overlong forms of «1», «5» and «/»: every byte stands alone.
        DecodeCase{"OverlongTwoBytes", "\xC0\xB1\xC1\xAF", {kBad, kBad, kBad, kBad}},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xB1", {kBad, kBad, kBad}},
        DecodeCase{"OverlongFourBytes", "\xF0\x80\x80\xB5", {kBad, kBad, kBad, kBad}},
        // Surrogates and values past U+10FFFF are no scalar values.
        DecodeCase{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        DecodeCase{"LowSurrogate", "\xED\xBF\xBF", {kBad, kBad, kBad}},
        DecodeCase{"PastLastPlane", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        DecodeCase{"LeadPastF4", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        DecodeCase{"LeadFF",
                   "\xFF"
                   "1",
                   {kBad, U'1'}},
        // A cut sequence is one U+FFFD for its well-formed start, and what follows is read.
        DecodeCase{"CutThreeBytes",
                   "\xE2\x82"
                   "5",
                   {kBad, U'5'}},
        DecodeCase{"CutFourBytes", "\xF0\x9F\x98", {kBad}},
        DecodeCase{"CutAtEnd", "1\xD9", {U'1', kBad}},
        DecodeCase{"LoneContinuation",
                   "\x80"
                   "1",
                   {kBad, U'1'}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Utf8EncodeTest, WhatGoesOutIsWellFormed) {
    EXPECT_EQ(utf8Of(U"\u0661\U0010FFFF"), "\xD9\xA1\xF4\x8F\xBF\xBF");
    const std::u32string notScalar{U'1', char32_t{0xD800}, char32_t{0x110000}, U'5'};
    // Each bad value becomes its own EF BF BD, and the "1" and "5" around them stay.
    EXPECT_EQ(utf8Of(notScalar),
              "1\xEF\xBF\xBD\xEF\xBF\xBD"
              "5");
}

}  // namespace
}  // namespace qelvaran
