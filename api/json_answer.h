// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/hijri.h"
#include "core/reading.h"

// How the C surface writes its answers: JSON objects, and the names they give boxes and
// calendars.
namespace qelvaran::json {

// Appends a character that a JSON string cannot hold as it is.
inline void appendEscaped(std::string& json, char c) {
    if (c == '"' || c == '\\') {
        json += '\\';
        json += c;
    } else if (c == '\n') {
        json += "\\n";
    } else {
        constexpr std::string_view kHex = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(c);
        json += "\\u00";
        json += kHex[code >> 4U];
        json += kHex[code & 0xFU];
    }
}

// Appends the text as a JSON string: runs that need no escape go in whole.
inline void appendString(std::string& json, std::string_view text) {
    json += '"';
    for (std::size_t start = 0; start < text.size();) {
        const auto* const special = std::find_if(
            text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
            [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
        const auto at = static_cast<std::size_t>(special - text.begin());
        json.append(text.substr(start, at - start));
        if (at < text.size()) {
            appendEscaped(json, text[at]);
        }
        start = at + 1;
    }
    json += '"';
}

// A JSON object written field by field.
class Object {
  public:
    Object& field(std::string_view name, std::string_view text) {
        key(name);
        appendString(m_json, text);
        return *this;
    }
    Object& field(std::string_view name, bool value) {
        key(name);
        m_json += value ? "true" : "false";
        return *this;
    }
    Object& field(std::string_view name, int value) {
        key(name);
        m_json += std::to_string(value);
        return *this;
    }
    // A field whose value is already JSON.
    Object& raw(std::string_view name, std::string_view json) {
        key(name);
        m_json += json;
        return *this;
    }
    std::string done() { return m_json + "}"; }

  private:
    void key(std::string_view name) {
        m_json += m_json.size() > 1 ? "," : "";
        appendString(m_json, name);
        m_json += ":";
    }

    std::string m_json = "{";
};

// A JSON array written item by item: values already JSON, or strings.
class Array {
  public:
    Array& raw(std::string_view json) {
        separate();
        m_json += json;
        return *this;
    }
    Array& string(std::string_view text) {
        separate();
        appendString(m_json, text);
        return *this;
    }
    std::string done() { return m_json + "]"; }

  private:
    void separate() { m_json += m_json.size() > 1 ? "," : ""; }

    std::string m_json = "[";
};

// "day", "month" or "year".
inline std::string_view boxName(DateField field) {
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

inline std::string_view calendarName(std::optional<Calendar> calendar) {
    if (!calendar) {
        return "";
    }
    return *calendar == Calendar::Hijri ? "hijri" : "gregorian";
}

}  // namespace qelvaran::json
