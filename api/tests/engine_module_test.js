// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly module as a page uses it: made, then called through cwrap with UTF-8 texts,
// its JSON answers read back.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');

const createQelvaranEngine = require(path.resolve(process.argv[2]));

createQelvaranEngine().then((engine) => {
  const version = engine.cwrap('qelvaran_api_version', 'number', []);
  const answer = engine.cwrap('qelvaran_answer', 'string', ['string', 'string', 'string', 'number']);
  const judgePiece = engine.cwrap('qelvaran_judge_piece', 'string', ['string', 'number']);

  assert.equal(version(), 1);

  // A right-to-left mark before the day, as phones' Arabic keyboards put it, is no part of it.
  const read = JSON.parse(answer('\u200F١٥', '6', '1990', 0));
  assert.equal(read.version, 1);
  assert.equal(read.read, true);
  assert.deepEqual(read.faults, []);
  assert.deepEqual(read.paragraphs.map((p) => p.caption),
                   ['صفات البرج', 'صفات رقم تاريخ الميلاد', 'صفات يوم الأسبوع', 'صفات رقم يوم الميلاد']);
  assert.match(read.paragraphs[0].text, /الجوزاء/);
  assert.match(read.paragraphs[2].text, /الجمعة/);
  assert.ok(read.copyText.startsWith('تاريخ الميلاد : 15/6/1990\n\n'));

  const hijri = JSON.parse(answer('21', '11', '1410', 1));
  assert.equal(hijri.hijriLine, '21/11/1410 هـ ، يوافق 15/6/1990 م');
  assert.equal(hijri.paragraphs[0].text, read.paragraphs[0].text);

  const refused = JSON.parse(answer('1.5', '6', '1990', 0));
  assert.equal(refused.read, false);
  assert.deepEqual(refused.faults.map((f) => f.box), ['day']);
  assert.equal(refused.faults[0].reason, 'اكتب أرقاما فقط');
  assert.equal(refused.copyText, '');

  assert.deepEqual(JSON.parse(judgePiece('21 ذو القعدة 1410 هـ', 0)),
                   { kind: 'date', day: '21', month: '11', year: '1410', calendar: 'hijri' });
  assert.deepEqual(JSON.parse(judgePiece(' ۱۹۹۰۱ ', 2)), { kind: 'digits', text: '۱۹۹۰' });
  assert.equal(JSON.parse(judgePiece('abc', 1)).kind, 'none');

  const judgeKey = engine.cwrap('qelvaran_judge_key', 'string',
                                ['string', 'number', 'number', 'number', 'number', 'number']);
  assert.deepEqual(JSON.parse(judgeKey('٥', 2, 4, 0, 1, 1)),
                   { outcome: 'full', reason: 'المربع ممتلئ ، حدد ما فيه أو امسح بعضه ثم اكتب' });
  assert.equal(JSON.parse(judgeKey('/', 0, 2, 0, 1, 1)).outcome, 'moveOn');

  const words = JSON.parse(engine.ccall('qelvaran_words', 'string', [], []));
  assert.deepEqual(words.boxes.map((box) => [box.box, box.caption, box.limit]),
                   [['day', 'يوم الميلاد', 2], ['month', 'شهر الميلاد', 2], ['year', 'سنة الميلاد', 4]]);
  assert.equal(words.read, 'الصفات');
  assert.equal(words.messages.editor, 'مهندس \\ Dervallo .');
  console.log('the module answers as the engine does');
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
