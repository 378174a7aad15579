// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/expansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/reading.h"
#include "core/tables.h"
#include "texts/catalogue.h"

namespace qelvaran {
namespace {

// Checks how the four result labels turn a key into its paragraph, and which font size each is
// left with. The fixture connects the expansion to fresh slots; its tests assign keys by hand, or
// let the engine do so through performReading, and then read text and size back. The order of
// assignment matters throughout: Label7 is compared with what Label6 already holds, and a sign in
// Label4 sets the size of Label6. The last tests compare the table of paragraphs per slot with
// what readings really show.
const std::string kBlank(kBlankMarker);

// Tries the kinds in turn, which is enough because a key belongs to one of them. An unknown key
// marks the test as failed but lets it go on, as a fatal assertion can't be used in a function
// that returns a value.
std::string paragraph(std::string_view key) {
    for (const auto text : {signParagraph(key), weekdayParagraph(key), numberParagraph(key)}) {
        if (!text.empty()) {
            return std::string(text);
        }
    }
    ADD_FAILURE() << "no paragraph for " << key;
    return {};
}

// The four result labels with their key expansion, as the window holds them.
class ExpandingSlots : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture for each test, so no text or size carries over from one test
    // to the next.
    ExpandingSlots() { connectKeyExpansion(slots); }

    // Label6 is emptied before Label7, so the empty text given to Label7 equals that of Label6 and
    // ends as the blank marker.
    void clearAsTheFocusHandlersDo() {
        for (OutputSlot* slot : {&slots.Label4, &slots.Label6, &slots.Label7, &slots.Label5}) {
            slot->assign("");
        }
    }

    // Every change of a slot, nested ones included, as "text@points".
    void watch(OutputSlot& slot) {
        // The expansion keeps working while a slot is watched. Changes from before this call are
        // not recorded, so a test watches after its setup.
        slot.setObserver([this, &slot] { seen.push_back(at(slot.text(), slot.fontSize())); });
    }

    static std::string at(const std::string& text, double points) {
        return text + "@" + std::to_string(points);
    }

