// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace qelvaran {

// A text of the output slots as a speech synthesizer should read it: the error display's
// colloquial line with its vowels, which a synthesizer would otherwise read as standard
// Arabic; every other text as it is.
std::string_view spokenSlotText(std::string_view shown);

}  // namespace qelvaran
