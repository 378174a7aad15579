// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built site served from a folder on a port of its own, for tests that stop the server or
// change what it serves, compressed as a host would serve it.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { createBrotliCompress } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

export async function serveSite(folder) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = TYPES[path.extname(file)] ?? 'application/octet-stream';
    const compressed = /\bbr\b/.test(request.headers['accept-encoding'] ?? '') && !/png|woff2/.test(type);
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache',
                              ...(compressed ? { 'Content-Encoding': 'br' } : {}) });
    const body = createReadStream(file);
    (compressed ? body.pipe(createBrotliCompress()) : body).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

// Run as a program: serves the folder until ended, and prints its address.
//   node tests/site-server.js SITE_DIR
if (import.meta.url === `file://${process.argv[1]}`) {
  const { url } = await serveSite(path.resolve(process.argv[2]));
  console.log(url);
}
