// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_reader.h"

#include <cstddef>
#include <cstdint>

namespace qelvaran::fuzz {
namespace {

// Parses JSON by recursive descent, to give the fuzz checks a second opinion on what the engine
// writes. readJson makes a Reader, whose whole() calls readValue; that looks at the next character
// and hands over to the reader of a string, number, array or object, and the last two call
// readValue again for what they hold. All share the position m_at, which only moves forward. An
// empty optional means failure and is passed up at once, with no attempt to recover.
// isWellFormedUtf8 stands apart and also serves callers directly.
class Reader {
  public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> whole() {
        auto value = readValue(0);
        skipBlanks();
        // Only blanks may follow the value: "1 2" reads 1, stops before the 2 and is refused.
        if (!value || m_at != m_text.size()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    // Bounds the recursion, so that a long run of "[" cannot exhaust the stack. The outermost
    // value has depth 0, so 33 nested levels are read and the next is refused.
    static constexpr int kDeepest = 32;

    // Needs >= and not ==: a backslash as the last byte leaves m_at one past the size, and whole()
    // still skips blanks after that failure.
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++m_at;
        }
    }

    // Moves on only when the word matches, so a failed try costs nothing and the next alternative
    // starts at the same place.
    bool take(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        return true;
    }

    std::optional<JsonValue> readValue(int depth) {
        if (depth > kDeepest) {
            return std::nullopt;
        }
        skipBlanks();
        JsonValue value;
        if (take("null")) {
            return value;
        }
        for (const bool truth : {true, false}) {
            if (take(truth ? "true" : "false")) {
                value.kind = JsonValue::Kind::Boolean;
                value.boolean = truth;
                return value;
            }
        }
        switch (peek()) {
            case '"':
                return readString();
            case '[':
                return readArray(depth);
            case '{':
                return readObject(depth);
            // Everything else must be a number. The '\0' that peek gives at the end also lands
            // here, and readNumber refuses it.
            default:
                return readNumber();
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::optional<JsonValue> readNumber() {
        const std::size_t start = m_at;
        take("-");
        // A leading zero stands alone. In "01" the number ends after the 0, and the 1 left over
        // makes the caller fail, as it expects a comma, a closing bracket or the end.
        if (take("0")) {
        } else if (isDigit(peek())) {
            while (isDigit(peek())) {
                ++m_at;
            }
        } else {
            return std::nullopt;
        }
        if (take(".")) {
            if (!isDigit(peek())) {
                return std::nullopt;
            }
            while (isDigit(peek())) {
                ++m_at;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-') {
                ++m_at;
            }
            if (!isDigit(peek())) {
                return std::nullopt;
            }
            while (isDigit(peek())) {
                ++m_at;
            }
        }
        JsonValue value;
        value.kind = JsonValue::Kind::Number;
        // Kept as written and not converted, so no digits are lost to rounding or overflow.
        value.text = std::string(m_text.substr(start, m_at - start));
        return value;
    }

    static int hexValue(char c) {
        if (isDigit(c)) {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }

    std::optional<char32_t> readHex4() {
        char32_t value = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = hexValue(peek());
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<char32_t>(digit);
            ++m_at;
        }
        return value;
    }

    // Writes the lead byte with the top bits, then six bits to each following byte. U+0627 gives
    // 0xC0 | 0x18 = D8 and 0x80 | 0x27 = A7.
    static void appendUtf8(std::string& out, char32_t c) {
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            out += byte(c);
        } else if (c < 0x800) {
            out += byte(0xC0U | (c >> 6U));
            out += byte(0x80U | (c & 0x3FU));
        } else if (c < 0x10000) {
            out += byte(0xE0U | (c >> 12U));
            out += byte(0x80U | ((c >> 6U) & 0x3FU));
            out += byte(0x80U | (c & 0x3FU));
        } else {
            out += byte(0xF0U | (c >> 18U));
            out += byte(0x80U | ((c >> 12U) & 0x3FU));
            out += byte(0x80U | ((c >> 6U) & 0x3FU));
            out += byte(0x80U | (c & 0x3FU));
        }
    }

    std::optional<JsonValue> readString() {
        ++m_at;  // the opening quote
        JsonValue value;
        value.kind = JsonValue::Kind::String;
        while (true) {
            if (atEnd()) {
                return std::nullopt;
            }
            const char c = m_text[m_at++];
            if (c == '"') {
                break;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return std::nullopt;  // a control character must be escaped
            }
            if (c != '\\') {
                value.text += c;
                continue;
            }
            const char escape = peek();
            ++m_at;
            constexpr std::string_view kFrom = "\"\\/bfnrt";
            constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
            // The two tables run in step: 'n' is at index 5 in kFrom, and kTo[5] is the newline.
            // An entry added to one needs its partner at the same place in the other.
            if (const auto at = kFrom.find(escape);
                at != std::string_view::npos && escape != '\0') {
                value.text += kTo[at];
                continue;
            }
            if (escape != 'u') {
                return std::nullopt;
            }
            const auto unit = readHex4();
            if (!unit || (*unit >= 0xD800 && *unit <= 0xDFFF)) {
                return std::nullopt;  // the engine writes no surrogate escapes: it has none to
                                      // write
            }
            appendUtf8(value.text, *unit);
        }
        // Raw bytes were copied one at a time without a look at their sequence, so the finished
        // text is tested as a whole.
        if (!isWellFormedUtf8(value.text)) {
            return std::nullopt;
        }
        return value;
    }

    std::optional<JsonValue> readArray(int depth) {
        ++m_at;
        JsonValue value;
        value.kind = JsonValue::Kind::Array;
        skipBlanks();
        if (take("]")) {
            return value;
        }
        while (true) {
            // After a comma a value must follow: in "[1,]" readValue meets the "]" and fails, so a
            // trailing comma is refused.
            auto item = readValue(depth + 1);
            if (!item) {
                return std::nullopt;
            }
            value.items.push_back(std::move(*item));
            skipBlanks();
            if (take("]")) {
                return value;
            }
            if (!take(",")) {
                return std::nullopt;
            }
        }
    }

    std::optional<JsonValue> readObject(int depth) {
        ++m_at;
        JsonValue value;
        value.kind = JsonValue::Kind::Object;
        skipBlanks();
        if (take("}")) {
            return value;
        }
        while (true) {
            skipBlanks();
            if (peek() != '"') {
                return std::nullopt;
            }
            auto name = readString();
            skipBlanks();
            // name is tested before take. A failed readString can leave m_at past the end, where
            // the substr in take would throw.
            if (!name || !take(":")) {
                return std::nullopt;
            }
            auto field = readValue(depth + 1);
            if (!field) {
                return std::nullopt;
            }
            // Counted before the assignment below, which would make every name look repeated. The
            // later value replaces the earlier one, and the flag keeps the fact. It concerns this
            // object alone; a nested one has its own.
            value.repeatedName |= value.fields.count(name->text) != 0;
            value.fields[name->text] = std::move(*field);
            skipBlanks();
            if (take("}")) {
                return value;
            }
            if (!take(",")) {
                return std::nullopt;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

// Gives null for a name that is not there, and so for any value that is not an object, whose
// fields are empty. The pointer leads into this value's map and must not outlive it.
const JsonValue* JsonValue::field(std::string_view name) const {
    const auto found = fields.find(std::string(name));
    return found == fields.end() ? nullptr : &found->second;
}

std::optional<JsonValue> readJson(std::string_view text) {
    // The result holds its own strings, so it may outlive the text it was read from.
    return Reader(text).whole();
}

bool isWellFormedUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 1;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Some leads narrow the range of the second byte. E0 80 80 is refused because E0 needs
            // at least A0, which rules out overlong forms; ED A0 80 because ED allows at most 9F,
            // which rules out surrogates. F0 and F4 below likewise rule out overlong forms and
            // code points above U+10FFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut off by the end is refused here, before the loop would read past the
        // bytes.
        if (i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            // Only the first byte after the lead has the narrowed range; later ones may be
            // anything from 80 to BF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace qelvaran::fuzz
