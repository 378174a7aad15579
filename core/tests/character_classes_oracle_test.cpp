// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "core/character_classes.h"

namespace qelvaran {
namespace {

// ICU's general categories are the oracle of the engine's own tables, at every code point.
TEST(CharacterClassesOracle, EveryCodePointIsClassedAsIcuClassesIt) {
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        const auto type = static_cast<UCharCategory>(u_charType(c));
        const auto point = static_cast<char32_t>(c);
        ASSERT_EQ(isFormatCharacter(point), type == U_FORMAT_CHAR) << std::hex << c;
        ASSERT_EQ(isCombiningMark(point), type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK)
            << std::hex << c;
        ASSERT_EQ(isDecimalDigit(point), type == U_DECIMAL_DIGIT_NUMBER) << std::hex << c;
        const bool blank = (c >= 0x09 && c <= 0x0D) || c == 0x85 || type == U_SPACE_SEPARATOR ||
                           type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
        ASSERT_EQ(isBlank(point), blank) << std::hex << c;
    }
}

}  // namespace
}  // namespace qelvaran