    OutputSlots slots;
    // In the order the changes happened, which is what the tests compare.
    std::vector<std::string> seen;
};

// Both labels reach the same paragraph, and Label7 gives way. Its size has changed to 14 all the
// same, because the key was expanded before the repetition was found.
TEST_F(ExpandingSlots, DayNumberRepeatingTheDateNumberEndsBlank) {
    slots.Label6.assign("3");
    slots.Label7.assign("3");
    EXPECT_EQ(slots.Label6.text(), paragraph("3"));
    EXPECT_EQ(slots.Label7.text(), kBlank);
    EXPECT_EQ(slots.Label7.fontSize(), 14);
}

TEST_F(ExpandingSlots, DayNumberDifferentFromTheDateNumberShowsItsParagraph) {
    slots.Label6.assign("4");
    slots.Label7.assign("3");
    EXPECT_EQ(slots.Label7.text(), paragraph("3"));
    EXPECT_EQ(slots.Label7.fontSize(), 14);
}

// "0" is no key and stays as it is until "9" replaces it. Without a sign in Label4, Label6 keeps
// 14.25 points even for a paragraph.
TEST_F(ExpandingSlots, ZeroThenNineShowsZeroOnlyInBetween) {
    watch(slots.Label6);
    slots.Label6.assign("0");
    EXPECT_EQ(slots.Label6.text(), "0");
    slots.Label6.assign("9");
    EXPECT_EQ(seen, (std::vector<std::string>{at("0", 14.25), at("9", 14.25),
                                              at(paragraph("9"), 14.25)}));
}

// Shows the steps inside one assignment. A change of font is reported too, hence the second entry,
// and the paragraph is not expanded again.
TEST_F(ExpandingSlots, EachKeyExpandsExactlyOnce) {
    watch(slots.Label7);
    slots.Label7.assign("5");
    // The key, the font of paragraphs, the paragraph, then nothing more: Label6 is empty.
    EXPECT_EQ(seen,
              (std::vector<std::string>{at("5", 14.25), at("5", 14), at(paragraph("5"), 14)}));
}

// A reading that fills in the sign thus leaves Label6 at 14 points, which a digit in Label6 does
// not do by itself.
TEST_F(ExpandingSlots, SignSetsTheDateNumberFontNotItsOwn) {
    slots.Label4.assign("الحمل");
    EXPECT_EQ(slots.Label4.text(), paragraph("الحمل"));
    EXPECT_EQ(slots.Label4.fontSize(), 14.25);
    EXPECT_EQ(slots.Label6.fontSize(), 14);
}

// The keys follow one another in the same slot, so a paragraph already shown must not hinder the
// next key.
TEST_F(ExpandingSlots, WeekdayKeysExpandWithoutFontChange) {
    for (const WeekdayRange& row : kWeekdayTable) {
        slots.Label5.assign(std::string(row.key));
        EXPECT_EQ(slots.Label5.text(), paragraph(row.key));
    }
    EXPECT_EQ(slots.Label5.fontSize(), 14.25);
}

// Clearing changes texts, not sizes: the 14 points come from the sign for Label6 and from the
// digit for Label7, and both outlast it.
TEST_F(ExpandingSlots, ClearingInFocusOrderLeavesLabel7Blank) {
    slots.Label4.assign("الحوت");
    slots.Label5.assign("السبت");
    slots.Label6.assign("2");
    slots.Label7.assign("7");
    clearAsTheFocusHandlersDo();
    EXPECT_EQ(slots.Label4.text(), "");
    EXPECT_EQ(slots.Label5.text(), "");
    EXPECT_EQ(slots.Label6.text(), "");
    EXPECT_EQ(slots.Label7.text(), kBlank);
    EXPECT_EQ(slots.Label6.fontSize(), 14);
    EXPECT_EQ(slots.Label7.fontSize(), 14);
}

// Traces the size of Label7: 40 from the error display, still 40 after clearing and after "0",
// which is no key, then 14 with "8".
TEST_F(ExpandingSlots, ErrorDisplayKeepsFortyPointsUntilTheNextDigit) {
    showErrorDisplay(slots.Label7);
    EXPECT_EQ(slots.Label7.text(), kErrorText);
    clearAsTheFocusHandlersDo();
    EXPECT_EQ(slots.Label7.text(), kBlank);
    EXPECT_EQ(slots.Label7.fontSize(), 40);
    slots.Label7.assign("0");
    EXPECT_EQ(slots.Label7.fontSize(), 40);
    slots.Label7.assign("8");
    EXPECT_EQ(slots.Label7.text(), paragraph("8"));
    EXPECT_EQ(slots.Label7.fontSize(), 14);
}

// The marker that replaces a repeated text here equals Label6 itself, so the rule's own result
// meets its condition again. A single recorded change shows that it settles at once.
TEST_F(ExpandingSlots, BlankLabel6DoesNotMakeLabel7RecurseWithoutEnd) {
    slots.Label6.assign(kBlank);
    watch(slots.Label7);
    slots.Label7.assign(kBlank);
    EXPECT_EQ(slots.Label7.text(), kBlank);
    EXPECT_EQ(seen, std::vector<std::string>{at(kBlank, 14.25)});
}

// A text that must pass through the labels without being expanded.
struct NoKeyCase {
    const char* name;
    std::string text;

