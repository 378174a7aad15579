// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Unicode general categories the entry rules ask about, for every code point, without a
// Unicode library: a page built from the engine has none.
namespace qelvaran {

// A format character (Cf): the direction marks phones insert, joiners, the byte order mark.
bool isFormatCharacter(char32_t c);
// A non-spacing or enclosing mark (Mn, Me), such as a variation selector or the keycap.
bool isCombiningMark(char32_t c);
// A decimal digit of any script (Nd).
bool isDecimalDigit(char32_t c);
// A blank: the ASCII controls from tab to carriage return, the next-line control, and the
// space, line and paragraph separators (Zs, Zl, Zp).
bool isBlank(char32_t c);

}  // namespace qelvaran
