// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's C surface (api/qelvaran.h) as JavaScript: texts in, parsed JSON answers out.
import createQelvaranEngine from 'qelvaran-engine';

const BOXES = { day: 0, month: 1, year: 2 };

export async function startEngine() {
  const module = await createQelvaranEngine();
  const answer = module.cwrap('qelvaran_answer', 'string', ['string', 'string', 'string', 'number']);
  const judgePiece = module.cwrap('qelvaran_judge_piece', 'string', ['string', 'number']);
  const judgeKey = module.cwrap('qelvaran_judge_key', 'string',
                                ['string', 'number', 'number', 'number', 'number', 'number']);
  return {
    // Everything the page shows after «الصفات».
    answer: (day, month, year, hijri) => JSON.parse(answer(day, month, year, hijri ? 1 : 0)),
    // What a box makes of a pasted or dropped piece.
    judgePiece: (piece, box) => JSON.parse(judgePiece(piece, BOXES[box])),
    // What a box does with a typed character.
    judgeKey: (typed, box, { length, selection, caretAtEnd, nextIsEmpty }) =>
      JSON.parse(judgeKey(typed, BOXES[box], length, selection ? 1 : 0, caretAtEnd ? 1 : 0,
                          nextIsEmpty ? 1 : 0)),
  };
}
