// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's module under Node, for the page's build (its words) and its tests (the answers
// the page must show). The WebAssembly is handed over read, so that the module never fetches.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

export function engineDir() {
  const dir = process.env.QELVARAN_ENGINE_DIR;
  if (!dir) throw new Error('QELVARAN_ENGINE_DIR names no folder: build with make web');
  return path.resolve(dir);
}

export async function loadNodeEngine(dir = engineDir()) {
  const require = createRequire(import.meta.url);
  const createQelvaranEngine = require(path.join(dir, 'qelvaran_engine.js'));
  const module = await createQelvaranEngine({
    wasmBinary: readFileSync(path.join(dir, 'qelvaran_engine.wasm')),
  });
  const answer = module.cwrap('qelvaran_answer', 'string', ['string', 'string', 'string', 'number']);
  const judgePiece = module.cwrap('qelvaran_judge_piece', 'string', ['string', 'number']);
  const judgeKey = module.cwrap('qelvaran_judge_key', 'string',
                                ['string', 'number', 'number', 'number', 'number', 'number']);
  return {
    words: () => JSON.parse(module.ccall('qelvaran_words', 'string', [], [])),
    answer: (day, month, year, hijri) => JSON.parse(answer(day, month, year, hijri ? 1 : 0)),
    judgePiece: (piece, box) => JSON.parse(judgePiece(piece, box)),
    judgeKey: (...args) => JSON.parse(judgeKey(...args)),
  };
}
