// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's C surface (api/qelvaran.h) over a made WebAssembly module, for the page and for
// its Node tools alike: texts in, parsed JSON answers out.
//
// Each text goes in as UTF-8 on the engine's heap with its length, never on its small stack:
// a text of any length then fits, U+0000 is a character like any other, and TextEncoder writes
// a lone surrogate as U+FFFD, as the window hands one to the engine.

export const BOX_NAMES = ['day', 'month', 'year'];

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Calls the C function `name` with each text (a string, or bytes as they are) as its bytes and
// length, then the numbers, and gives the answer's bytes; frees what it put in.
export function callEngine(module, name, texts, numbers = []) {
  const held = [];
  try {
    const args = [];
    for (const text of texts) {
      const bytes = typeof text === 'string' ? encoder.encode(text) : text;
      const at = module._malloc(Math.max(bytes.length, 1));
      held.push(at);
      module.HEAPU8.set(bytes, at);  // the view read after malloc, which may have grown the heap
      args.push(at, bytes.length);
    }
    const answer = module[`_${name}`](...args, ...numbers);
    const heap = module.HEAPU8;
    return heap.slice(answer, heap.indexOf(0, answer));
  } finally {
    for (const at of held) module._free(at);
  }
}

export function engineSurface(module) {
  const call = (name, texts, numbers) => JSON.parse(decoder.decode(callEngine(module, name, texts, numbers)));
  const boxNumber = (box) => {
    const number = BOX_NAMES.indexOf(box);
    if (number < 0) throw new RangeError(`no box named ${box}`);
    return number;
  };
  return {
    version: () => module._qelvaran_api_version(),
    // Everything the page shows after «الصفات».
    answer: (day, month, year, hijri) =>
      call('qelvaran_answer', [day, month, year], [hijri ? 1 : 0]),
    // What a box makes of a pasted or dropped piece.
    judgePiece: (piece, box) => call('qelvaran_judge_piece', [piece], [boxNumber(box)]),
    // What a box does with a typed character, given what it holds.
    judgeKey: (typed, box, { length, selection, caretAtEnd, nextIsEmpty }) =>
      call('qelvaran_judge_key', [typed],
           [boxNumber(box), length, selection ? 1 : 0, caretAtEnd ? 1 : 0, nextIsEmpty ? 1 : 0]),
    // The words around a reading (only the Node module has them).
    words: () => call('qelvaran_words', []),
  };
}
