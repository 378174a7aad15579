// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading.h"
#include "core/tables.h"
#include "texts/expansion.h"

namespace qelvaran {
namespace {

// Checks the paragraphs a reading shows, first one at a time, then as a set, then as they meet on
// a screen. A table of expectations drives two parameterised tests, one for a paragraph's shape
// and one for its spelling, each run once per row. The tests after them work from the lookup
// tables: keys, order and planet sentences. The last two run the reading engine over the valid
// dates from 1900 to 2010, keep the distinct screens in one shared set, and search each screen for
// wording that comes back too often.
enum class Kind { Sign, Weekday, Number };

// What one paragraph must look like. The key and the opening are spelled separately because they
// can differ: Monday is looked up as «الاتنين» but its paragraph says «الأثنين», and Wednesday's
// key «الاربعاء» lacks the hamza of its text.
struct Row {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    Kind kind;
    const char* key;
    const char* opening;  // after the leading spaces
    std::size_t leadingSpaces;
    std::size_t trailingSpaces;  // weekdays only; the others end with " ."
    // In code points, not bytes, and matched within five per cent, so small edits of wording pass:
    // for 306 the test accepts 291 to 321.
    std::size_t length;
    std::vector<std::string> facts;  // must appear in this order after the opening

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure.
    friend void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
};

// Six friendly signs joined as the paragraphs list them.
std::string signList(const std::vector<const char*>& keys, bool brackets) {
    std::string list;
    for (const char* key : keys) {
        // The separator goes before every key but the first, so none is left at the end: two keys
        // give «القوس ، الحمل». The key is made a std::string because two C strings cannot be
        // joined with +.
        list += (list.empty() ? "" : " ، ") + std::string(key);
    }
    return brackets ? "[" + list + "]" : list;
}

// These lists are facts to be found as one exact piece of text, so the order of the signs, the
// spaces around the commas and the brackets all count. Fire and air signs share the same six
// friends, but each paragraph lists them in its own order.
const std::string kFireFriends =
    signList({"الميزان", "الدلو", "الجوزاء", "الأسد", "القوس", "الحمل"}, true);
const std::string kEarthFriends =
    signList({"العقرب", "الحوت", "السرطان", "الجدى", "العذراء", "الثور"}, true);
const std::string kAirFriends =
    signList({"القوس", "الحمل", "الأسد", "الدلو", "الميزان", "الجوزاء"}, true);
const std::string kScorpioFriends =
    signList({"العذراء", "الثور", "الجدى", "العقرب", "السرطان", "الحوت"}, true);

// The table is built on the first call and kept for the whole run. A new paragraph needs a row
// here, or the two parameterised tests will not look at it.
const std::vector<Row>& rows() {
    // clang-format off
    static const std::vector<Row> table{
        {"Aries", Kind::Sign, "الحمل", "أنت من برج الحمل النارى", 6, 0, 306, {"الأحمر", kFireFriends, "المريخ"}},
        {"Taurus", Kind::Sign, "الثور", "أنت من برج الثور الترابى", 6, 0, 339, {"العناد", "المحافظين", signList({"العقرب", "الحوت", "السرطان", "الجدى", "العذراء", "الثور"}, false)}},
        {"Gemini", Kind::Sign, "الجوزاء", "أنت من برج الجوزاء الهوائى", 6, 0, 349, {"العبقرية", "الفضى", kAirFriends, "عطارد"}},
        {"Cancer", Kind::Sign, "السرطان", "أنت من برج السرطان المائى", 6, 0, 330, {"عاطفى", "الشك", signList({"الجدى", "الثور", "العذراء", "الحوت", "العقرب", "السرطان"}, false), "الزهرة"}},
        {"Leo", Kind::Sign, "الأسد", "أنت من برج الأسد النارى", 6, 0, 311, {"قائد", "الذهبى", kFireFriends, "الشمس"}},
        {"Virgo", Kind::Sign, "العذراء", "أنت من برج العذراء الترابى", 6, 0, 319, {"ذكى", "المفاجآت", kEarthFriends, "عطارد"}},
        {"Libra", Kind::Sign, "الميزان", "أنت من برج الميزان الهوائى", 6, 0, 329, {"مرح", "انتقادك", signList({"القوس", "الحمل", "الأسد", "الدلو", "الميزان", "الجوزاء"}, false), "القمر"}},
        {"Scorpio", Kind::Sign, "العقرب", "أنت من برج العقرب المائى", 6, 0, 324, {"العظماء", "الأحمر و الأسود", kScorpioFriends}},
        {"Sagittarius", Kind::Sign, "القوس", "أنت من برج القوس النارى", 6, 0, 337, {"سعيد", "الأزرق", kFireFriends, "المشترى"}},
        {"Capricorn", Kind::Sign, "الجدى", "أنت من برج الجدى الترابى", 6, 0, 337, {"مكانة اجتماعية", "التقاليد", "النصيحة", kEarthFriends}},
        {"Aquarius", Kind::Sign, "الدلو", "أنت من برج الدلو الهوائى", 6, 0, 345, {"متقلب", "الكذب", "الأزرق", kAirFriends, "الزهرة"}},
        {"Pisces", Kind::Sign, "الحوت", "أنت من برج الحوت المائى", 6, 0, 346, {"أنت عاطفى ؛ رقيق ؛ رومانسى", "الممثلين", "الأزرق", signList({"العذراء", "الثور", "الجدى", "العقرب", "السرطان", "الحوت"}, false), "نبتون"}},
        {"Sunday", Kind::Weekday, "الأحد", "أنت من مواليد يوم الأحد", 6, 2, 253, {"الثلاثاء", "السبت", "الخميس"}},
        {"Monday", Kind::Weekday, "الاتنين", "أنت من مواليد يوم الأثنين", 6, 1, 264, {"الأربعاء", "السبت", "التجارة"}},
        {"Tuesday", Kind::Weekday, "الثلاثاء", "أنت من مواليد يوم الثلاثاء", 6, 1, 257, {"الجمعة", "الخميس", "الحكومى"}},
        {"Wednesday", Kind::Weekday, "الاربعاء", "أنت من مواليد يوم الأربعاء", 6, 3, 296, {"منافسوك ولدوا مثلك يوم الأربعاء", "السبت", "الإعلام و الجيش"}},
        {"Thursday", Kind::Weekday, "الخميس", "أنت من مواليد يوم الخميس", 6, 1, 260, {"الحسد", "الأحد", "الاثنين", "الثلاثاء", "التجارة"}},
        {"Friday", Kind::Weekday, "الجمعة", "أنت من مواليد يوم الجمعة", 6, 3, 263, {"كريم", "الثلاثاء", "السبت", "الأحد", "التجارة"}},
        {"Saturday", Kind::Weekday, "السبت", "أنت من مواليد يوم السبت", 6, 1, 238, {"شجاع", "الأربعاء", "الجمعة"}},
        {"One", Kind::Number, "1", "أنت إنسان قيادى", 6, 0, 301, {"الأوامر", "الكذب"}},
        {"Two", Kind::Number, "2", "أنت إنسان عاطفى و رومانسى", 6, 0, 282, {"الجمال", "بأمك"}},
        {"Three", Kind::Number, "3", "أنت إنسان متفائل", 6, 0, 254, {"الحظ", "تنجح"}},
        {"Four", Kind::Number, "4", "أنت إنسان حيوى و منطلق", 6, 0, 323, {"السفر", "الأحلام"}},
        {"Five", Kind::Number, "5", "أنت إنسان مفكر", 6, 0, 271, {"نائم", "العناد"}},
        {"Six", Kind::Number, "6", "أنت إنسان صاحب حاسة سادسة قوية", 7, 0, 299, {"مغادرة", "فنان", "التردد"}},
        {"Seven", Kind::Number, "7", "أنت إنسان روحانى", 7, 0, 345, {"اختراع", "الخيال"}},
        {"Eight", Kind::Number, "8", "أنت إنسان جدير بتحمل المسئوليات", 7, 0, 329, {"الصبر", "الحظ", "نجاحا"}},
        {"Nine", Kind::Number, "9", "أنت إنسان طيب و رحيم", 6, 0, 295, {"المحتاجين", "القطط", "شجاع", "المظلومين", "الطب"}},
    };
    // clang-format on
    return table;
}

// Through the lookup of the row's own kind.
std::string_view paragraphOfRow(const Row& row) {
    // The row's kind picks the lookup, so a key filed in the wrong table comes back empty and
    // fails the row.
    switch (row.kind) {
        case Kind::Sign:
            return signParagraph(row.key);
        case Kind::Weekday:
            return weekdayParagraph(row.key);
        case Kind::Number:
            return numberParagraph(row.key);
    }
    // Reached only by a value outside the enumeration; the empty result then fails the first
    // assertion of the shape test.
    return {};
}

// Counts the bytes that begin a UTF-8 character. «أنت» is six bytes, of which three are
// continuation bytes, so it counts as 3.
std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;  // not a continuation byte
        }
    }
    return count;
}

