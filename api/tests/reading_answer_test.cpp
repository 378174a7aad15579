// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "api/reading_answer.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/json_answer.h"
#include "api/qelvaran.h"
#include "texts/entry_words.h"
#include "texts/front_words.h"
#include "texts/reading_text.h"

namespace qelvaran {
namespace {

// The views point at the captions in kShownSlots, not into the answer, so they may outlive it.
std::vector<std::string_view> captionsOf(const ReadingAnswer& answer) {
    std::vector<std::string_view> captions;
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        captions.push_back(paragraph.caption);
    }
    return captions;
}

// Copies the texts, so it can be given a temporary answer, as the Hijri test does.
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

// The C calls with each text given whole, U+0000 included, by its length.
std::string answerOf(std::string_view day, std::string_view month, std::string_view year,
                     int hijri) {
    return qelvaran_answer(day.data(), day.size(), month.data(), month.size(), year.data(),
                           year.size(), hijri);
}

std::string pieceOf(std::string_view piece, int box) {
    return qelvaran_judge_piece(piece.data(), piece.size(), box);
}

std::string keyOf(std::string_view typed, int box, int length, int selection, int caretAtEnd,
                  int nextIsEmpty) {
    return qelvaran_judge_key(typed.data(), typed.size(), box, length, selection, caretAtEnd,
                              nextIsEmpty);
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
    // The digits of 15/1/1997 add up to 33, and 3 + 3 is 6; 1 + 5 is 6 as well. The second
    // paragraph keeps its text and the last gives way.
    EXPECT_TRUE(answer.paragraphs[3].text.empty());
    EXPECT_TRUE(answer.paragraphs[3].spoken.empty());
    // Three line breaks in a row would mean the blank paragraph had left its separator behind.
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
    // Asserted, not expected, because the lines below index both faults. The day 40 and the year
    // 2020 are reported together, and the month 4 is not.
    ASSERT_EQ(answer.faults.size(), 2U);
    EXPECT_EQ(answer.faults[0].field, DateField::Day);
    EXPECT_EQ(answer.faults[1].field, DateField::Year);
    EXPECT_EQ(answer.faults[0].reason.rfind("اكتب", 0), 0U);
    EXPECT_FALSE(answer.faults[0].spoken.empty());
    EXPECT_TRUE(answer.copyText.empty());
    // A bad day leaves all paragraphs blank, unlike the bad month in the next test.
    EXPECT_EQ(paragraphsShown(answer), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(ReadingAnswer, ABadMonthShowsTheErrorDisplayAsTheLastParagraph) {
    const ReadingAnswer answer = answerReading({"15", "13", "1990"}, Calendar::Gregorian);
    EXPECT_FALSE(answer.read);
    ASSERT_FALSE(answer.faults.empty());
    EXPECT_EQ(answer.faults[0].field, DateField::Month);
    // The date is refused and yet this paragraph has a text: answerReading fills the paragraphs
    // before it looks at whether the date was read.
    EXPECT_FALSE(answer.paragraphs[3].text.empty());
    EXPECT_NE(answer.paragraphs[3].spoken, answer.paragraphs[3].text);  // said with its vowels
    EXPECT_TRUE(answer.copyText.empty());
}

TEST(ReadingAnswer, ABoxThatHoldsNoDigitsIsRefused) {
    // The point is not dropped to make 15: the box is refused, and it alone, since month and year
    // are in order.
    const ReadingAnswer answer = answerReading({"1.5", "6", "1990"}, Calendar::Gregorian);
    EXPECT_FALSE(answer.read);
    ASSERT_EQ(answer.faults.size(), 1U);
    EXPECT_EQ(answer.faults[0].field, DateField::Day);
    EXPECT_EQ(answer.faults[0].reason, kDigitsOnlyMessage);
}

TEST(CApi, AnswersInJson) {
    EXPECT_EQ(qelvaran_api_version(), kAnswerVersion);
    const std::string answer = answerOf("\u200F15", "6", "1990", 0);
    EXPECT_EQ(answer.rfind(R"({"version":2,"read":true,"calendar":"gregorian","paragraphs":[)", 0),
              0U);
    EXPECT_NE(answer.find(R"("caption":"صفات البرج")"), std::string::npos);
    // The copy's blank lines are escaped; no raw line break breaks the JSON.
    EXPECT_NE(answer.find(R"(1990\n\n)"), std::string::npos);
    EXPECT_EQ(answer.find('\n'), std::string::npos);
    EXPECT_NE(answer.find(R"("faults":[],"hijriLine":"","hijriLineSpoken":"","copyText":")"),
              std::string::npos);

    const std::string refused = qelvaran_answer("31", 2, "4", 1, nullptr, 0, 1);
    EXPECT_NE(refused.find(R"("read":false,"calendar":"hijri")"), std::string::npos);
    EXPECT_NE(refused.find(R"("faults":[{"box":"day","reason":"اكتب)"), std::string::npos);
    EXPECT_NE(refused.find(R"({"box":"year","reason":)"), std::string::npos);
}

TEST(CApi, APieceIsKeptHandedOnOrRefused) {
    EXPECT_EQ(std::string(pieceOf(" \u200F199012 ", 2)), R"({"kind":"digits","text":"1990"})");
    // Each box keeps as many digits as it holds: two for the day and the month.
    EXPECT_EQ(pieceOf("123", 0), R"({"kind":"digits","text":"12"})");
    EXPECT_EQ(pieceOf("0612", 1), R"({"kind":"digits","text":"06"})");
    EXPECT_EQ(std::string(pieceOf("21 ذو القعدة 1410 هـ", 0)),
              R"({"kind":"date","day":"21","month":"11","year":"1410","calendar":"hijri"})");
    EXPECT_EQ(std::string(pieceOf("15/6/1990", 1)),
              R"({"kind":"date","day":"15","month":"6","year":"1990","calendar":""})");
    EXPECT_EQ(std::string(pieceOf("15", 3)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(pieceOf("15", -1)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(pieceOf("a\"b", 0)),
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
    EXPECT_EQ(std::string(keyOf(key.typed, key.box, key.length, key.selection, key.caretAtEnd,
                                key.nextIsEmpty)),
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

using namespace std::string_view_literals;

// Every character that a JSON string cannot hold as it is gets its escape: the line break its
// short one, every other control character its code in four hexadecimal digits.
TEST(Json, EveryControlCharacterIsEscaped) {
    for (int code = 0; code < 0x20; ++code) {
        std::string expected(16, '\0');
        expected.resize(static_cast<std::size_t>(
            std::snprintf(expected.data(), expected.size(), R"("\u%04x")", code)));
        if (code == '\n') {
            expected = R"("\n")";
        }
        std::string written;
        json::appendString(written, std::string(1, static_cast<char>(code)));
        EXPECT_EQ(written, expected) << "code " << code;
    }
    std::string quoted;
    json::appendString(quoted, "a\"b\\c");
    EXPECT_EQ(quoted, R"("a\"b\\c")");
}

// The texts of the tests below, spelt once: «1», then U+0000 or U+FFFD, then «5»; and
// «15/6/1990 5» with its slashes as U+FFFD twice, or as the overlong «/» that is two bytes.
const std::string kNulInside(
    "1\0"
    "5",
    3);
const std::string kReplacementInside =
    "1\uFFFD"
    "5";
const std::string kReplacedSlashes =
    "15\uFFFD\uFFFD"
    "6\uFFFD\uFFFD"
    "1990 5";
const std::string kOverlongSlashes =
    "15\xC0\xAF"
    "6\xC0\xAF"
    "1990 5";

// A text reaches the engine whole, as the window's box hands it over: a U+0000 inside it is a
// character like any other, never the text's end.
TEST(CApi, ATextIsReadWholeU0000Included) {
    const std::string refusedDay = answerOf(kNulInside, "6", "1990", 0);
    EXPECT_NE(refusedDay.find(R"("read":false)"), std::string::npos) << refusedDay;
    EXPECT_NE(refusedDay.find(R"("faults":[{"box":"day")"), std::string::npos) << refusedDay;
    EXPECT_EQ(refusedDay, answerOf(kReplacementInside, "6", "1990", 0));
    EXPECT_EQ(pieceOf(kNulInside, 0), pieceOf(kReplacementInside, 0));
    EXPECT_NE(pieceOf(kNulInside, 0), R"({"kind":"digits","text":"1"})");
    EXPECT_EQ(keyOf(std::string(1, '\0'), 0, 0, 0, 1, 1), keyOf("a", 0, 0, 0, 1, 1));
}

// A byte sequence that is not well-formed UTF-8 reads as U+FFFD, never as the digit or
// separator it would spell if it were: «15» written overlong in two, three and four bytes, and
// a digit followed by an encoded surrogate or a value past U+10FFFF.
TEST(CApi, IllFormedUtf8IsNoDigit) {
    for (const std::string_view illFormed :
         {"\xC0\xB1\xC0\xB5"sv, "\xE0\x80\xB1\xE0\x80\xB5"sv, "\xF0\x80\x80\xB1\xF0\x80\x80\xB5"sv,
          "1\xED\xA0\x80"sv, "1\xF4\x90\x80\x80"sv}) {
        const std::string piece = pieceOf(illFormed, 0);
        EXPECT_EQ(piece.rfind(R"({"kind":"none")", 0), 0U) << piece;
        EXPECT_NE(answerOf(illFormed, "6", "1990", 0).find(R"("read":false)"), std::string::npos);
    }
    EXPECT_EQ(keyOf("\xE0\x80\xB1", 0, 0, 0, 1, 1), keyOf("a", 0, 0, 0, 1, 1));
    EXPECT_EQ(keyOf("\xC0\xAF", 0, 2, 0, 1, 1), keyOf("a", 0, 2, 0, 1, 1));
}

// An overlong «/» joins no date: it is two unknown characters, as U+FFFD twice is, and a
// fourth number then leaves the text without one.
TEST(CApi, AnOverlongSlashJoinsNoDate) {
    EXPECT_EQ(pieceOf("15/6/1990 5", 0).rfind(R"({"kind":"date")", 0), 0U);
    EXPECT_EQ(pieceOf(kOverlongSlashes, 0), pieceOf(kReplacedSlashes, 0));
    EXPECT_EQ(pieceOf(kOverlongSlashes, 0).rfind(R"({"kind":"none")", 0), 0U);
}

TEST(CApi, ANullTextIsEmpty) {
    EXPECT_EQ(std::string(qelvaran_answer(nullptr, 5, nullptr, 0, nullptr, 3, 0)),
              answerOf("", "", "", 0));
    EXPECT_EQ(std::string(qelvaran_judge_piece(nullptr, 4, 0)), pieceOf("", 0));
}

TEST(CApi, AKeyForNoBoxIsAnError) {
    EXPECT_EQ(std::string(keyOf("1", 3, 0, 0, 1, 1)), R"({"error":"no such box"})");
    EXPECT_EQ(std::string(keyOf("1", 0, -1, 0, 1, 1)), R"({"error":"no such box"})");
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
