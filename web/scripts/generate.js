// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's build takes from elsewhere, made into QELVARAN_GENERATED_DIR: the fonts cut
// down to the characters the page shows, the sky, the icons drawn from the program's SVG, and
// the notices of all the page carries.
//   node scripts/generate.js
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { pageCharacters } from './page-characters.js';
import { skySvg } from './sky.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const generated = path.resolve(process.env.QELVARAN_GENERATED_DIR ?? 'generated');
const icon = path.resolve(here, '../../desktop/app/icons/qelvaran.svg');
const python = process.env.PYTHON ?? '/usr/bin/python3';  // Debian's, with its fontTools

// Made anew each time: nothing an older build made is carried into the site.
rmSync(generated, { recursive: true, force: true });
mkdirSync(path.join(generated, 'public'), { recursive: true });
const characters = path.join(generated, 'characters.txt');
writeFileSync(characters, await pageCharacters());
execFileSync(python, [path.join(here, 'subset-fonts.py'), characters, path.join(generated, 'fonts')],
             { stdio: 'inherit' });
writeFileSync(path.join(generated, 'sky.svg'), skySvg());
copyFileSync(icon, path.join(generated, 'public', 'icon.svg'));
// The page's licence, and the notice of every piece of others' work it carries: the fonts;
// the engine's runtime and C and C++ libraries, which emscripten compiled into the module
// (Debian's record of emscripten says which file is under which licence); Workbox, in the
// page's script and its service worker. Kept beside the page, fetched only when read.
const notices = {
  'Qelvaran-GPL-3.0-or-later.txt': path.resolve(here, '../../LICENSE'),
  'Noto-fonts-OFL-1.1.txt': '/usr/share/doc/fonts-noto-ui-core/copyright',
  'DejaVu-fonts.txt': '/usr/share/doc/fonts-dejavu-core/copyright',
  'emscripten-runtime-and-libraries.txt': '/usr/share/doc/emscripten/copyright',
  'Workbox-MIT.txt': path.resolve(here, '../node_modules/workbox-window/LICENSE'),
};
mkdirSync(path.join(generated, 'public', 'licences'), { recursive: true });
for (const [name, source] of Object.entries(notices)) {
  copyFileSync(source, path.join(generated, 'public', 'licences', name));
}

// A browser fetches them with the page's first visit: a palette of their own keeps them small.
for (const size of [192, 512]) {
  const png = path.join(generated, 'public', `icon-${size}.png`);
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', png, icon]);
  execFileSync('pngquant', ['--quality', '80-95', '--speed', '1', '--force', '--output', png, png]);
}
