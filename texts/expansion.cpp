// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/expansion.h"

#include <array>
#include <string>

#include "core/reading.h"
#include "texts/catalogue.h"

namespace qelvaran {
namespace {

// Replaces the slot's text by the row's paragraph when it holds the row's key, setting
// fontSlot's size first when there is one.
void expandKey(OutputSlot& slot, const Paragraph& row, OutputSlot* fontSlot) {
    if (slot.text() != row.key) {
        return;
    }
    if (fontSlot != nullptr) {
        fontSlot->setFontSize(kParagraphFontSize);
    }
    slot.assign(std::string(row.text));
}

// Tests every key of the table in turn. The slot's text is read afresh for each key, as an
// expansion changes it.
void expandKeys(OutputSlot& slot, std::span<const Paragraph> table, OutputSlot* fontSlot) {
    for (const Paragraph& row : table) {
        expandKey(slot, row, fontSlot);
    }
}

// Label6 tests "9" first.
constexpr std::array<std::size_t, 9> kLabel6KeyOrder{8, 0, 1, 2, 3, 4, 5, 6, 7};

void Label4_Change(OutputSlots& slots) {
    // A sign sets the font of the whole-date number, not its own.
    expandKeys(slots.Label4, signParagraphs(), &slots.Label6);
}

void Label5_Change(OutputSlots& slots) {
    expandKeys(slots.Label5, weekdayParagraphs(), nullptr);
}

void Label6_Change(OutputSlots& slots) {
    const auto numbers = numberParagraphs();
    for (const std::size_t index : kLabel6KeyOrder) {
        expandKey(slots.Label6, numbers[index], nullptr);
    }
}

void Label7_Change(OutputSlots& slots) {
    expandKeys(slots.Label7, numberParagraphs(), &slots.Label7);
    // The day's paragraph is left out when it repeats the whole date's. Once blank, Label7
    // is not blanked again, which would recurse without end were Label6 blank too.
    if (slots.Label6.text() == slots.Label7.text() && slots.Label7.text() != kBlankMarker) {
        slots.Label7.assign(std::string(kBlankMarker));
    }
}

}  // namespace

void connectKeyExpansion(OutputSlots& slots) {
    slots.Label4.setChangeHandler([&slots] { Label4_Change(slots); });
    slots.Label5.setChangeHandler([&slots] { Label5_Change(slots); });
    slots.Label6.setChangeHandler([&slots] { Label6_Change(slots); });
    slots.Label7.setChangeHandler([&slots] { Label7_Change(slots); });
}

std::array<SlotParagraphs, 4> paragraphsOfSlots() {
    OutputSlots scratch;
    connectKeyExpansion(scratch);
    ReadingState reading;
    performReading("15", "6", "1990", scratch, reading);
    const auto row = [&scratch](OutputSlot OutputSlots::*slot, std::span<const Paragraph> table) {
        return SlotParagraphs{slot, table, (scratch.*slot).fontSize()};
    };
    return {{
        row(&OutputSlots::Label4, signParagraphs()),
        row(&OutputSlots::Label5, weekdayParagraphs()),
        row(&OutputSlots::Label6, numberParagraphs()),
        row(&OutputSlots::Label7, numberParagraphs()),
    }};
}

}  // namespace qelvaran
