// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/output_slot.h"

// The change handlers of the four result labels: each replaces a key it recognises by
// the key's paragraph.
namespace qelvaran {

// What Label7 shows instead of a paragraph that repeats Label6's.
inline constexpr std::string_view kBlankMarker = "     ";
inline constexpr double kParagraphFontSize = 14;

// Installs the four handlers, Label4_Change to Label7_Change. The slots must outlive every later
// assignment.
void connectKeyExpansion(OutputSlots& slots);

}  // namespace qelvaran
