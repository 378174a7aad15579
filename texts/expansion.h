// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/output_slot.h"
#include "texts/catalogue.h"

// The change handlers of the four result labels: each replaces a key it recognises by
// the key's paragraph.
namespace qelvaran {

// What Label7 shows instead of a paragraph that repeats Label6's.
inline constexpr std::string_view kBlankMarker = "     ";
inline constexpr double kParagraphFontSize = 14;

// Installs the four handlers, Label4_Change to Label7_Change. The slots must outlive every later
// assignment.
void connectKeyExpansion(OutputSlots& slots);

// The paragraphs a result slot can show, and the nominal size it shows them at once a reading
// has written its keys.
struct SlotParagraphs {
    OutputSlot OutputSlots::*slot;
    std::span<const Paragraph> paragraphs;
    double points;
};
// One row a slot, in the order Label4, Label5, Label6, Label7. The sizes are those a reading
// leaves, read off the handlers above at work, so that they cannot drift from them.
std::array<SlotParagraphs, 4> paragraphsOfSlots();

}  // namespace qelvaran
