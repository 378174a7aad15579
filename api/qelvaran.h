/* SPDX-FileCopyrightText: 2026 Qelvaran developers
 * SPDX-License-Identifier: GPL-3.0-or-later */

/* The engine for front ends that call C, such as a WebAssembly module's JavaScript.
 * Every text in and out is UTF-8. A text comes in as its first byte and its length in bytes,
 * so that it may hold U+0000 like any other character; a null text is empty. A sequence that is
 * not well-formed UTF-8 is read as U+FFFD. Every answer is a JSON object, owned by the engine and
 * valid until the next call; a front end copies what it keeps. QELVARAN_API_VERSION rises
 * whenever a call's arguments or a field change their meaning or go; new fields may come without
 * it. */
#ifndef QELVARAN_H
#define QELVARAN_H

/* C callers have no <cstddef>. */
#include <stddef.h> /* NOLINT(modernize-deprecated-headers) */

#ifdef __cplusplus
extern "C" {
#endif

#define QELVARAN_API_VERSION 2

int qelvaran_api_version(void);

/* Everything a page shows after «الصفات», for the three boxes' texts as they hold them and
 * the calendar chosen (0 Gregorian, 1 Hijri):
 *   {"version": 1, "read": true|false, "calendar": "gregorian"|"hijri",
 *    "paragraphs": [{"caption", "text", "spoken"} x 4, top to bottom, "" when left blank],
 *    "faults": [{"box": "day"|"month"|"year", "reason", "spoken"}, ...], the box at fault first,
 *    "hijriLine", "hijriLineSpoken", "copyText"}: "" where there is none. */
const char* qelvaran_answer(const char* day, size_t day_length, const char* month,
                            size_t month_length, const char* year, size_t year_length, int hijri);

/* What a box (0 day, 1 month, 2 year; another number answers {"error": ...}) makes of a piece
 * pasted or dropped into it:
 *   {"kind": "digits", "text": the piece as the box keeps it, within its limit}
 *   {"kind": "date", "day", "month", "year", "calendar": "gregorian"|"hijri"|""}: for the three
 *   {"kind": "none"}: refused, with "reason" said beside the box. */
const char* qelvaran_judge_piece(const char* piece, size_t piece_length, int box);

/* What a box (0 day, 1 month, 2 year) does with a character typed into it, given what it
 * holds: its length in characters, whether some of it is selected (which the key replaces),
 * whether the caret stands at its end, and whether the next box is empty (ignored for the
 * year box, which has none):
 *   {"outcome": "take"|"moveOn"|"goOnIntoNext"|"notADigit"|"full", "reason"}: "moveOn" sends
 *   the focus to the next box, its text selected; "goOnIntoNext" does that and types the
 *   character there; a refusal's "reason" is said beside the box, "" otherwise. */
const char* qelvaran_judge_key(const char* typed, size_t typed_length, int box, int length,
                               int selection, int caret_at_end, int next_is_empty);

/* The words around a reading, for a front end to show (a page has them written in when it is
 * built, so its WebAssembly module goes without them):
 *   {"title", "captions": the four paragraphs' captions, top to bottom,
 *    "boxes": [{"box", "name", "caption", "form", "hijriForm", "limit"} x 3, right to left],
 *    "read", "reset", "hijriChoice", "hijriChoiceSpoken", "gregorianChosenSpoken",
 *    "faultDescription", "help": {"menu", "about", "programme", "editor", "method"},
 *    "messages": {"introduction", "programme", "editor", "method", "noReading", "copied"},
 *    "spokenMessages": the same for the ear,
 *    "page": {"description", "copy", "share", "ok", "unstarted"}: a page's own words}. */
const char* qelvaran_words(void);

#ifdef __cplusplus
}
#endif

#endif
