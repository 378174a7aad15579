// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every character the page can show: its words, every answer in both calendars over the
// program's years, the refusals, and the digits a box keeps as typed. The fonts are cut down
// to these.
import { loadNodeEngine } from './node-engine.js';
import { BOX_NAMES } from '../src/engine-surface.js';

// Every text of a JSON value.
function textsOf(value) {
  if (typeof value === 'string') return [value];
  if (value && typeof value === 'object') return Object.values(value).flatMap(textsOf);
  return [];
}

export async function pageCharacters() {
  const engine = await loadNodeEngine();
  const shown = new Set();
  const take = (value) => {
    for (const text of textsOf(value)) for (const character of text) shown.add(character);
  };
  take(engine.words());
  // Days early and late in every month of the years in both calendars (every sign, weekday
  // and number, every month's length refused), and the months and years outside the range.
  for (const [hijri, first, last] of [[false, 1899, 2011], [true, 1316, 1433]]) {
    for (let year = first; year <= last; ++year) {
      for (let month = 0; month <= 13; ++month) {
        for (const day of [0, 1, 2, 15, 28, 29, 30, 31, 32]) {
          take(engine.answer(String(day), String(month), String(year), hijri));
        }
      }
    }
  }
  for (const [day, month, year] of [['', '', ''], ['1.5', '6', '1990'], ['a', 'b', 'c']]) {
    take(engine.answer(day, month, year, false));
    take(engine.answer(day, month, year, true));
  }
  for (const box of BOX_NAMES) {
    take(engine.judgePiece('abc', box));
    take(engine.judgeKey('a', box, { length: 0, selection: false, caretAtEnd: true, nextIsEmpty: true }));
    take(engine.judgeKey('1', box, { length: 4, selection: false, caretAtEnd: true, nextIsEmpty: false }));
  }
  // Digits a box keeps as they were typed: Arabic-Indic and Persian (the full-width ones,
  // which neither face has, are left to the system's fonts).
  for (const zero of [0x0660, 0x06f0]) {
    for (let digit = 0; digit < 10; ++digit) shown.add(String.fromCodePoint(zero + digit));
  }
  // The page's own marks: the menus' arrows and a fault's mark.
  for (const mark of '▾▴✖') shown.add(mark);
  shown.delete('\n');
  return [...shown].sort().join('');
}

if (import.meta.url === `file://${process.argv[1]}`) {
  process.stdout.write(await pageCharacters());
}
