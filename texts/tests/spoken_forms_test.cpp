// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/spoken_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hijri.h"
#include "core/reading.h"
#include "core/tables.h"
#include "texts/catalogue.h"
#include "texts/hijri_words.h"
#include "texts/refusal.h"

namespace qelvaran {
namespace {

// The error display's line is spoken with its vowels; the paragraphs and the blank marker as
// they are shown.
TEST(SpokenForms, OnlyTheErrorDisplayIsVowelled) {
    EXPECT_EQ(spokenSlotText(kErrorText), "إِحْنا هَنِسْتَهْبِل");
    EXPECT_EQ(spokenSlotText("     "), "     ");
    EXPECT_EQ(spokenSlotText(""), "");
    EXPECT_EQ(spokenSlotText("إحنا"), "إحنا");
}

struct Spoken {
    const char* name;
    const char* shown;
    const char* said;

    friend void PrintTo(const Spoken& c, std::ostream* os) { *os << c.name; }
};

class SpokenTextTest : public ::testing::TestWithParam<Spoken> {};

// A final ya is said as a ya, an alif maqsura as written; the tatweel goes.
TEST_P(SpokenTextTest, SaysEachFinalLetterAsItIs) {
    EXPECT_EQ(spokenText(GetParam().shown), GetParam().said);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenTextTest,
    ::testing::Values(
        Spoken{"Ya", "ولد فى يوم", "ولد في يوم"},
        Spoken{"AlifMaqsura", "على الأقل إلى الغد حتى", "على الأقل إلى الغد حتى"},
        Spoken{"YaBeforeAMark", "الحادى عشر ، الذى.", "الحادي عشر ، الذي."},
        Spoken{"YaBeforeABracket", "هى [القوس]", "هي [القوس]"},
        Spoken{"UnknownWordKept", "مصطفى", "مصطفى"},
        Spoken{"HijriMonthsKept", "جمادى الأولى", "جمادى الأولى"},
        Spoken{"AlifInsideAWord", "فىه", "فىه"},
        Spoken{"Tatweel", "لـذا ليـس", "لذا ليس"},
        Spoken{"ErrorDisplayVowelled", "إحنا هنستهبل", "إِحْنا هَنِسْتَهْبِل"},
        Spoken{"DigitsAndLatin", "1990 Qelvaran", "1990 Qelvaran"}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Every text the program says: each word that ends in «ى» is known as a ya or as an alif.
TEST(SpokenForms, EveryFinalAlifOfTheProgramIsKnown) {
    std::vector<std::string> texts;
    for (const auto& paragraphs : {signParagraphs(), weekdayParagraphs(), numberParagraphs()}) {
        for (const Paragraph& paragraph : paragraphs) {
            texts.emplace_back(paragraph.text);
        }
    }
    const std::vector<double> days{0, 29, 30, 31, 32};
    const std::vector<double> months{0, 1, 2, 4, 6, 9, 11, 13};
    const std::vector<double> years{90, 1900, 1991, 1992, 1410, 1317, 1432, 2011};
    for (const double day : days) {
        for (const double month : months) {
            for (const double year : years) {
                const BirthDate date{day, month, year};
                texts.push_back(refusalReason(brokenValidityRule(day, month, year), date));
                const CalendarDate hijri{static_cast<int>(year), static_cast<int>(month),
                                         static_cast<int>(day)};
                texts.push_back(refusalReason(readHijriDate(day, month, year).brokenRule, hijri));
            }
        }
    }
    texts.push_back(spokenHijriDateLine({1410, 11, 21}, {1990, 6, 15}));
    texts.emplace_back(kHijriChoiceCaption);
    for (const std::string& text : texts) {
        EXPECT_EQ(unknownFinalAlifWords(text), std::vector<std::string>{}) << text;
    }
}

}  // namespace
}  // namespace qelvaran
