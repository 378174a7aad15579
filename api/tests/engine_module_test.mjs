// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly module as a page uses it: made, then called through the page's own wrapper of
// the C surface, its JSON answers read back.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { engineSurface } from '../../web/src/engine-surface.js';

const require = createRequire(import.meta.url);
const createQelvaranEngine = require(path.resolve(process.argv[2]));

try {
  const engine = engineSurface(await createQelvaranEngine());
  assert.equal(engine.version(), 2);

  // A right-to-left mark before the day, as phones' Arabic keyboards put it, is no part of it.
  const read = engine.answer('\u200F١٥', '6', '1990', false);
  assert.equal(read.version, 2);
  assert.equal(read.read, true);
  assert.deepEqual(read.faults, []);
  assert.deepEqual(read.paragraphs.map((p) => p.caption),
                   ['صفات البرج', 'صفات رقم تاريخ الميلاد', 'صفات يوم الأسبوع', 'صفات رقم يوم الميلاد']);
  assert.match(read.paragraphs[0].text, /الجوزاء/);
  assert.match(read.paragraphs[2].text, /الجمعة/);
  assert.ok(read.copyText.startsWith('تاريخ الميلاد : 15/6/1990\n\n'));

  const hijri = engine.answer('21', '11', '1410', true);
  assert.equal(hijri.hijriLine, '21/11/1410 هـ ، يوافق 15/6/1990 م');
  assert.equal(hijri.paragraphs[0].text, read.paragraphs[0].text);

  const refused = engine.answer('1.5', '6', '1990', false);
  assert.equal(refused.read, false);
  assert.deepEqual(refused.faults.map((f) => f.box), ['day']);
  assert.equal(refused.faults[0].reason, 'اكتب أرقاما فقط');
  assert.equal(refused.copyText, '');

  assert.deepEqual(engine.judgePiece('21 ذو القعدة 1410 هـ', 'day'),
                   { kind: 'date', day: '21', month: '11', year: '1410', calendar: 'hijri' });
  assert.deepEqual(engine.judgePiece(' ۱۹۹۰۱ ', 'year'), { kind: 'digits', text: '۱۹۹۰' });
  assert.equal(engine.judgePiece('abc', 'month').kind, 'none');

  // Texts reach the engine whole, as the window hands them over: U+0000 does not cut one, and a
  // lone surrogate is U+FFFD, not joined to what follows.
  assert.deepEqual(engine.judgePiece('1\u00005', 'day'), engine.judgePiece('1\uFFFD5', 'day'));
  assert.equal(engine.judgePiece('1\u00005', 'day').kind, 'none');
  assert.deepEqual(engine.answer('1\u00005', '6', '1990', false),
                   engine.answer('1\uFFFD5', '6', '1990', false));
  assert.equal(engine.answer('1\u00005', '6', '1990', false).read, false);
  assert.deepEqual(engine.judgePiece('1\uDB40!5', 'day'), engine.judgePiece('1\uFFFD!5', 'day'));
  assert.equal(engine.judgePiece('1\uDB40!5', 'day').kind, 'none');
  assert.equal(engine.answer('1\uDB40', '6', '1990', false).read, false);
  // A text far longer than the engine's stack is judged, and the engine answers on.
  const long = '1'.repeat(6 * 1024 * 1024);
  assert.deepEqual(engine.judgePiece(long, 'year'), { kind: 'digits', text: '1111' });
  assert.deepEqual(engine.answer(long, '6', '1990', false), engine.answer('11', '6', '1990', false));
  assert.deepEqual(engine.answer('\u200F١٥', '6', '1990', false), read);

  const atKey = { length: 4, selection: false, caretAtEnd: true, nextIsEmpty: true };
  assert.deepEqual(engine.judgeKey('٥', 'year', atKey),
                   { outcome: 'full', reason: 'المربع ممتلئ ، حدد ما فيه أو امسح بعضه ثم اكتب' });
  assert.equal(engine.judgeKey('/', 'day', { ...atKey, length: 2 }).outcome, 'moveOn');
  assert.equal(engine.judgeKey('\u0000', 'day', { ...atKey, length: 0 }).outcome, 'notADigit');
  assert.throws(() => engine.judgePiece('1', 'week'), RangeError);

  const words = engine.words();
  assert.deepEqual(words.boxes.map((box) => [box.box, box.caption, box.limit]),
                   [['day', 'يوم الميلاد', 2], ['month', 'شهر الميلاد', 2], ['year', 'سنة الميلاد', 4]]);
  assert.equal(words.read, 'الصفات');
  assert.equal(words.messages.editor, 'مهندس \\ Dervallo .');
  console.log('the module answers as the engine does');
} catch (error) {
  console.error(error);
  process.exit(1);
}
