// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site carries the notice of everything in it that is others' work, and its own licence.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test, expect } from '@playwright/test';

const site = path.resolve(process.env.QELVARAN_SITE_DIR ?? 'site');
const notice = (name) => readFileSync(path.join(site, 'licences', name), 'utf8');

test('every font, library and runtime the site carries has its notice beside it', () => {
  const assets = readdirSync(path.join(site, 'assets'));
  // What the site carries, each with words its notice must hold.
  const carried = [
    [assets.some((name) => name.startsWith('NotoNaskhArabicUI-Bold')), 'Noto-fonts-OFL-1.1.txt', 'SIL Open Font License'],
    [assets.some((name) => name.startsWith('DejaVuSans-Bold')), 'DejaVu-fonts.txt', 'Bitstream'],
    [assets.some((name) => name.endsWith('.wasm')), 'emscripten-runtime-and-libraries.txt', 'Apache-2.0 with LLVM exception'],
    [readdirSync(site).some((name) => name.startsWith('workbox-')), 'Workbox-MIT.txt', 'Google LLC'],
    [true, 'Qelvaran-GPL-3.0-or-later.txt', 'GNU GENERAL PUBLIC LICENSE'],
  ];
  for (const [present, name, words] of carried) {
    expect(present, name).toBe(true);
    expect(notice(name), name).toContain(words);
  }
  expect(readdirSync(path.join(site, 'licences')).sort()).toEqual(carried.map(([, name]) => name).sort());
});
