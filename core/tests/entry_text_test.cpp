// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/entry_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/entered_date.h"
#include "core/utf8.h"

namespace qelvaran {
namespace {

struct BoxCase {
    const char* name;
    const char* given;  // UTF-8, as a front end hands it over
    DateField field;
    std::optional<std::string> kept;  // nothing: the box refuses it

    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class BoxRuleTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRuleTest, TheBoxKeepsWhatItAccepts) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(enteredDigits(c.given, entryLimit(c.field)), c.kept);
}

constexpr auto kDay = DateField::Day;
constexpr auto kMonth = DateField::Month;
constexpr auto kYear = DateField::Year;
const std::nullopt_t kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Rules, BoxRuleTest,
    ::testing::Values(
        // Digits of every script the engine reads, kept as written.
        BoxCase{"Western", "15", kDay, "15"}, BoxCase{"ArabicIndic", "١٥", kDay, "١٥"},
        BoxCase{"Persian", "۱۹۹۰", kYear, "۱۹۹۰"}, BoxCase{"FullWidth", "１５", kDay, "１５"},
        BoxCase{"MixedScripts", "1٩9۰", kYear, "1٩9۰"},
        // A digit of a script the engine does not read is no digit.
        BoxCase{"DevanagariDigits", "१५", kDay, kRefused},
        // Format characters go wherever they stand: phones' keyboards put marks before digits.
        BoxCase{"RightToLeftMark", "\u200F15", kDay, "15"},
        BoxCase{"ArabicLetterMark", "1\u061C5", kDay, "15"},
        BoxCase{"Isolates", "\u2067\u200E1990\u2069", kYear, "1990"},
        BoxCase{"ByteOrderMark", "\uFEFF6", kMonth, "6"},
        BoxCase{"ZeroWidthSpace", "1\u200B5", kDay, "15"},
        // The marks after a digit go too, as in a keycap; a mark alone is no digit.
        BoxCase{"Keycap", "1\uFE0F\u20E3", kDay, "1"},
        BoxCase{"LoneMark", "\u0651", kDay, kRefused},
        // Blanks at the ends go; one between two digits stays.
        BoxCase{"Spaces", "  15  ", kDay, "15"}, BoxCase{"TabAndNewLine", "\t6\n", kMonth, "6"},
        BoxCase{"NoBreakSpace", "\u00A015", kDay, "15"},
        BoxCase{"IdeographicSpace", "\u30001990", kYear, "1990"},
        BoxCase{"BlankBetween", "1 5", kDay, "1"}, BoxCase{"BlankInYear", "19 9", kYear, "19 9"},
        // A leading plus goes; any other sign is refused.
        BoxCase{"Plus", "+15", kDay, "15"}, BoxCase{"Minus", "-15", kDay, kRefused},
        BoxCase{"ArabicMinus", "\u221215", kDay, kRefused},
        // Fractions and other marks are refused, whatever number they would read as.
        BoxCase{"DayFraction", "1.5", kDay, kRefused},
        BoxCase{"MonthFraction", "6.5", kMonth, kRefused},
        BoxCase{"ArabicDecimalSeparator", "6\u066B5", kMonth, kRefused},
        BoxCase{"Comma", "6,5", kMonth, kRefused}, BoxCase{"Letter", "15a", kDay, kRefused},
        BoxCase{"ArabicLetter", "١٥ب", kDay, kRefused}, BoxCase{"Emoji", "1😀", kDay, kRefused},
        BoxCase{"Exponent", "1e3", kYear, kRefused},
        // A whole date is for the three boxes, not one.
        BoxCase{"WholeDate", "15/6/1990", kDay, kRefused},
        // The limits: two, two and four code points, the first kept.
        BoxCase{"LongDay", "123", kDay, "12"}, BoxCase{"LongMonth", "0612", kMonth, "06"},
        BoxCase{"LongYear", "199012", kYear, "1990"},
        BoxCase{"LongArabicIndicYear", "١٩٩٠١", kYear, "١٩٩٠"},
        BoxCase{"LimitAfterCleaning", "\u200F\u200F1990", kYear, "1990"},
        BoxCase{"Empty", "", kDay, ""}, BoxCase{"OnlyBlanks", "   ", kDay, ""},
        BoxCase{"BrokenUtf8", "1\xD9", kDay, kRefused}),
    [](const auto& test) { return std::string(test.param.name); });

struct KeyCase {
    const char* name;
    const char* typed;
    BoxAtKey box;
    KeyOutcome outcome;

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyRuleTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRuleTest, AKeyIsTakenPassedOnOrRefused) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(judgeKey(codePointsOf(c.typed), c.box), c.outcome);
}