    friend void PrintTo(const NoKeyCase& c, std::ostream* os) { *os << c.name; }
};

// The parameter comes from WithParamInterface because ExpandingSlots is already a Test;
// TestWithParam would bring in a second Test base.
class TextThatIsNoKey : public ExpandingSlots, public ::testing::WithParamInterface<NoKeyCase> {};

TEST_P(TextThatIsNoKey, StaysAsItIs) {
    const std::string& text = GetParam().text;
    for (OutputSlot* slot : {&slots.Label4, &slots.Label5, &slots.Label6}) {
        slot->assign(text);
        EXPECT_EQ(slot->text(), text);
    }
    // In Label7 only while it differs from Label6.
    slots.Label6.assign("1");
    // Label6 shows the paragraph of "1" at this point, which differs from each of the texts.
    slots.Label7.assign(text);
    EXPECT_EQ(slots.Label7.text(), text);
    slots.Label6.assign(text);
    slots.Label7.assign(text);
    EXPECT_EQ(slots.Label7.text(), kBlank);
    // Blanking a repeated text leaves the size alone; a digit from 1 to 9 would have set 14.
    EXPECT_EQ(slots.Label7.fontSize(), 14.25);
}

// "3 " shows that blanks are not trimmed, and the last case that a paragraph is not taken for a
// key.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextThatIsNoKey,
    ::testing::Values(NoKeyCase{"Zero", "0"}, NoKeyCase{"Misspelt", "الحمـل"},
                      NoKeyCase{"ParagraphSpelling", "الأثنين"}, NoKeyCase{"ArabicIndicDigit", "٣"},
                      NoKeyCase{"KeyWithSpace", "3 "},
                      NoKeyCase{"ErrorText", std::string(kErrorText)},
                      NoKeyCase{"Paragraph", std::string(signParagraph("الدلو"))}),
    [](const auto& test) { return std::string(test.param.name); });

// The contents of the three boxes and the state of the labels after one reading. Label4 and Label5
// have no size here because they stay at 14.25 in each case.
struct WholeReading {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    // Keys of the final paragraphs; "" for an untouched slot, "blank" for kBlankMarker.
    const char* sign;
    const char* weekday;
    const char* dateNumber;
    const char* dayNumber;
    double label6FontSize;
    double label7FontSize;

    friend void PrintTo(const WholeReading& c, std::ostream* os) { *os << c.name; }
};

class WholeReadingTest : public ExpandingSlots,
                         public ::testing::WithParamInterface<WholeReading> {};

// The empty key and the two special words are answered first, since paragraph() would report a
// failure for them.
std::string finalText(std::string_view key) {
    if (key.empty()) {
        return "";
    }
    if (key == "blank") {
        return std::string(kBlankMarker);
    }
    if (key == "error") {
        return std::string(kErrorText);
    }
    return paragraph(key);
}

TEST_P(WholeReadingTest, EndsWithTheParagraphsAndFontSizes) {
    const WholeReading& c = GetParam();
    // The state is new for each case, as are the slots, so the sizes expected are those of a first
    // reading.
    ReadingState state;
    performReading(c.day, c.month, c.year, slots, state);
    EXPECT_EQ(slots.Label4.text(), finalText(c.sign));
    EXPECT_EQ(slots.Label5.text(), finalText(c.weekday));
    EXPECT_EQ(slots.Label6.text(), finalText(c.dateNumber));
    EXPECT_EQ(slots.Label7.text(), finalText(c.dayNumber));
    EXPECT_EQ(slots.Label4.fontSize(), 14.25);
    EXPECT_EQ(slots.Label5.fontSize(), 14.25);
    EXPECT_EQ(slots.Label6.fontSize(), c.label6FontSize);
    EXPECT_EQ(slots.Label7.fontSize(), c.label7FontSize);
}

// The digits of 15/6/1990 add up to 31 and so to 4, those of the day to 6. For 9/9/1998 both
// numbers are 9, so Label7 ends blank. The 31st of April leaves the labels untouched, while month
// 13 and empty boxes bring the error display at 40 points.
INSTANTIATE_TEST_SUITE_P(
    Readings, WholeReadingTest,
    ::testing::Values(
        WholeReading{"MidJune1990", "15", "6", "1990", "الجوزاء", "الجمعة", "4", "6", 14, 14},
        WholeReading{"LateJanuary1990", "27", "1", "1990", "الدلو", "السبت", "2", "9", 14, 14},
        WholeReading{"AllNines", "9", "9", "1998", "العذراء", "الاربعاء", "9", "blank", 14, 14},
        WholeReading{"FirstDay", "1", "1", "1900", "الجدى", "الاتنين", "3", "1", 14, 14},
        WholeReading{"LastDay", "31", "12", "2010", "الجدى", "الجمعة", "1", "4", 14, 14},
        WholeReading{"ThirtyFirstOfApril", "31", "4", "1990", "", "", "", "", 14.25, 14.25},
        WholeReading{"MonthThirteen", "15", "13", "1990", "", "", "", "error", 14.25, 40},
        WholeReading{"EmptyBoxes", "", "", "", "", "", "", "error", 14.25, 40}),
    [](const auto& test) { return std::string(test.param.name); });

