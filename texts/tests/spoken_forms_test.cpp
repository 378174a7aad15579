// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/spoken_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/hijri.h"
#include "core/reading.h"
#include "core/tables.h"
#include "core/utf8.h"
#include "texts/catalogue.h"
#include "texts/entry_words.h"
#include "texts/front_words.h"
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
        // The words of the messages, the Hijri line and the refusals whose «ى» is a ya.
        Spoken{"NextBoxYa", "انتقل إلى المربع التالى بمفتاح Tab", "انتقل إلى المربع التالي بمفتاح Tab"},
        Spoken{"HijriLineYa", "سنة 1990 ميلادى ، ذى القعدة", "سنة 1990 ميلادي ، ذي القعدة"},
        Spoken{"UnknownWordKept", "مصطفى", "مصطفى"},
        Spoken{"HijriMonthsKept", "جمادى الأولى", "جمادى الأولى"},
        Spoken{"AlifInsideAWord", "فىه", "فىه"},
        Spoken{"Tatweel", "لـذا ليـس", "لذا ليس"},
        Spoken{"ErrorDisplayVowelled", "إحنا هنستهبل", "إِحْنا هَنِسْتَهْبِل"},
        Spoken{"DigitsAndLatin", "1990 Qelvaran", "1990 Qelvaran"}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Every text the program shows or says: the paragraphs, every refusal of both calendars, the
// Hijri line, the boxes' words and the messages.
std::vector<std::string> programTexts() {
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
    texts.push_back(spokenHijriDateLine({1410, 2, 1}, {1989, 9, 3}));
    for (const std::string_view text :
         {kHijriChoiceCaption, kHijriChoiceDescription, kDigitsOnlyMessage, kFullBoxMessage,
          kNoDateMessage, kFaultDescription, kFullBoxMoveOnMessage, kIntroductionMessage,
          kProgrammeMessage, kMethodMessage, kMethodCaption, kNoReadingMessage, kCopiedMessage,
          kUnstartedMessage}) {
        texts.emplace_back(text);
    }
    for (const BoxWords& box : kBoxWords) {
        for (const std::string_view text : {box.name, box.caption, box.form, box.hijriForm}) {
            texts.emplace_back(text);
        }
    }
    return texts;
}

// Every text the program says: each word that ends in «ى» is known as a ya or as an alif.
TEST(SpokenForms, EveryFinalAlifOfTheProgramIsKnown) {
    for (const std::string& text : programTexts()) {
        EXPECT_EQ(unknownFinalAlifWords(text), std::vector<std::string>{}) << text;
    }
}

// The words a synthesizer says as other words, with the forms that settle them: espeak-ng's
// Arabic voice reads «فلا» as "falan", «ترى» as "turr", «صفر» as "zero", «اكتب» as "aktb".
// clang-format off
constexpr std::array<VowelledWord, 18> kHeardWrong{{
    {"فلا", "فَلا"}, {"ترى", "تَرَى"}, {"له", "لَهُ"}, {"اكتب", "اُكْتُبْ"}, {"امسح", "اِمْسَحْ"},
    {"بعضه", "بَعْضَهُ"}, {"قم", "قُمْ"}, {"يوما", "يَوْمًا"}, {"رقما", "رَقْمًا"},
    {"تاريخا", "تارِيخًا"}, {"هجرية", "هِجرية"}, {"هجريا", "هِجْرِيًا"}, {"يوافق", "يُوافِق"},
    {"صفر", "صَفَر"}, {"الأثنين", "الاثنين"}, {"أعطاء", "إعطاء"}, {"بأعطاء", "بِإعطاء"},
    {"الأستخدام", "الاستخدام"},
}};
// clang-format on

// Each is said in its form alone, beside marks and inside a sentence; only whole words are.
TEST(SpokenForms, WordsHeardWrongGetTheirVowels) {
    for (const VowelledWord& word : kHeardWrong) {
        const std::string shown(word.shown);
        const std::string said(word.said);
        EXPECT_EQ(spokenText(shown), said);
        EXPECT_EQ(spokenText("، " + shown + " ."), "، " + said + " .");
        EXPECT_EQ(spokenText("[" + shown + "]"), "[" + said + "]");
        // Joined to other letters it is another word, and stays as written.
        EXPECT_EQ(spokenText(shown + "ك"), shown + "ك") << shown;
    }
    EXPECT_EQ(spokenText("و ترى الحياة معركة فلا تتراجع فى"), "و تَرَى الحياة معركة فَلا تتراجع في");
    EXPECT_EQ(vowelledWords().size(), kHeardWrong.size());
}

// The table holds only words the program says, and its forms add vowels and change a hamza's
// seat, nothing else: the word stays the word.
TEST(SpokenForms, VowelledWordsAreTheProgramsAndKeepTheirLetters) {
    const std::vector<std::string> texts = programTexts();
    const auto lettersOf = [](std::string_view word) {
        std::u32string letters;
        for (const char32_t point : codePointsOf(word)) {
            const bool mark = point >= 0x064B && point <= 0x0652;
            const bool hamzaSeat = point == U'أ' || point == U'إ';
            if (!mark) {
                letters.push_back(hamzaSeat ? U'ا' : point);
            }
        }
        return letters;
    };
    for (const VowelledWord& word : vowelledWords()) {
        const bool said = std::any_of(texts.begin(), texts.end(), [&word](const std::string& text) {
            const std::string spoken = spokenText(text);
            return spoken.find(word.said) != std::string::npos;
        });
        EXPECT_TRUE(said) << word.shown << " is in no text of the program";
        EXPECT_EQ(lettersOf(word.said), lettersOf(word.shown)) << word.shown;
        EXPECT_NE(word.said, word.shown);
    }
}

}  // namespace
}  // namespace qelvaran
