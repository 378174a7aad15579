// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/pasted_date.h"
#include "core/reading.h"

// What an entry box of the date accepts, whichever front end draws it. Texts are code points;
// a caret is the number of code points before it.
namespace qelvaran {

// The most characters a box holds: two for the day and the month, four for the year.
constexpr std::size_t entryLimit(DateField field) {
    return field == DateField::Year ? 4 : 2;
}

// A digit the engine reads: Western, Arabic-Indic, Persian or full-width.
bool isReadAsDigit(char32_t c);
// A character typed between the numbers of a date, blanks included: in the day or month box
// it moves on to the next box.
bool isDateSeparator(char32_t c);

// A piece typed, pasted or dropped, without what no one sees in a date (format characters
// anywhere, the combining marks and variation selectors that follow a digit, as in a keycap
// «1️⃣») and without blanks at both ends.
std::u32string cleanedPiece(std::u32string_view piece);

struct EntryText {
    std::u32string text;
    std::size_t caret = 0;
};
// What a box keeps of its whole text: cleaned as a piece is, a leading plus sign dropped as
// well, and at most `limit` code points. When the text is too long, what stands just before
// the caret gives way first, as a box with a maximum length refuses the keys that would
// overfill it. A blank between two digits, letters and other visible characters stay.
EntryText cleanedEntryText(std::u32string_view text, std::size_t caret, std::size_t limit);

// What becomes of a piece pasted or dropped into a box.
enum class PieceKind {
    Digits,     // digits, with blanks between them: the box keeps it, cleaned
    WholeDate,  // a whole date: it goes into the three boxes, and this box keeps its text
    NoDate,     // anything else: refused, and the box keeps its text
};
struct JudgedPiece {
    PieceKind kind = PieceKind::NoDate;
    std::optional<WholeDate> date;  // the date, for a whole date
};
JudgedPiece judgePiece(std::u32string_view piece);

// A box as a key reaches it.
struct BoxAtKey {
    std::size_t length;  // code points held
    std::size_t limit;
    bool selection;    // some text is selected, which the key replaces
    bool caretAtEnd;   // the caret stands after the last character
    bool hasNext;      // another box follows (the day's and the month's)
    bool nextIsEmpty;  // that box holds nothing
};
// What a printable key does.
enum class KeyOutcome {
    Take,          // the box takes the character
    MoveOn,        // a separator after some text: the focus goes to the next box
    GoOnIntoNext,  // a digit past a full box goes into the empty next box
    NotADigit,     // refused aloud: letters never stay in a date box
    Full,          // refused aloud: the full box has nowhere to put it
};
KeyOutcome judgeKey(std::u32string_view typed, const BoxAtKey& box);

// The digits of a box's UTF-8 text as the box would keep it (cleaned, limited, the caret at
// the end), for a front end that hands texts over as they are; nothing when the box would
// not keep it, because it holds anything but digits and blanks.
std::optional<std::string> enteredDigits(std::string_view utf8, std::size_t limit);

}  // namespace qelvaran