// Counts occurrences that do not overlap, by bytes and without regard to word borders. The part
// must not be empty: the search would then find the same position for ever.
std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size())) {
        ++count;
    }
    return count;
}

class CatalogueTest : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueTest, ParagraphHasItsShape) {
    const Row& row = GetParam();
    const std::string_view text = paragraphOfRow(row);
    // Fatal, because the steps below index into the text and need at least one character.
    ASSERT_FALSE(text.empty());
    // The general lookup must agree with the one for the row's kind, so no other table may answer
    // for this key first.
    EXPECT_EQ(paragraphOf(row.key), text);

    // Opening, after exactly the leading spaces.
    EXPECT_EQ(text.find_first_not_of(' '), row.leadingSpaces);
    // Compared as bytes, so the opening must match letter for letter, hamzas and undotted final ya
    // included.
    EXPECT_TRUE(text.substr(row.leadingSpaces).starts_with(row.opening)) << text;

    // Ending.
    if (row.kind == Kind::Weekday) {
        // A weekday paragraph ends in blanks and has no closing full stop. With 10 bytes and the
        // last visible one at index 7, 10 - 1 - 7 gives 2 trailing spaces.
        const std::size_t last = text.find_last_not_of(' ');
        EXPECT_EQ(text.size() - 1 - last, row.trailingSpaces);
        EXPECT_NE(text[last], '.');
    } else {
        // This also rules out trailing blanks, which is why the other kinds need no count of them.
        EXPECT_TRUE(text.ends_with(" .")) << text;
    }

