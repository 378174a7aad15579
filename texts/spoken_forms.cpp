// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/spoken_forms.h"

#include "core/tables.h"

namespace qelvaran {

std::string_view spokenSlotText(std::string_view shown) {
    return shown == kErrorText ? std::string_view("إِحْنا هَنِسْتَهْبِل") : shown;
}

}  // namespace qelvaran
