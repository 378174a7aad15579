// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's engine: its WebAssembly module, made and called through the C surface.
import createQelvaranEngine from 'qelvaran-engine';
import { engineSurface } from './engine-surface.js';

export async function startEngine() {
  return engineSurface(await createQelvaranEngine());
}
