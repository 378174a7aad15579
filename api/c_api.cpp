// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "api/qelvaran.h"
#include "api/reading_answer.h"
#include "core/entry_text.h"
#include "core/utf8.h"
#include "texts/entry_words.h"

namespace qelvaran {
namespace {

// One constant is for C callers, the other goes into the JSON's "version": raising only one of
// them stops the build here.
static_assert(QELVARAN_API_VERSION == kAnswerVersion);

// A JSON object written field by field.
class JsonObject {
  public:
    JsonObject& field(std::string_view name, std::string_view text) {
        key(name);
        string(text);
        return *this;
    }
    // A bare string literal would land in this overload, because pointer to bool is a built-in
    // conversion and wins over the one to std::string_view. Callers therefore wrap literals, as
    // pieceJson does, or the value would come out as true.
    JsonObject& field(std::string_view name, bool value) {
        key(name);
        m_json += value ? "true" : "false";
        return *this;
    }
    JsonObject& field(std::string_view name, int value) {
        key(name);
        m_json += std::to_string(value);
        return *this;
    }
    // A field whose value is already JSON.
    JsonObject& raw(std::string_view name, std::string_view json) {
        // The value goes in unescaped, so it must be one complete JSON value already, such as a
        // closed array.
        key(name);
        m_json += json;
        return *this;
    }
    // The brace is added to a copy, so an object with no fields gives {} and m_json itself stays
    // open.
    std::string done() { return m_json + "}"; }

  private:
    void key(std::string_view name) {
        // A size of 1 means only the opening brace is there, so the first key gets no comma.
        m_json += m_json.size() > 1 ? "," : "";
        string(name);
        m_json += ":";
    }
    void string(std::string_view text) {
        m_json += '"';
        // Runs that need no escape go in whole.
        for (std::size_t start = 0; start < text.size();) {
            const auto* const special = std::find_if(
                text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), [](char c) {
                    // Without the cast, the bytes of Arabic letters in UTF-8 would be negative
                    // where char is signed, count as below 0x20 and be escaped one by one.
                    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
                });
            // With nothing left to escape, at equals the text's size: the rest is appended, no
            // escape follows and start passes the end. For a"b the rounds append a, then the
            // escaped quote, then b.
            const auto at = static_cast<std::size_t>(special - text.begin());
            m_json.append(text.substr(start, at - start));
            if (at < text.size()) {
                escape(text[at]);
            }
            start = at + 1;
        }
        m_json += '"';
    }
    void escape(char c) {
        if (c == '"' || c == '\\') {
            m_json += '\\';
            m_json += c;
        } else if (c == '\n') {
            m_json += "\\n";
        } else {
            constexpr std::string_view kHex = "0123456789abcdef";
            const auto code = static_cast<unsigned char>(c);
            m_json += "\\u00";
            m_json += kHex[code >> 4U];
            m_json += kHex[code & 0xFU];
        }
    }

    std::string m_json = "{";
};

std::string_view boxName(DateField field) {
    switch (field) {
        case DateField::Day:
            return "day";
        case DateField::Month:
            return "month";
        case DateField::Year:
            return "year";
        case DateField::None:
            break;
    }
    return "";
}

// An empty name stands for a date whose calendar is not known, which a pasted piece can give.
std::string_view calendarName(std::optional<Calendar> calendar) {
    if (!calendar) {
        return "";
    }
    return *calendar == Calendar::Hijri ? "hijri" : "gregorian";
}

std::string answerJson(const ReadingAnswer& answer) {
    std::string paragraphs = "[";
    for (const AnsweredParagraph& paragraph : answer.paragraphs) {
        // As in JsonObject::key, a size of 1 means only the opening bracket is there. The closing
        // one is added where the array is handed to raw.
        if (paragraphs.size() > 1) {
            paragraphs += ',';
        }
        paragraphs += JsonObject()
                          .field("caption", paragraph.caption)
                          .field("text", paragraph.text)
                          .field("spoken", paragraph.spoken)
                          .done();
    }
    std::string faults = "[";
    for (const AnsweredFault& fault : answer.faults) {
        if (faults.size() > 1) {
            faults += ',';
        }
        faults += JsonObject()
                      .field("box", boxName(fault.field))
                      .field("reason", fault.reason)
                      .field("spoken", fault.spoken)
                      .done();
    }
    // The tests compare stretches of this text across neighbouring fields, so the order of the
    // calls matters to them.
    return JsonObject()
        .field("version", kAnswerVersion)
        .field("read", answer.read)
        .field("calendar", calendarName(answer.calendar))
        .raw("paragraphs", paragraphs + "]")
        .raw("faults", faults + "]")
        .field("hijriLine", answer.hijriLine)
        .field("hijriLineSpoken", answer.hijriLineSpoken)
        .field("copyText", answer.copyText)
        .done();
}

// The field sets only the length limit for digits; a whole date or a refusal comes out the same
// for every box.
std::string pieceJson(std::string_view piece, DateField field) {
    const std::u32string points = codePointsOf(piece);
    const JudgedPiece judged = judgePiece(points);
    switch (judged.kind) {
        case PieceKind::Digits:
            return JsonObject()
                .field("kind", std::string_view("digits"))
                .field("text", utf8Of(cleanedEntryText(cleanedPiece(points), points.size(),
                                                       entryLimit(field))
                                          .text))
                .done();
        case PieceKind::WholeDate:
            // Day, month and year are texts here, so they are written as JSON strings, "15" and
            // not 15.
            return JsonObject()
                .field("kind", std::string_view("date"))
                .field("day", judged.date->day)
                .field("month", judged.date->month)
                .field("year", judged.date->year)
                .field("calendar", calendarName(judged.date->calendar))
                .done();
        case PieceKind::NoDate:
            break;
    }
    return JsonObject()
        .field("kind", std::string_view("none"))
        .field("reason", kNoDateMessage)
        .done();
}

// The answer handed out last, kept until the next call.
std::string& lastAnswer() {
    // Both answering functions write this one string, so a call to either ends the life of the
    // pointer the other returned. Calls must be made one at a time.
    static std::string answer;
    return answer;
}

std::string_view textOf(const char* text) {
    // A std::string_view may not be built from a null pointer, so null is read as an empty box.
    return text == nullptr ? std::string_view() : std::string_view(text);
}

}  // namespace
}  // namespace qelvaran

extern "C" {

int qelvaran_api_version(void) {
    return QELVARAN_API_VERSION;
}

const char* qelvaran_answer(const char* day, const char* month, const char* year, int hijri) {
    using namespace qelvaran;
    const EntryTexts boxes{std::string(textOf(day)), std::string(textOf(month)),
                           std::string(textOf(year))};
    // The new JSON is complete before the old one is replaced, so an argument may even point into
    // the last answer. Any hijri value but 0 means the Hijri calendar.
    lastAnswer() =
        answerJson(answerReading(boxes, hijri != 0 ? Calendar::Hijri : Calendar::Gregorian));
    return lastAnswer().c_str();
}

const char* qelvaran_judge_piece(const char* piece, int box) {
    using namespace qelvaran;
    constexpr std::array<DateField, 3> kBoxes{DateField::Day, DateField::Month, DateField::Year};
    // Checked before the cast below, which would turn -1 into a huge index.
    if (box < 0 || box >= static_cast<int>(kBoxes.size())) {
        lastAnswer() = R"({"error":"no such box"})";
    } else {
        lastAnswer() = pieceJson(textOf(piece), kBoxes[static_cast<std::size_t>(box)]);
    }
    return lastAnswer().c_str();
}
}