    // Length in code points, spaces included.
    const auto length = static_cast<double>(codePoints(text));
    // 238 and 349 are the shortest and longest lengths in the table, Saturday's and Gemini's. They
    // bind more tightly than the percentage at the ends: Saturday may grow to 249 but may not
    // shrink at all.
    EXPECT_GE(length, 238);
    EXPECT_LE(length, 349);
    EXPECT_GE(length, 0.95 * static_cast<double>(row.length));
    EXPECT_LE(length, 1.05 * static_cast<double>(row.length));

    // The facts of the row, in order.
    std::size_t from = row.leadingSpaces + std::string_view(row.opening).size();
    // Each search starts where the previous fact ended, so the facts must come in order and cannot
    // overlap. A word that also stands in the opening does not count, since the first search
    // starts after it. A missing fact ends the test for this row, as there would be no position to
    // go on from.
    for (const std::string& fact : row.facts) {
        const std::size_t at = text.find(fact, from);
        ASSERT_NE(at, std::string_view::npos) << "missing or out of order: " << fact;
        from = at + fact.size();
    }
}

TEST_P(CatalogueTest, ParagraphFollowsTheSpellingAndPunctuation) {
    const Row& row = GetParam();
    const std::string text(paragraphOfRow(row));

    // Full stops and Arabic commas stand between spaces, but for the final full stop.
    for (const std::string_view mark : {".", "،", "؛"}) {
        // Moving on by one byte is enough even for the two-byte Arabic marks: in UTF-8 a
        // character's first byte never occurs inside another character, so a match cannot start in
        // the middle of one.
        for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + 1)) {
            EXPECT_EQ(text[pos - 1], ' ') << mark << " at " << pos;
            const std::size_t after = pos + mark.size();
            // The end of the text is tested first, so the final full stop passes without a look at
            // the byte after it.
            EXPECT_TRUE(after == text.size() || text[after] == ' ') << mark << " at " << pos;
        }
    }
    // Only Pisces separates its first traits by semicolons.
    EXPECT_EQ(countOf(text, "؛"), std::string_view(row.name) == "Pisces" ? 2U : 0U);
    // Square brackets only around a list of friendly signs.
    EXPECT_EQ(countOf(text, "["), countOf(text, "]"));
    // Together with the equal counts above, a paragraph has either no brackets or a single pair.
    EXPECT_LE(countOf(text, "["), 1U);

    // A word-final yeh is written as alef maksura.
    const std::string yeh = "ي";
    // A yeh inside a word is left alone; one followed by a blank, a closing bracket or the end of
    // the text fails. So «فى» passes and «في» does not. The other marks need no test here, since
    // they must have a space before them.
    for (auto pos = text.find(yeh); pos != std::string::npos; pos = text.find(yeh, pos + 1)) {
        const std::size_t after = pos + yeh.size();
        EXPECT_FALSE(after == text.size() || text[after] == ' ' || text[after] == ']')
            << "word-final yeh at " << pos;
    }
    // Second person singular: "you" opens the paragraph.
    EXPECT_GE(countOf(text, "أنت"), 1U);
}

