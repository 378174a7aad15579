// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/output_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvaran {
namespace {

// Checks a slot that stores a text and a font size and tells a handler and an observer about
// changes. The handler runs after the text is stored, even for an equal text, while a new font
// size reaches the observer alone.
TEST(OutputSlot, StartsEmptyAt14Point25) {
    const OutputSlot slot;
    EXPECT_EQ(slot.text(), "");
    EXPECT_EQ(slot.fontSize(), 14.25);
}

TEST(OutputSlot, HandlerSeesTheStoredTextAndRunsForEqualText) {
    OutputSlot slot;
    std::vector<std::string> seen;
    slot.setChangeHandler([&] { seen.push_back(slot.text()); });
    slot.assign("a");
    slot.assign("a");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a"}));
}

TEST(OutputSlot, NestedAssignmentsFinishBeforeTheOuterOneReturns) {
    OutputSlot slot;
    std::vector<std::string> trace;
    slot.setChangeHandler([&] {
        trace.push_back("enter " + slot.text());
        // Only "key" starts an inner assign, so the handler's second run ends the recursion. The
        // outer run then reads "paragraph", as both runs share the one slot.
        if (slot.text() == "key") {
            slot.assign("paragraph");
        }
        trace.push_back("leave " + slot.text());
    });
    slot.assign("key");
    EXPECT_EQ(slot.text(), "paragraph");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter key", "enter paragraph", "leave paragraph",
                                               "leave paragraph"}));
}

TEST(OutputSlot, FontSizeRunsNoHandlerButTellsTheObserver) {
    OutputSlot slot;
    int handlerRuns = 0;
    int observed = 0;
    slot.setChangeHandler([&] { ++handlerRuns; });
    slot.setObserver([&] { ++observed; });
    slot.setFontSize(40);
    EXPECT_EQ(slot.fontSize(), 40);
    EXPECT_EQ(handlerRuns, 0);
    EXPECT_EQ(observed, 1);
    slot.assign("x");
    EXPECT_EQ(handlerRuns, 1);
    // The count is 2 because the font size and the text each notified the observer once.
    EXPECT_EQ(observed, 2);
}

}  // namespace
}  // namespace qelvaran
