// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "api/json_answer.h"
#include "api/qelvaran.h"
#include "api/reading_answer.h"
#include "core/entry_text.h"
#include "core/utf8.h"
#include "texts/entry_words.h"

namespace qelvaran {
namespace {

// Turns C calls into engine calls and their results into JSON. The calls that take text wrap each
// pointer and length with textOf, let the engine judge it, and have answerJson, pieceJson or
// keyJson write the outcome. They keep that JSON in the one string of lastAnswer and return its
// c_str(), so a later call overwrites what an earlier one returned. Nothing locks the string:
// calls must come one at a time. The assertion stops the build when the header's version and the
// one written into answers differ.
static_assert(QELVARAN_API_VERSION == kAnswerVersion);

std::string answerJson(const ReadingAnswer& answer) {
    json::Array paragraphs;
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        paragraphs.raw(json::Object()
                           .field("caption", paragraph.caption)
                           .field("text", paragraph.text)
                           .field("spoken", paragraph.spoken)
                           .done());
    }
    json::Array faults;
    for (const AnsweredFault& fault : answer.faults) {
        faults.raw(json::Object()
                       .field("box", json::boxName(fault.field))
                       .field("reason", fault.reason)
                       .field("spoken", fault.spoken)
                       .done());
    }
    // The arrays go in with raw because they are JSON already; field would quote and escape them
    // into strings.
    return json::Object()
        .field("version", kAnswerVersion)
        .field("read", answer.read)
        .field("calendar", json::calendarName(answer.calendar))
        .raw("paragraphs", paragraphs.done())
        .raw("faults", faults.done())
        .field("hijriLine", answer.hijriLine)
        .field("hijriLineSpoken", answer.hijriLineSpoken)
        .field("copyText", answer.copyText)
        .done();
}

std::string pieceJson(std::string_view piece, DateField field) {
    const std::u32string points = codePointsOf(piece);
    const JudgedPiece judged = judgePiece(points);
    switch (judged.kind) {
        case PieceKind::Digits:
            // The explicit string_view is needed: a bare literal would rather convert to bool, and
            // the field would read true instead of "digits".
            return json::Object()
                .field("kind", std::string_view("digits"))
                .field("text", utf8Of(cleanedEntryText(cleanedPiece(points), points.size(),
                                                       entryLimit(field))
                                          .text))
                .done();
        case PieceKind::WholeDate:
            return json::Object()
                .field("kind", std::string_view("date"))
                .field("day", judged.date->day)
                .field("month", judged.date->month)
                .field("year", judged.date->year)
                .field("calendar", json::calendarName(judged.date->calendar))
                .done();
        case PieceKind::NoDate:
            break;
    }
    return json::Object()
        .field("kind", std::string_view("none"))
        .field("reason", kNoDateMessage)
        .done();
}

// Indexed by the box number of the C calls: 0 day, 1 month, 2 year. Another order would answer for
// the wrong box.
constexpr std::array<DateField, 3> kBoxes{DateField::Day, DateField::Month, DateField::Year};

std::string_view outcomeName(KeyOutcome outcome) {
    switch (outcome) {
        case KeyOutcome::Take:
            return "take";
        case KeyOutcome::MoveOn:
            return "moveOn";
        case KeyOutcome::GoOnIntoNext:
            return "goOnIntoNext";
        case KeyOutcome::NotADigit:
            return "notADigit";
        case KeyOutcome::Full:
            return "full";
    }
    return "";
}

// Only the two refusals set a reason; for the other outcomes it stays empty. A full day box gives
// "full" with kFullBoxMoveOnMessage, a full year box "full" with kFullBoxMessage.
std::string keyJson(std::string_view typed, DateField field, const BoxAtKey& box) {
    const KeyOutcome outcome = judgeKey(codePointsOf(typed), box);
    std::string_view reason;
    if (outcome == KeyOutcome::NotADigit) {
        reason = kDigitsOnlyMessage;
    } else if (outcome == KeyOutcome::Full) {
        // A box with somewhere to go on to says so.
        reason = field == DateField::Year ? kFullBoxMessage : kFullBoxMoveOnMessage;
    }
    return json::Object().field("outcome", outcomeName(outcome)).field("reason", reason).done();
}

// The answer handed out last, kept until the next call.
std::string& lastAnswer() {
    static std::string answer;
    return answer;
}

// A null pointer gives an empty text whatever its length says. Otherwise the length alone ends the
// text, so a zero byte inside stays part of it.
std::string_view textOf(const char* text, std::size_t length) {
    return text == nullptr ? std::string_view() : std::string_view(text, length);
}

}  // namespace
}  // namespace qelvaran

extern "C" {

int qelvaran_api_version(void) {
    return QELVARAN_API_VERSION;
}

const char* qelvaran_answer(const char* day, size_t day_length, const char* month,
                            size_t month_length, const char* year, size_t year_length, int hijri) {
    using namespace qelvaran;
    const EntryTexts boxes{std::string(textOf(day, day_length)),
                           std::string(textOf(month, month_length)),
                           std::string(textOf(year, year_length))};
    lastAnswer() =
        answerJson(answerReading(boxes, hijri != 0 ? Calendar::Hijri : Calendar::Gregorian));
    return lastAnswer().c_str();
}

const char* qelvaran_judge_piece(const char* piece, size_t piece_length, int box) {
    using namespace qelvaran;
    // Tested while box is still signed: cast to size_t, -1 would be a huge index into kBoxes.
    if (box < 0 || box >= static_cast<int>(kBoxes.size())) {
        lastAnswer() = R"({"error":"no such box"})";
    } else {
        lastAnswer() =
            pieceJson(textOf(piece, piece_length), kBoxes[static_cast<std::size_t>(box)]);
    }
    return lastAnswer().c_str();
}

const char* qelvaran_judge_key(const char* typed, size_t typed_length, int box, int length,
                               int selection, int caret_at_end, int next_is_empty) {
    using namespace qelvaran;
    // A negative length gets the same error as an unknown box, since the cast to size_t below
    // would make it enormous.
    if (box < 0 || box >= static_cast<int>(kBoxes.size()) || length < 0) {
        lastAnswer() = R"({"error":"no such box"})";
        return lastAnswer().c_str();
    }
    const DateField field = kBoxes[static_cast<std::size_t>(box)];
    const bool hasNext = field != DateField::Year;
    // Filled by position, with four bools in a row, so two swapped values would still compile. A
    // day box holding two characters, caret at its end and month empty, gives {2, entryLimit(Day),
    // false, true, true, true}. For the year box the last two are false whatever the caller
    // passes.
    const BoxAtKey atKey{static_cast<std::size_t>(length),
                         entryLimit(field),
                         selection != 0,
                         caret_at_end != 0,
                         hasNext,
                         hasNext && next_is_empty != 0};
    lastAnswer() = keyJson(textOf(typed, typed_length), field, atKey);
    return lastAnswer().c_str();
}
}