// Names each test after its row, as in AllParagraphs/CatalogueTest.ParagraphHasItsShape/Aries, so
// that a single paragraph can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(AllParagraphs, CatalogueTest, ::testing::ValuesIn(rows()),
                         [](const auto& test) { return std::string(test.param.name); });

// The keys are taken from the tables of the core, not from the paragraphs, so a spelling that
// differs between the two sides shows up as a key without a paragraph.
std::vector<std::string_view> everyKey() {
    std::vector<std::string_view> keys;
    keys.reserve(kSignTable.size() + kWeekdayTable.size() + kDigitKeys.size());
    for (const SignRange& row : kSignTable) {
        keys.push_back(row.key);
    }
    for (const WeekdayRange& row : kWeekdayTable) {
        keys.push_back(row.key);
    }
    keys.insert(keys.end(), kDigitKeys.begin(), kDigitKeys.end());
    return keys;
}

// Joins the two sides: 12 signs, 7 weekdays and 9 numbers make the 28 keys.
TEST(Catalogue, EveryKeyOfAReadingFindsExactlyOneParagraph) {
    const auto keys = everyKey();
    ASSERT_EQ(keys.size(), 28U);
    for (const std::string_view key : keys) {
        const std::array texts{signParagraph(key), weekdayParagraph(key), numberParagraph(key)};
        // Zero means a key without a text; two or more mean that a key is claimed by several
        // kinds, so that the general lookup would depend on which table it asks first.
        const auto found = std::count_if(texts.begin(), texts.end(),
                                         [](std::string_view text) { return !text.empty(); });
        EXPECT_EQ(found, 1) << key;
        EXPECT_FALSE(paragraphOf(key).empty()) << key;
    }
    // With a paragraph found for every key, equal totals mean that no paragraph is left over
    // without a key.
    EXPECT_EQ(signParagraphs().size() + weekdayParagraphs().size() + numberParagraphs().size(),
              keys.size());
}

// The search for repeated runs further down files its runs under the paragraph's text. Two equal
// paragraphs would share one entry, and every run in it would look like a repetition.
TEST(Catalogue, ParagraphsAreDistinctAndNoneIsAKey) {
    std::set<std::string_view> paragraphs;
    for (const auto table : {signParagraphs(), weekdayParagraphs(), numberParagraphs()}) {
        for (const Paragraph& row : table) {
            // The set compares characters, not addresses, so a copied text is caught even when it
            // is stored twice. The insertion reports false for it.
            EXPECT_TRUE(paragraphs.insert(row.text).second) << row.key;
        }
    }
    for (const std::string_view key : everyKey()) {
        EXPECT_EQ(paragraphs.count(key), 0U) << key;
    }
    EXPECT_EQ(paragraphs.count(kErrorText), 0U);
}

// The lookup is exact and normalises nothing: a tatweel inside «الحمـل», the hamza spellings that
// the paragraphs use for Monday and Wednesday, and the Arabic-Indic digit «٣» all miss.
TEST(Catalogue, TextsThatAreNoKeyFindNothing) {
    for (const std::string_view text : {"", "0", "10", "الحمـل", "الأثنين", "الأربعاء", "٣"}) {
        EXPECT_TRUE(signParagraph(text).empty()) << text;
        EXPECT_TRUE(weekdayParagraph(text).empty()) << text;
        EXPECT_TRUE(numberParagraph(text).empty()) << text;
        EXPECT_TRUE(paragraphOf(text).empty()) << text;
    }
}

