// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

// The 28 trait paragraphs the result labels show, keyed by the keys a reading writes.
namespace qelvaran {

struct Paragraph {
    std::string_view key;
    std::string_view text;
};

// Each table in the order in which its label tests the keys.
std::span<const Paragraph> signParagraphs();     // Pisces first, then Aries to Aquarius
std::span<const Paragraph> weekdayParagraphs();  // Saturday first, then Sunday to Friday
std::span<const Paragraph> numberParagraphs();   // "1" to "9"

// The paragraph of a key, or an empty text for a text that is no key of the table.
std::string_view signParagraph(std::string_view key);
std::string_view weekdayParagraph(std::string_view key);
std::string_view numberParagraph(std::string_view key);
// The paragraph of any key of a reading, or an empty text for a text that is no key.
std::string_view paragraphOf(std::string_view key);

}  // namespace qelvaran
