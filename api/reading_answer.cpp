// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "api/reading_answer.h"

#include "core/output_slot.h"
#include "texts/expansion.h"
#include "texts/hijri_words.h"
#include "texts/reading_text.h"
#include "texts/refusal.h"
#include "texts/spoken_forms.h"

namespace qelvaran {

// Runs one reading on slots of its own and gathers what they hold, so no state passes from one
// call to the next. The slots are connected and cleared before readEnteredDate writes to them.
ReadingAnswer answerReading(const EntryTexts& boxes, Calendar calendar) {
    OutputSlots slots;
    connectKeyExpansion(slots);
    // The labels as a window shows them before a reading: cleared, Label6 before Label7.
    for (const ShownSlot& shown : kShownSlots) {
        (slots.*shown.slot).assign("");
    }
    const EnteredDate entered = readEnteredDate(boxes, calendar, slots);

    ReadingAnswer answer;
    answer.read = entered.read();
    answer.calendar = calendar;
    for (std::size_t i = 0; i < kShownSlots.size(); ++i) {
        AnsweredParagraph& paragraph = answer.paragraphs[i];
        paragraph.caption = kShownSlots[i].caption;
        paragraph.text = trimmedParagraph((slots.*kShownSlots[i].slot).text());
        // A blank paragraph gets no spoken form, so both texts are empty together.
        paragraph.spoken = paragraph.text.empty() ? std::string() : spokenText(paragraph.text);
    }
    for (const Fault& fault : entered.faults) {
        std::string reason = refusalReason(fault, entered);
        // Made before the reason is moved into the fault below, which leaves the string
        // unspecified.
        std::string spoken = spokenText(reason);
        answer.faults.push_back({fault.field, std::move(reason), std::move(spoken)});
    }
    // The paragraphs are already filled by now, so a refused month still carries its error
    // display; only the Hijri line and the copy need a date.
    if (!entered.read()) {
        return answer;
    }
    const BirthDate& day = entered.state.birthDate;
    if (entered.hijri) {
        // CalendarDate takes the year first, then month and day.
        const CalendarDate gregorian{static_cast<int>(day.year), static_cast<int>(day.month),
                                     static_cast<int>(day.day)};
        answer.hijriLine = hijriDateLine(*entered.hijri, gregorian);
        answer.hijriLineSpoken = spokenHijriDateLine(*entered.hijri, gregorian);
    }
    answer.copyText = copyText(day, slots, entered.hijri);
    return answer;
}

}  // namespace qelvaran
