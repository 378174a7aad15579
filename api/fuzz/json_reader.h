// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A strict reader of one JSON value, written apart from the engine's writer so that it can
// judge it: RFC 8259's grammar, strings of well-formed UTF-8 only.
namespace qelvaran::fuzz {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a string's value, or a number as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> fields;
    bool repeatedName = false;  // an object that names a field twice

    const JsonValue* field(std::string_view name) const;
};

// The value that the whole text is, or nothing when the text is anything else.
std::optional<JsonValue> readJson(std::string_view text);

// Whether the bytes are well-formed UTF-8, by Unicode's table of well-formed byte sequences.
bool isWellFormedUtf8(std::string_view bytes);

}  // namespace qelvaran::fuzz
