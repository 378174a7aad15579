// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Calls the C surface as a front end does, with arbitrary bytes, and holds each answer to what
// api/qelvaran.h promises: one JSON object of well-formed UTF-8, a reading read exactly when no
// box is at fault, with the sign, number and weekday paragraphs and a copy, and the same bytes
// for the same call.
//
// The first byte chooses the call and its numbers; the rest, split at newlines, are its texts.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "api/fuzz/json_reader.h"
#include "api/qelvaran.h"

namespace {

using qelvaran::fuzz::JsonValue;

// Turns fuzzer bytes into calls of the C surface and aborts at the first answer that breaks a
// promise, which the fuzzer records as a crash. LLVMFuzzerTestOneInput cuts the input with
// nextField and makes the chosen call through calledTwice. objectOf parses the copied answer, and
// checkReading, checkPiece or checkKey compares its fields with the arguments of the call. These
// test that a field exists and has the right kind before they look into it, so the order of their
// checks matters.
[[noreturn]] void fail(const char* what, std::string_view answer) {
    // The precision bounds the print, as a string_view need not end in a zero byte.
    std::fprintf(stderr, "promise broken: %s\nanswer: %.*s\n", what,
                 static_cast<int>(answer.size()), answer.data());
    std::abort();
}

// Returns only when ok holds, so code after a check may dereference the pointers it tested. The
// text says what should be true, to be read after "promise broken:".
void check(bool ok, const char* what, std::string_view answer) {
    if (!ok) {
        fail(what, answer);
    }
}

// Cuts the first line off rest and moves rest past its newline: "12\n3" gives "12", then "3", then
// an empty text. Once no newline is left, rest becomes a default view, so later fields reach the
// engine as a null pointer with length 0.
std::string_view nextField(std::string_view& rest) {
    const auto end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
}

// The answer read as one JSON object of well-formed UTF-8.
JsonValue objectOf(std::string_view answer) {
    // Tested before parsing, so that a bad byte is reported as bad UTF-8 and not as bad JSON.
    check(qelvaran::fuzz::isWellFormedUtf8(answer), "the answer is well-formed UTF-8", answer);
    const auto value = qelvaran::fuzz::readJson(answer);
    check(value && value->kind == JsonValue::Kind::Object && !value->repeatedName,
          "the answer is one JSON object", answer);
    return *value;
}

// Takes null, so the result of field() can be passed straight in and a missing field simply fails.
bool isString(const JsonValue* value) {
    return value != nullptr && value->kind == JsonValue::Kind::String;
}

bool isNamed(const JsonValue* value, std::initializer_list<std::string_view> names) {
    if (!isString(value)) {
        return false;
    }
    for (const std::string_view name : names) {
        if (value->text == name) {
            return true;
        }
    }
    return false;
}

bool isError(const JsonValue& object) {
    return object.fields.size() == 1 && isString(object.field("error"));
}

// Presence and kinds come first, then how the fields depend on each other. A refusal still has to
// carry four paragraphs and its lines, only with empty texts.
void checkReading(const JsonValue& object, std::string_view answer, bool hijri) {
    const JsonValue* read = object.field("read");
    const JsonValue* faults = object.field("faults");
    const JsonValue* paragraphs = object.field("paragraphs");
    const JsonValue* copy = object.field("copyText");
    check(read != nullptr && read->kind == JsonValue::Kind::Boolean, "a reading says read", answer);
    check(faults != nullptr && faults->kind == JsonValue::Kind::Array, "a reading has faults",
          answer);
    check(paragraphs != nullptr && paragraphs->kind == JsonValue::Kind::Array &&
              paragraphs->items.size() == 4,
          "a reading has four paragraphs", answer);
    check(isString(copy) && isString(object.field("hijriLine")) &&
              isString(object.field("hijriLineSpoken")),
          "a reading has its lines", answer);
    check(isNamed(object.field("calendar"), {hijri ? "hijri" : "gregorian"}),
          "a reading names the calendar asked for", answer);
    check(read->boolean == faults->items.empty(), "read exactly when no box is at fault", answer);
    for (const JsonValue& fault : faults->items) {
        check(isNamed(fault.field("box"), {"day", "month", "year"}) &&
                  isString(fault.field("reason")) && !fault.field("reason")->text.empty() &&
                  isString(fault.field("spoken")) && !fault.field("spoken")->text.empty(),
              "a fault names its box and says why, to the eye and the ear", answer);
    }
    for (std::size_t k = 0; k < paragraphs->items.size(); ++k) {
        const JsonValue& paragraph = paragraphs->items[k];
        const JsonValue* text = paragraph.field("text");
        const JsonValue* spoken = paragraph.field("spoken");
        check(isString(paragraph.field("caption")) && isString(text) && isString(spoken),
              "a paragraph has a caption and its texts", answer);
        check(text->text.empty() == spoken->text.empty(), "a paragraph shown is spoken", answer);
        // The sign, the number of the date and the weekday come with every reading and none
        // with a refusal; the number of the day may be left blank, or hold the error display.
        if (k < 3) {
            // The two sides must differ: a reading (true) needs a text that is not empty (false),
            // a refusal (false) an empty one (true). The copy below is tested in the same way.
            check(text->text.empty() != read->boolean,
                  "the first three paragraphs exactly with a reading", answer);
        }
    }
    check(copy->text.empty() != read->boolean, "a copy exactly with a reading", answer);
    check(object.field("hijriLine")->text.empty() == !(hijri && read->boolean),
          "the Hijri line exactly with a Hijri reading", answer);
}

// Each character of a kept text, as it was written in the piece.
bool isMadeOfPiece(std::string_view kept, std::string_view piece) {
    for (std::size_t i = 0; i < kept.size();) {
        std::size_t length = 1;
        // Takes in the continuation bytes (10xxxxxx), so that a character is looked for whole: for
        // D9 A1 length grows to 2, and another character starting with D9 does not match.
        while (i + length < kept.size() &&
               (static_cast<unsigned char>(kept[i + length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        if (piece.find(kept.substr(i, length)) == std::string_view::npos) {
            return false;
        }
        i += length;
    }
    return true;
}

void checkPiece(const JsonValue& object, std::string_view answer, std::string_view piece, int box) {
    if (box < 0 || box > 2) {
        check(isError(object), "no such box", answer);
        return;
    }
    const JsonValue* kind = object.field("kind");
    check(isNamed(kind, {"digits", "date", "none"}), "a piece is digits, a date or none", answer);
    if (kind->text == "digits") {
        // Written out here and not taken from entryLimit, so that the engine's limit is held to a
        // number of its own. A change of limit has to be made in both places.
        const std::size_t limit = box == 2 ? 4 : 2;
        const JsonValue* text = object.field("text");
        check(isString(text), "digits have a text", answer);
        std::size_t points = 0;
        for (const char c : text->text) {
            // Counts the bytes that start a character: D9 A1 D9 A2 is four bytes but two
            // characters, which fits a day box.
            points += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        check(points <= limit, "a box keeps at most its limit", answer);
        check(isMadeOfPiece(text->text, piece), "a box keeps the piece's own characters", answer);
    } else if (kind->text == "date") {
        for (const char* part : {"day", "month", "year"}) {
            check(isString(object.field(part)) && !object.field(part)->text.empty(),
                  "a date has its three parts", answer);
        }
        check(isNamed(object.field("calendar"), {"gregorian", "hijri", ""}),
              "a date names a calendar or none", answer);
    } else {
        check(isString(object.field("reason")) && !object.field("reason")->text.empty(),
              "a piece refused says why", answer);
    }
}

void checkKey(const JsonValue& object, std::string_view answer, int box, int length) {
    if (box < 0 || box > 2 || length < 0) {
        check(isError(object), "no such box", answer);
        return;
    }
    const JsonValue* outcome = object.field("outcome");
    const JsonValue* reason = object.field("reason");
    check(isNamed(outcome, {"take", "moveOn", "goOnIntoNext", "notADigit", "full"}) &&
              isString(reason),
          "a key has an outcome and a reason", answer);
    const bool refused = outcome->text == "notADigit" || outcome->text == "full";
    // Again the sides must differ: "full" needs a text that is not empty, "take" an empty one.
    check(reason->text.empty() != refused, "a reason exactly for a refusal", answer);
    check(box != 2 || (outcome->text != "moveOn" && outcome->text != "goOnIntoNext"),
          "the year box has no next box", answer);
}

// The same call again gives the same bytes.
template <typename Call>
std::string calledTwice(Call call) {
    // The call must return a std::string of its own. The engine answers each time from the same
    // buffer, so two bare pointers would compare the second answer with itself.
    const std::string first = call();
    check(call() == first, "the same call gives the same bytes", first);
    return first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Braces fix the order of evaluation from left to right, so the three calls take the first,
    // second and third line. Whatever follows a third newline is left unused.
    const std::array<std::string_view, 3> texts{nextField(rest), nextField(rest), nextField(rest)};
    // Boxes -1 to 4, so that the numbers past the three boxes are tried too.
    const int box = static_cast<int>((choice >> 2U) % 6U) - 1;
    // The low two bits choose the call and the bits above them the box. For 14 (binary 1110) the
    // low bits give 2, a piece, and 14 >> 2 is 3, so the box is 3 - 1 = 2, the year. Values 0 and
    // 1 share a branch, where the low bit is the calendar.
    switch (choice & 3U) {
        case 0:
        case 1: {
            const bool hijri = (choice & 1U) != 0;
            const std::string answer = calledTwice([&] {
                return std::string(qelvaran_answer(
                    texts[0].data(), texts[0].size(), texts[1].data(), texts[1].size(),
                    texts[2].data(), texts[2].size(), hijri ? 1 : 0));
            });
            checkReading(objectOf(answer), answer, hijri);
            break;
        }
        case 2: {
            const std::string answer = calledTwice([&] {
                return std::string(qelvaran_judge_piece(texts[0].data(), texts[0].size(), box));
            });
            checkPiece(objectOf(answer), answer, texts[0], box);
            break;
        }
        default: {
            // The box's state from the second text's first bytes.
            const auto byteAt = [&](std::size_t at) {
                // Bytes the second text lacks count as 0, so a short input still makes a complete
                // call.
                return at < texts[1].size() ? static_cast<std::uint8_t>(texts[1][at]) : 0U;
            };
            // Runs from -1 to 6: one refused length, an empty box, and lengths up to and past the
            // limits of 2 and 4.
            const int length = static_cast<int>(byteAt(0) % 8U) - 1;
            // Bit 0 is the selection, bit 1 the caret at the end, bit 2 the empty next box: 5
            // means selected, caret elsewhere, next box empty.
            const int flags = static_cast<int>(byteAt(1));
            const std::string answer = calledTwice([&] {
                return std::string(qelvaran_judge_key(texts[0].data(), texts[0].size(), box, length,
                                                      flags & 1, (flags >> 1) & 1,
                                                      (flags >> 2) & 1));
            });
            checkKey(objectOf(answer), answer, box, length);
            break;
        }
    }
    return 0;
}