// Comparing whole vectors fixes the number and the spelling of the keys as well as their order.
// The signs start with Pisces and the week with Saturday.
TEST(Catalogue, TablesFollowTheOrderTheLabelsTestKeysIn) {
    const auto keysOf = [](std::span<const Paragraph> table) {
        std::vector<std::string_view> keys;
        for (const Paragraph& row : table) {
            keys.push_back(row.key);
        }
        return keys;
    };
    EXPECT_EQ(
        keysOf(signParagraphs()),
        (std::vector<std::string_view>{"الحوت", "الحمل", "الثور", "الجوزاء", "السرطان", "الأسد",
                                       "العذراء", "الميزان", "العقرب", "القوس", "الجدى", "الدلو"}));
    EXPECT_EQ(keysOf(weekdayParagraphs()),
              (std::vector<std::string_view>{"السبت", "الأحد", "الاتنين", "الثلاثاء", "الاربعاء",
                                             "الخميس", "الجمعة"}));
    EXPECT_EQ(keysOf(numberParagraphs()),
              (std::vector<std::string_view>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Signs ruled by a planet name it in one common closing sentence.
TEST(Catalogue, PlanetSentencesTakeTheCommonForm) {
    // Seven of the twelve signs. Leo and Libra name the sun and the moon among their facts but are
    // not listed, so their paragraphs must do so without the word «كوكبك».
    struct Ruled {
        const char* sign;
        const char* planet;
    };
    // clang-format off
    constexpr std::array<Ruled, 7> ruled{{
        {"الحمل",   "المريخ"},
        {"الجوزاء", "عطارد"},
        {"السرطان", "الزهرة"},
        {"العذراء", "عطارد"},
        {"القوس",   "المشترى"},
        {"الدلو",   "الزهرة"},
        {"الحوت",   "نبتون"},
    }};
    // clang-format on
    std::set<std::string_view> withPlanet;
    for (const Ruled& row : ruled) {
        const std::string_view text = signParagraph(row.sign);
        // The whole ending is compared, including the full stop that closes the sentence before.
        // For Aries the text must end with « . و كوكبك الحاكم هو المريخ .».
        EXPECT_TRUE(text.ends_with(" . و كوكبك الحاكم هو " + std::string(row.planet) + " ."))
            << row.sign;
        withPlanet.insert(row.sign);
    }
    for (const Paragraph& row : signParagraphs()) {
        // The reverse check: a sign that gains a planet sentence must also be added to the list
        // above.
        if (!withPlanet.contains(row.key)) {
            EXPECT_EQ(countOf(row.text, "كوكبك"), 0U) << row.key;
        }
    }
}

using Words = std::array<std::string, 3>;

// The words of a text; words end at blanks and at the marks . ، ؛ [ ].
std::vector<std::string> wordsOf(std::string_view text) {
    std::string plain(text);
    for (const std::string_view mark : {".", "،", "؛", "[", "]"}) {
        for (auto pos = plain.find(mark); pos != std::string::npos; pos = plain.find(mark, pos)) {
            // One blank for each byte of the mark keeps the length unchanged. The mark is gone
            // afterwards, so the search may go on from the same position without finding it again.
            plain.replace(pos, mark.size(), std::string(mark.size(), ' '));
        }
    }
    std::vector<std::string> words;
    for (std::size_t pos = plain.find_first_not_of(' '); pos != std::string::npos;) {
        // The last word has no blank after it; the minimum turns that missing position into the
        // end of the text, and the next search then finds nothing and ends the loop.
        const std::size_t end = std::min(plain.find(' ', pos), plain.size());
        words.push_back(plain.substr(pos, end - pos));
        pos = plain.find_first_not_of(' ', end);
    }
    return words;
}

using Screen = std::array<std::string, 4>;

// Every screen a valid date shows, as the engine and the labels make it: the sign, the
// date's number, the weekday and the day's number.
const std::set<Screen>& everyScreen() {
    // Built once, on first use, because it walks 111 years of 12 months and 31 days, 41,292
    // combinations before the invalid ones are skipped. The set keeps each distinct screen once,
    // however many dates share it.
    static const std::set<Screen> screens = [] {
        OutputSlots slots;
        connectKeyExpansion(slots);
        ReadingState state;
        std::set<Screen> all;
        for (int year = 1900; year <= 2010; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 31; ++day) {
                    if (!isValidBirthDate(day, month, year)) {
                        continue;
                    }
                    // Emptied before each reading, so that a label the reading does not write
                    // cannot keep the text of the date before.
                    for (OutputSlot* slot :
                         {&slots.Label4, &slots.Label6, &slots.Label7, &slots.Label5}) {
                        slot->assign("");
                    }
                    performReading(std::to_string(day), std::to_string(month), std::to_string(year),
                                   slots, state);
                    // The order matters: the day's number goes last, at index 3, the one place
                    // where the test of repeated runs accepts a text that is no paragraph.
                    all.insert({slots.Label4.text(), slots.Label6.text(), slots.Label5.text(),
                                slots.Label7.text()});
                }
            }
        }
        return all;
    }();
    return screens;
}

// No run of three words comes twice on one screen, within a paragraph or across two: the
// openings and the set formulas differ between the kinds of paragraph.
TEST(Catalogue, ScreensRepeatNoThreeWordRun) {
    std::map<std::string_view, std::vector<Words>> runsOf;
    for (const auto table : {signParagraphs(), weekdayParagraphs(), numberParagraphs()}) {
        for (const Paragraph& row : table) {
            const std::vector<std::string> words = wordsOf(row.text);
            // Written as an addition because the size is unsigned: subtracting 3 from a shorter
            // text would wrap round. Five words give the runs starting at 0, 1 and 2.
            for (std::size_t i = 0; i + 3 <= words.size(); ++i) {
                runsOf[row.text].push_back({words[i], words[i + 1], words[i + 2]});
            }
        }
    }
    for (const Screen& screen : everyScreen()) {
        std::map<Words, int> seen;
        for (std::size_t i = 0; i < screen.size(); ++i) {
            // Found by its full text, so a label that shows a bare key or the error text instead
            // of a paragraph is not found either.
            const auto runs = runsOf.find(screen[i]);
            if (runs == runsOf.end()) {
                ASSERT_EQ(i, 3U) << "only the day's paragraph may be left blank";
                continue;
            }
            for (const Words& run : runs->second) {
                // A new entry starts at 0, so the first sight of a run gives 1 and a second gives
                // 2 and fails. The counts start afresh for each screen: different screens may
                // share runs.
                EXPECT_EQ(++seen[run], 1)
                    << run[0] << ' ' << run[1] << ' ' << run[2] << " again on the screen of:\n"
                    << screen[0] << "\n"
                    << screen[1] << "\n"
                    << screen[2];
            }
        }
    }
    // Guards the loop above, which would pass without checking anything if no screens were made.
    EXPECT_GT(everyScreen().size(), 1000U);
}

// Words that tire a reader when they come back on one screen: at most this many times on any
// screen a valid date shows. Each of the four paragraphs opens with «أنت».
TEST(Catalogue, ScreensRepeatNoTiringWord) {
    // The words must follow each other, so an entry of two words, such as «نادرا ما», counts the
    // phrase and not its parts.
    struct Watched {
        std::vector<std::string> words;
        std::size_t most;
    };
    // The limit of 6 for «أنت» leaves two more uses beside the four openings.
    const std::vector<Watched> watched{{{"مهما"}, 1},  {{"نادرا", "ما"}, 1}, {{"تحب"}, 2},
                                       {{"عليك"}, 2},  {{"أنت"}, 6},         {{"حتى"}, 2},
                                       {{"الناس"}, 2}, {{"كثيرا"}, 2},       {{"دائما"}, 2}};
    for (const Watched& each : watched) {
        std::size_t worst = 0;
        const Screen* worstScreen = nullptr;
        for (const Screen& screen : everyScreen()) {
            std::size_t count = 0;
            for (const std::string& text : screen) {
                const std::vector<std::string> words = wordsOf(text);
                for (std::size_t at = 0; at + each.words.size() <= words.size(); ++at) {
                    const auto from = words.begin() + static_cast<std::ptrdiff_t>(at);
                    // Whole words are compared, so a word with a prefix joined to it is not
                    // counted. The loop's condition leaves enough words after this position for
                    // the comparison.
                    count += std::equal(each.words.begin(), each.words.end(), from) ? 1 : 0;
                }
            }
            // Only a higher count replaces the worst screen, so the first of several equal ones is
            // reported. The pointer stays valid because the set lives to the end of the program.
            if (count > worst) {
                worst = count;
                worstScreen = &screen;
            }
        }
        // A watched word that occurs nowhere is an error in itself: a misspelt entry would
        // otherwise stay below its limit and check nothing. It also protects the message below,
        // which reads the screen.
        ASSERT_NE(worstScreen, nullptr) << each.words.front() << " is on no screen";
        EXPECT_LE(worst, each.most)
            << each.words.front() << " " << worst << " times on the screen of:\n"
            << (*worstScreen)[0] << "\n"
            << (*worstScreen)[1] << "\n"
            << (*worstScreen)[2] << "\n"
            << (*worstScreen)[3];
    }
}

}  // namespace
}  // namespace qelvaran
