// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "api/reading_answer.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/qelvaran.h"
#include "texts/entry_words.h"
#include "texts/front_words.h"
#include "texts/reading_text.h"

namespace qelvaran {
namespace {

std::vector<std::string_view> captionsOf(const ReadingAnswer& answer) {
    std::vector<std::string_view> captions;
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        captions.push_back(paragraph.caption);
    }
    return captions;
}

std::vector<std::string> textsOf(const ReadingAnswer& answer) {
    std::vector<std::string> texts;
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        texts.push_back(paragraph.text);
    }
    return texts;
}

// How many paragraphs have a text, and how many have a spoken form.
std::pair<std::size_t, std::size_t> paragraphsShown(const ReadingAnswer& answer) {
    std::pair<std::size_t, std::size_t> shown{0, 0};
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        shown.first += paragraph.text.empty() ? 0 : 1;
        shown.second += paragraph.spoken.empty() ? 0 : 1;
    }
    return shown;
}

TEST(ReadingAnswer, AGregorianDateGivesFourParagraphsUnderTheirCaptions) {
    const ReadingAnswer answer = answerReading({"15", "6", "1990"}, Calendar::Gregorian);
    ASSERT_TRUE(answer.read);
    EXPECT_TRUE(answer.faults.empty());
    EXPECT_EQ(captionsOf(answer),
              (std::vector<std::string_view>{kShownSlots[0].caption, kShownSlots[1].caption,
                                             kShownSlots[2].caption, kShownSlots[3].caption}));
    EXPECT_EQ(paragraphsShown(answer), (std::pair<std::size_t, std::size_t>{4, 4}));
    // 15/6/1990: Gemini, a Friday.
    EXPECT_NE(answer.paragraphs[0].text.find("الجوزاء"), std::string::npos);
    EXPECT_NE(answer.paragraphs[2].text.find("الجمعة"), std::string::npos);
    EXPECT_TRUE(answer.hijriLine.empty());
}

TEST(ReadingAnswer, TheCopyIsTheDateThenTheParagraphs) {
    const ReadingAnswer answer = answerReading({"15", "6", "1990"}, Calendar::Gregorian);
    std::string expected = "تاريخ الميلاد : 15/6/1990";
    for (const std::string& text : textsOf(answer)) {
        expected += "\n\n" + text;
    }
    EXPECT_EQ(answer.copyText, expected);
}

TEST(ReadingAnswer, AParagraphThatRepeatsIsLeftBlankAndOutOfTheCopy) {
    // 15/1/1997: the whole date's number and the day's are both 6.
    const ReadingAnswer answer = answerReading({"15", "1", "1997"}, Calendar::Gregorian);
    ASSERT_TRUE(answer.read);
    EXPECT_FALSE(answer.paragraphs[1].text.empty());
    EXPECT_TRUE(answer.paragraphs[3].text.empty());
    EXPECT_TRUE(answer.paragraphs[3].spoken.empty());
    EXPECT_EQ(answer.copyText.find("\n\n\n"), std::string::npos);
}

TEST(ReadingAnswer, AHijriDateIsToldAsItsGregorianDay) {
    const ReadingAnswer answer = answerReading({"21", "11", "1410"}, Calendar::Hijri);
    ASSERT_TRUE(answer.read);
    EXPECT_EQ(answer.hijriLine, "21/11/1410 هـ ، يوافق 15/6/1990 م");
    EXPECT_EQ(answer.hijriLineSpoken,
              "يوم 21 من ذي القعدة سنة 1410 هجري ، يُوافِق يوم 15 من الشهر 6 سنة 1990 ميلادي");
    EXPECT_EQ(answer.copyText.rfind("تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م\n\n", 0),
              0U);
    EXPECT_EQ(textsOf(answer), textsOf(answerReading({"15", "6", "1990"}, Calendar::Gregorian)));
}

