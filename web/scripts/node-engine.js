// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's module under Node, for the page's build (its words) and its tests (the answers
// the page must show). The WebAssembly is handed over read, so that the module never fetches.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { engineSurface } from '../src/engine-surface.js';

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
  return engineSurface(module);
}