// The 40 points of the error display survive the clearing, so the second reading must set the size
// itself; day 15 gives 6, whose paragraph brings Label7 back to 14.
TEST_F(ExpandingSlots, CorrectedEntryAfterTheErrorDisplayShowsFourteenPoints) {
    ReadingState state;
    performReading("15", "13", "1990", slots, state);
    clearAsTheFocusHandlersDo();
    EXPECT_EQ(slots.Label7.fontSize(), 40);
    performReading("15", "12", "1990", slots, state);
    EXPECT_EQ(slots.Label7.text(), paragraph("6"));
    EXPECT_EQ(slots.Label7.fontSize(), 14);
}

// What the window fits ahead of time: each slot's paragraphs at the size a reading shows them.
TEST(ParagraphsOfSlots, NameEachSlotsParagraphsAndTheSizeAReadingShowsThemAt) {
    struct Expected {
        // A pointer to member names a label without needing an OutputSlots object.
        OutputSlot OutputSlots::*slot;
        std::span<const Paragraph> paragraphs;
        double points;
    };
    // Label6 is listed at 14, not 14.25, because a reading also fills in the sign, which sets that
    // size.
    const std::array<Expected, 4> expected{{
        {&OutputSlots::Label4, signParagraphs(), 14.25},
        {&OutputSlots::Label5, weekdayParagraphs(), 14.25},
        {&OutputSlots::Label6, numberParagraphs(), 14},
        {&OutputSlots::Label7, numberParagraphs(), 14},
    }};
    const auto rows = paragraphsOfSlots();
    // Must hold before the loop, which uses one index for both tables.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].slot, expected[i].slot) << "row " << i;
        // Compares addresses, so the row has to refer to the catalogue's own table and not to an
        // equal copy.
        EXPECT_EQ(rows[i].paragraphs.data(), expected[i].paragraphs.data()) << "row " << i;
        EXPECT_EQ(rows[i].points, expected[i].points) << "row " << i;
    }
}

// Every valid date, read into fresh slots: each slot ends showing one of its row's
// paragraphs (or the blank marker) at its row's size.
TEST(ParagraphsOfSlots, HoldEveryParagraphAReadingShowsAtItsSize) {
    const auto rows = paragraphsOfSlots();
    for (int year = 1900; year <= 2010; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                if (!isValidBirthDate(day, month, year)) {
                    continue;
                }
                // New slots for each date, so a size left by an earlier reading can't hide one
                // that this reading fails to set.
                OutputSlots slots;
                connectKeyExpansion(slots);
                ReadingState state;
                performReading(std::to_string(day), std::to_string(month), std::to_string(year),
                               slots, state);
                for (const SlotParagraphs& row : rows) {
                    const OutputSlot& slot = slots.*row.slot;
                    const bool listed =
                        std::any_of(row.paragraphs.begin(), row.paragraphs.end(),
                                    [&slot](const Paragraph& p) { return p.text == slot.text(); });
                    // An assertion, so the test stops at the first wrong date and names it, where
                    // an expectation could report thousands.
                    ASSERT_TRUE(listed || slot.text() == kBlankMarker)
                        << day << "/" << month << "/" << year;
                    // Holds for a blank Label7 too: on 9/9/1998 it shows the marker at 14 points.
                    ASSERT_EQ(slot.fontSize(), row.points) << day << "/" << month << "/" << year;
                }
            }
        }
    }
}

}  // namespace
}  // namespace qelvaran
