// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random calls of the C surface, as raw bytes, through the native engine and both WebAssembly
// modules (Node's and the page's): every answer must be the same bytes in all three.
//   node random_differential.mjs ENGINE_REPLAY WEB_API_DIR [COUNT [SEED]]
// The seed is printed, so that a failing run can be made again.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { callEngine } from '../../web/src/engine-surface.js';

const [replay, webDir, countArg = '20000', seedArg] = process.argv.slice(2);
const count = Number(countArg);
const seed = seedArg === undefined ? Math.floor(Math.random() * 2 ** 32) : Number(seedArg) >>> 0;

// mulberry32: small, fast and the same on every machine.
function randomFrom(start) {
  let state = start >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}
const random = randomFrom(seed);
const below = (n) => Math.floor(random() * n);
const pick = (items) => items[below(items.length)];

const encoder = new TextEncoder();
// Pieces that dates are made of, and that break them: digits of each script, separators, month
// names, calendar marks, characters no one sees, and bytes that are not UTF-8.
const pieces = [
  '0', '1', '2', '5', '9', '15', '29', '31', '12', '1990', '1410', '2010', '1900',
  '٠', '١', '٥', '٩', '۱', '۵', '۹', '１', '５',
  '/', '-', '.', ' ', '\t', '\n', ':', '\\', '،', '٫', '\u00A0', '\u200F', '\u200B', '\uFEFF',
  '\u0000', '\uFFFD', '+', 'a', 'e', 'ب', 'هـ', 'م', 'يونيو', 'حزيران', 'ذو القعدة', 'June',
  'AH', 'رمضان', '10:30', '😀', '\u0651',
];
const rawBytes = [[0xc0, 0xaf], [0xe0, 0x80, 0xb1], [0xed, 0xa0, 0x80], [0xf4, 0x90, 0x80, 0x80],
                  [0xff], [0x80], [0xd9], [0xf0, 0x9f, 0x98], [0xe2, 0x82]];

function randomText() {
  const parts = [];
  const length = below(8) === 0 ? below(200) : below(7);
  for (let k = 0; k < length; ++k) {
    const roll = below(10);
    if (roll === 0) parts.push(Uint8Array.from(pick(rawBytes)));
    else if (roll === 1) parts.push(Uint8Array.of(below(256)));
    else parts.push(encoder.encode(pick(pieces)));
  }
  const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) { bytes.set(part, at); at += part.length; }
  return bytes;
}

function randomCall() {
  const name = below(3);
  const numbers = [below(10) === 0 ? below(7) - 2 : below(3), below(7) - 1, below(2), below(2), below(2)];
  if (name === 0) numbers[0] = below(3);
  return { name, numbers, texts: [randomText(), randomText(), randomText()] };
}

// The calls as engine_replay reads them.
function recordsOf(calls) {
  const chunks = [];
  const word = (value) => { const b = Buffer.alloc(4); b.writeInt32LE(value); return b; };
  for (const call of calls) {
    chunks.push(Buffer.of(call.name), ...call.numbers.map(word));
    for (const text of call.texts) chunks.push(word(text.length), Buffer.from(text));
  }
  return Buffer.concat(chunks);
}

const CALL_NAMES = ['qelvaran_answer', 'qelvaran_judge_piece', 'qelvaran_judge_key'];
function answersOf(module, calls) {
  const lines = [];
  for (const { name, numbers, texts } of calls) {
    const args = name === 0 ? [texts, [numbers[0]]] : [[texts[0]], name === 1 ? [numbers[0]] : numbers];
    lines.push(Buffer.from(callEngine(module, CALL_NAMES[name], ...args)));
  }
  return lines;
}

const calls = Array.from({ length: count }, randomCall);
const native = spawnSync(replay, { input: recordsOf(calls), maxBuffer: 1 << 30 });
if (native.status !== 0) {
  console.error(`random differential: engine_replay failed: ${native.stderr}`);
  process.exit(1);
}
const nativeLines = [];
for (let at = 0; at < native.stdout.length;) {
  const end = native.stdout.indexOf(0x0a, at);
  nativeLines.push(native.stdout.subarray(at, end));
  at = end + 1;
}

const wasmBinary = readFileSync(path.join(webDir, 'qelvaran_engine.wasm'));
const require = createRequire(import.meta.url);
const nodeModule = await require(path.resolve(webDir, 'qelvaran_engine.js'))({ wasmBinary });
const { default: createPageEngine } =
  await import(pathToFileURL(path.resolve(webDir, 'qelvaran_page_engine.mjs')).href);
const pageModule = await createPageEngine({ wasmBinary: readFileSync(path.join(webDir, 'qelvaran_page_engine.wasm')) });

let failures = 0;
for (const [label, module] of [['the Node module', nodeModule], ['the page\'s module', pageModule]]) {
  const lines = answersOf(module, calls);
  if (nativeLines.length !== calls.length) {
    console.error(`random differential: the native engine gave ${nativeLines.length} answers for ${calls.length} calls`);
    process.exit(1);
  }
  for (let k = 0; k < calls.length; ++k) {
    if (!lines[k].equals(nativeLines[k])) {
      if (++failures <= 5) {
        console.error(`random differential: call ${k} (${CALL_NAMES[calls[k].name]} ${calls[k].numbers}) with texts ` +
                      `${calls[k].texts.map((t) => Buffer.from(t).toString('hex')).join(' ')}:\n` +
                      `  native: ${nativeLines[k]}\n  ${label}: ${lines[k]}`);
      }
    }
  }
}
if (failures > 0) {
  console.error(`random differential: ${failures} answers differ; seed ${seed}, ${count} calls`);
  process.exit(1);
}
console.log(`random differential: ${count} random calls, seed ${seed}: the native engine and both ` +
            'WebAssembly modules gave the same bytes');