// length, limit, selection, caret at the end, a next box, the next box empty
constexpr BoxAtKey kEmptyDay{0, 2, false, true, true, true};
constexpr BoxAtKey kOneDigitDay{1, 2, false, true, true, true};
constexpr BoxAtKey kFullDay{2, 2, false, true, true, true};
constexpr BoxAtKey kFullDaySelected{2, 2, true, true, true, true};
constexpr BoxAtKey kFullDayCaretInside{2, 2, false, false, true, true};
constexpr BoxAtKey kFullDayNextHeld{2, 2, false, true, true, false};
constexpr BoxAtKey kFullYear{4, 4, false, true, false, false};
constexpr BoxAtKey kEmptyYear{0, 4, false, true, false, false};

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRuleTest,
    ::testing::Values(
        KeyCase{"Digit", "5", kEmptyDay, KeyOutcome::Take},
        KeyCase{"ArabicIndicDigit", "٥", kOneDigitDay, KeyOutcome::Take},
        KeyCase{"Letter", "a", kEmptyDay, KeyOutcome::NotADigit},
        KeyCase{"ArabicLetter", "ب", kOneDigitDay, KeyOutcome::NotADigit},
        KeyCase{"SlashAfterDay", "/", kOneDigitDay, KeyOutcome::MoveOn},
        KeyCase{"ArabicCommaAfterDay", "،", kFullDay, KeyOutcome::MoveOn},
        KeyCase{"SpaceAfterDay", " ", kOneDigitDay, KeyOutcome::MoveOn},
        // Every separator of a date typed in one go moves on.
        KeyCase{"HyphenAfterDay", "-", kFullDay, KeyOutcome::MoveOn},
        KeyCase{"DotAfterDay", ".", kOneDigitDay, KeyOutcome::MoveOn},
        KeyCase{"BackslashAfterDay", "\\", kFullDay, KeyOutcome::MoveOn},
        KeyCase{"ArabicDateSeparatorAfterDay", "\u060D", kFullDay, KeyOutcome::MoveOn},
        KeyCase{"ArabicDecimalSeparatorAfterDay", "\u066B", kOneDigitDay, KeyOutcome::MoveOn},
        KeyCase{"NoBreakSpaceAfterDay", "\u00A0", kFullDay, KeyOutcome::MoveOn},
        KeyCase{"SlashIntoEmptyBox", "/", kEmptyDay, KeyOutcome::NotADigit},
        KeyCase{"SpaceIntoEmptyBox", " ", kEmptyDay, KeyOutcome::Take},
        KeyCase{"SlashInTheYear", "/", kFullYear, KeyOutcome::NotADigit},
        KeyCase{"SpaceInTheFullYear", " ", kFullYear, KeyOutcome::Take},
        KeyCase{"DigitOverASelection", "5", kFullDaySelected, KeyOutcome::Take},
        KeyCase{"DigitPastAFullDay", "6", kFullDay, KeyOutcome::GoOnIntoNext},
        KeyCase{"DigitInsideAFullDay", "6", kFullDayCaretInside, KeyOutcome::Full},
        KeyCase{"DigitWhenTheMonthIsHeld", "6", kFullDayNextHeld, KeyOutcome::Full},
        KeyCase{"DigitPastTheFullYear", "1", kFullYear, KeyOutcome::Full},
        KeyCase{"YearDigit", "1", kEmptyYear, KeyOutcome::Take}),
    [](const auto& test) { return std::string(test.param.name); });

// A piece pasted or dropped loses its blanks at both ends, and what no one sees, before a box
// judges it.
TEST(CleanedPiece, BlanksGoFromBothEnds) {
    EXPECT_EQ(cleanedPiece(U" \u00A015\t "), U"15");
    EXPECT_EQ(cleanedPiece(U"\u200F1990\u3000\n"), U"1990");
    EXPECT_EQ(cleanedPiece(U"19 90 "), U"19 90");
    EXPECT_EQ(cleanedPiece(U"  "), U"");
}

TEST(CleanedEntryText, TheCaretFollowsAndWhatWasJustTypedGivesWay) {
    // «1990» with «5» typed after «19»: the 5 gives way, the caret stays after «19».
    const EntryText typed = cleanedEntryText(U"19590", 3, 4);
    EXPECT_EQ(typed.text, U"1990");
    EXPECT_EQ(typed.caret, 2U);
    // Unseen characters before the caret move it back.
    const EntryText marked = cleanedEntryText(U"\u200F1\u200F5", 4, 2);
    EXPECT_EQ(marked.text, U"15");
    EXPECT_EQ(marked.caret, 2U);
    // Past the caret, the end gives way.
    const EntryText start = cleanedEntryText(U"12345", 0, 4);
    EXPECT_EQ(start.text, U"1234");
    EXPECT_EQ(start.caret, 0U);
}

TEST(JudgePiece, AWholeDateIsHandedOnWithItsBoxesAndCalendar) {
    const JudgedPiece hijri = judgePiece(U"21 ذو القعدة 1410");
    ASSERT_EQ(hijri.kind, PieceKind::WholeDate);
    EXPECT_EQ(hijri.date->day, "21");
    EXPECT_EQ(hijri.date->month, "11");
    EXPECT_EQ(hijri.date->year, "1410");
    EXPECT_EQ(hijri.date->calendar, Calendar::Hijri);
    EXPECT_EQ(judgePiece(U" 1 5 ").kind, PieceKind::Digits);
    EXPECT_EQ(judgePiece(U"15 يونيو").kind, PieceKind::NoDate);
}

TEST(CalendarAfterPaste, ANamedCalendarIsChosen) {
    EXPECT_EQ(calendarAfterPaste(Calendar::Hijri, Calendar::Gregorian), Calendar::Hijri);
    EXPECT_EQ(calendarAfterPaste(Calendar::Gregorian, Calendar::Hijri), Calendar::Gregorian);
    EXPECT_EQ(calendarAfterPaste(std::nullopt, Calendar::Hijri), Calendar::Hijri);
    EXPECT_EQ(calendarAfterPaste(std::nullopt, Calendar::Gregorian), Calendar::Gregorian);
}

}  // namespace
}  // namespace qelvaran
