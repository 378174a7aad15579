// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace qelvaran {
namespace {

// Checks the conversion of text to numbers and back, a division of rounded operands and the test
// for whole numbers. The reader takes the number at the start of a text and ignores the rest, so a
// text that starts with none reads as 0. The writer's output has to suit that reader, which the
// round trip checks by passing one function's result to the other.
struct TextCase {
    const char* name;
    const char* text;
    double value;

    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class TextToNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsTheNumberAtTheStart) {
    const TextCase& c = GetParam();
    // Doubles are compared exactly, without a tolerance. As -0.0 equals 0, the row for "-0" passes
    // with either sign of zero.
    EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

// The reading ends at the first character that cannot continue the number: "1.2.3" gives 1.2,
// "1e5" gives 1 and "0x1F" gives 0. Digits of several scripts may mix in one number. In UTF-8 the
// Arabic-Indic nine is D9 A9, so D9 AA, one further, must not count as a digit, nor may a D9 with
// nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Grammar, TextToNumberTest,
    ::testing::Values(
        TextCase{"Empty", "", 0}, TextCase{"Digits", "1990", 1990},
        TextCase{"LeadingZeros", "007", 7}, TextCase{"Plus", "+7", 7}, TextCase{"Minus", "-3", -3},
        TextCase{"MinusZero", "-0", 0}, TextCase{"Fraction", "3.25", 3.25},
        TextCase{"FractionOnly", ".5", 0.5}, TextCase{"TrailingPoint", "5.", 5},
        TextCase{"SignedFraction", "-.5", -0.5}, TextCase{"TwoDigitsThenLetter", "12abc", 12},
        TextCase{"DigitThenLetter", "1a", 1}, TextCase{"NoExponent", "1e5", 1},
        TextCase{"NoHex", "0x1F", 0}, TextCase{"Letters", "abc", 0}, TextCase{"SignAlone", "-", 0},
        TextCase{"PointAlone", ".", 0}, TextCase{"DoubleSign", "--1", 0},
        TextCase{"SecondPointEnds", "1.2.3", 1.2}, TextCase{"LeadingBlanks", "  \t15", 15},
        TextCase{"BlankInsideEnds", "1 2", 1}, TextCase{"BlankAfterSign", "- 1", 0},
        TextCase{"ArabicIndic", "١٥", 15}, TextCase{"ExtendedArabicIndic", "۱۹۹۰", 1990},
        TextCase{"MixedScripts", "1٩9۰", 1990}, TextCase{"FullWidth", "１５", 15},
        TextCase{"FullWidthYear", "１９９０", 1990},
        TextCase{"FullWidthAfterAsciiDigit", "1９9０", 1990},
        TextCase{"FullWidthLetterIsNoDigit", "１Ａ", 1},
        TextCase{"ArabicIndicFraction", "٣.٥", 3.5}, TextCase{"ArabicLetterEnds", "١٢ب", 12},
        TextCase{"ArabicCommaEnds", "٣،٤", 3}, TextCase{"CutUtf8Sequence", "1\xD9", 1},
        TextCase{"LoneLeadByte", "\xD9", 0}, TextCase{"NeighbourOfDigitBlock", "\xD9\xAA", 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextToNumberRange, HugeNumbersReadAsInfinity) {
    // A 1 with 400 zeros is 1e400, beyond the largest double of about 1.8e308, and must become an
    // infinity with the number's sign.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(textToNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("-" + huge), -std::numeric_limits<double>::infinity());
}

TEST(TextToNumberRange, TinyFractionsReadAsZero) {
    // The 1 stands in decimal place 401, so the value is far below the smallest positive double,
    // about 4.9e-324.
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

struct DecimalCase {
    const char* name;
    double value;
    const char* text;

    friend void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }
};

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, WritesPlainDecimalDigits) {
    EXPECT_EQ(decimalText(GetParam().value), GetParam().text);
}

// Negative zero loses its sign, and 1e20 is written out in all its 21 digits.
INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest,
                         ::testing::Values(DecimalCase{"Zero", 0.0, "0"},
                                           DecimalCase{"NegativeZero", -0.0, "0"},
                                           DecimalCase{"Digit", 4, "4"},
                                           DecimalCase{"Sum", 2011, "2011"},
                                           DecimalCase{"Negative", -1000, "-1000"},
                                           DecimalCase{"Large", 1e20, "100000000000000000000"},
                                           DecimalCase{"Fraction", 2011.5, "2011.5"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DecimalTextRoundTrip, ReadsBackExactly) {
    // textToNumber stops at an "e", so an exponent in decimalText's output would make 1e300 read
    // back as 1.
    for (const double x : {1.0, -7.0, 2016.0, 0.1, 223.44444444444446, 1e300, -5e-324, 1e-300}) {
        EXPECT_EQ(textToNumber(decimalText(x)), x) << decimalText(x);
    }
}

struct QuotientCase {
    double dividend;
    double divisor;
    double quotient;
};

TEST(IntQuotient, RoundsOperandsThenTruncates) {
    // clang-format off
    const QuotientCase cases[] = {
        {2016, 9, 224},
        {2011, 9, 223},
        {44.44, 10, 4},
        {55.56, 10, 5},
        {-4.4, 10, 0},
        {-15, 10, -1},
        {7.5, 2, 4},
        {-7.5, 2, -4},
        {9, 2.5, 3},
        {0, 9, 0},
    };
    // clang-format on
    for (const QuotientCase& c : cases) {
        EXPECT_EQ(intQuotient(c.dividend, c.divisor), c.quotient)
            << c.dividend << " \\ " << c.divisor;
    }
}

// An infinity equals its own truncation, so that comparison alone would call it whole. 1e300 is
// whole but too large for a cast to an integer type to decide it.
TEST(IsWhole, FiniteWholeNumbersOnly) {
    struct WholeCase {
        double x;
        bool whole;
    };
    // clang-format off
    const WholeCase cases[] = {
        {0, true},
        {-0.0, true},
        {1990, true},
        {-15, true},
        {1e300, true},
        {0.5, false},
        {-7.25, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    // clang-format on
    for (const WholeCase& c : cases) {
        EXPECT_EQ(isWhole(c.x), c.whole) << c.x;
    }
}

}  // namespace
}  // namespace qelvaran
