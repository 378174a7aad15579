// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/spoken_forms.h"

#include <gtest/gtest.h>

#include "core/tables.h"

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

}  // namespace
}  // namespace qelvaran
