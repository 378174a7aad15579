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

// A JSON object written field by field.
class Object {
  public:
    Object& field(std::string_view name, std::string_view text) {
        key(name);
        string(text);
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
        string(name);
        m_json += ":";
    }
    void string(std::string_view text) {
        m_json += '"';
        // Runs that need no escape go in whole.
        for (std::size_t start = 0; start < text.size();) {
            const auto* const special = std::find_if(
                text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), [](char c) {
                    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
                });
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