TEST(ReadingAnswer, ARefusalSaysWhatToTypeForEachBoxAtFault) {
    const ReadingAnswer answer = answerReading({"40", "4", "2020"}, Calendar::Gregorian);
    EXPECT_FALSE(answer.read);
    ASSERT_EQ(answer.faults.size(), 2U);
    EXPECT_EQ(answer.faults[0].field, DateField::Day);
    EXPECT_EQ(answer.faults[1].field, DateField::Year);
    EXPECT_EQ(answer.faults[0].reason.rfind("اكتب", 0), 0U);
    EXPECT_FALSE(answer.faults[0].spoken.empty());
    EXPECT_TRUE(answer.copyText.empty());
    EXPECT_EQ(paragraphsShown(answer), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(ReadingAnswer, ABadMonthShowsTheErrorDisplayAsTheLastParagraph) {
    const ReadingAnswer answer = answerReading({"15", "13", "1990"}, Calendar::Gregorian);
    EXPECT_FALSE(answer.read);
    ASSERT_FALSE(answer.faults.empty());
    EXPECT_EQ(answer.faults[0].field, DateField::Month);
    EXPECT_FALSE(answer.paragraphs[3].text.empty());
    EXPECT_NE(answer.paragraphs[3].spoken, answer.paragraphs[3].text);  // said with its vowels
    EXPECT_TRUE(answer.copyText.empty());
}

TEST(ReadingAnswer, ABoxThatHoldsNoDigitsIsRefused) {
    const ReadingAnswer answer = answerReading({"1.5", "6", "1990"}, Calendar::Gregorian);
    EXPECT_FALSE(answer.read);
    ASSERT_EQ(answer.faults.size(), 1U);
    EXPECT_EQ(answer.faults[0].field, DateField::Day);
    EXPECT_EQ(answer.faults[0].reason, kDigitsOnlyMessage);
}

TEST(CApi, AnswersInJson) {
    EXPECT_EQ(qelvaran_api_version(), kAnswerVersion);
    const std::string answer = qelvaran_answer("\u200F15", "6", "1990", 0);
    EXPECT_EQ(answer.rfind(R"({"version":1,"read":true,"calendar":"gregorian","paragraphs":[)", 0),
              0U);
    EXPECT_NE(answer.find(R"("caption":"صفات البرج")"), std::string::npos);
    // The copy's blank lines are escaped; no raw line break breaks the JSON.
    EXPECT_NE(answer.find(R"(1990\n\n)"), std::string::npos);
    EXPECT_EQ(answer.find('\n'), std::string::npos);
    EXPECT_NE(answer.find(R"("faults":[],"hijriLine":"","hijriLineSpoken":"","copyText":")"),
              std::string::npos);

    const std::string refused = qelvaran_answer("31", "4", nullptr, 1);
    EXPECT_NE(refused.find(R"("read":false,"calendar":"hijri")"), std::string::npos);
    EXPECT_NE(refused.find(R"("faults":[{"box":"day","reason":"اكتب)"), std::string::npos);
    EXPECT_NE(refused.find(R"({"box":"year","reason":)"), std::string::npos);
}

TEST(CApi, APieceIsKeptHandedOnOrRefused) {
    EXPECT_EQ(std::string(qelvaran_judge_piece(" \u200F199012 ", 2)),
              R"({"kind":"digits","text":"1990"})");
    EXPECT_EQ(std::string(qelvaran_judge_piece("21 ذو القعدة 1410 هـ", 0)),
              R"({"kind":"date","day":"21","month":"11","year":"1410","calendar":"hijri"})");
    EXPECT_EQ(std::string(qelvaran_judge_piece("15/6/1990", 1)),
              R"({"kind":"date","day":"15","month":"6","year":"1990","calendar":""})");
    EXPECT_EQ(std::string(qelvaran_judge_piece("15", 3)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(qelvaran_judge_piece("15", -1)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(qelvaran_judge_piece("a\"b", 0)),
              std::string(R"({"kind":"none","reason":")") + std::string(kNoDateMessage) + "\"}");
}

struct KeyCase {
    const char* name;
    const char* typed;
    int box;
    int length;
    int selection;
    int caretAtEnd;
    int nextIsEmpty;
    std::string_view outcome;
    std::string_view reason;
};

// The box's rules as a page hands a key over; the reasons are the window's.
// clang-format off
const std::array<KeyCase, 8> kKeyCases{{
    {"a digit into an empty box",           "1",  0, 0, 0, 1, 1, "take",         ""},
    {"an Arabic-Indic digit",               "٥",  1, 1, 0, 1, 1, "take",         ""},
    {"a letter",                            "a",  0, 0, 0, 1, 1, "notADigit",    kDigitsOnlyMessage},
    {"a separator after the day",           "/",  0, 2, 0, 1, 1, "moveOn",       ""},
    {"a digit past a full day",             "6",  0, 2, 0, 1, 1, "goOnIntoNext", ""},
    {"a digit past a full day, month held", "6",  0, 2, 0, 1, 0, "full",         kFullBoxMoveOnMessage},
    {"a digit over a selection",            "6",  1, 2, 1, 1, 0, "take",         ""},
    {"a digit past a full year",            "1",  2, 4, 0, 1, 1, "full",         kFullBoxMessage},
}};
// clang-format on

class CApiKey : public testing::TestWithParam<KeyCase> {};

TEST_P(CApiKey, AKeyIsJudgedAsTheWindowsBoxJudgesIt) {
    const KeyCase& key = GetParam();
    EXPECT_EQ(std::string(qelvaran_judge_key(key.typed, key.box, key.length, key.selection,
                                             key.caretAtEnd, key.nextIsEmpty)),
              std::string(R"({"outcome":")") + std::string(key.outcome) + R"(","reason":")" +
                  std::string(key.reason) + "\"}");
}

INSTANTIATE_TEST_SUITE_P(Keys, CApiKey, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& key) {
                             std::string name;
                             for (const char c : std::string_view(key.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

TEST(CApi, AKeyForNoBoxIsAnError) {
    EXPECT_EQ(std::string(qelvaran_judge_key("1", 3, 0, 0, 1, 1)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(qelvaran_judge_key("1", 0, -1, 0, 1, 1)), R"({"error":"no such box"})");
}

// Fields of the words' JSON as the window has them: a name, then its text.
const std::array<std::pair<std::string_view, std::string_view>, 8> kWordFields{{
    {"read", kReadCaption},
    {"reset", kResetCaption},
    {"introduction", kIntroductionMessage},
    {"method", kMethodCaption},
    {"method", kMethodMessage},
    {"copy", kCopyCaption},
    // The editor's message holds a backslash, which the JSON escapes.
    {"editor", R"(مهندس \\ Dervallo .)"},
    // The ear hears the final ya dotted, and the design's «أعطاء» as «إعطاء».
    {"introduction",
     "  يقوم هذا البرنامج بِإعطاء صفات المستخدم على أساس تاريخ ميلاده لذا يجب "
     "إعطاء تاريخ الميلاد الحقيقي أي الذي تمت فيه الولادة و ليس التاريخ الذي تم "
     "التسجيل فيه و إلا فإنك لن تحصل على أي بيانات صحيحة"},
}};

TEST(CApi, TheWordsAreTheWindows) {
    const std::string words = qelvaran_words();
    for (const auto& [name, text] : kWordFields) {
        std::string field = "\"";
        field.append(name).append("\":\"").append(text).append("\"");
        EXPECT_NE(words.find(field), std::string::npos) << name;
    }
}

TEST(CApi, TheWordsNameTheBoxesRightToLeft) {
    const std::string words = qelvaran_words();
    const std::size_t day = words.find(R"({"box":"day","name":"اليوم","caption":"يوم الميلاد")");
    const std::size_t month = words.find(R"({"box":"month")");
    const std::size_t year = words.find(R"({"box":"year")");
    ASSERT_NE(day, std::string::npos);
    EXPECT_LT(day, month);
    EXPECT_LT(month, year);
    EXPECT_NE(words.find(R"("hijriForm":"من 1317 إلى 1432 ، بأربعة أرقام","limit":4})"),
              std::string::npos);
}

}  // namespace
}  // namespace qelvaran
