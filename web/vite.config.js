// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's build: the engine's ES module and its WebAssembly, the words written in, the
// files' names hashed, and a service worker that keeps them all for offline use.
import path from 'node:path';
import { defineConfig } from 'vite';
import { VitePWA } from 'vite-plugin-pwa';
import { engineDir, loadNodeEngine } from './scripts/node-engine.js';

const generated = path.resolve(process.env.QELVARAN_GENERATED_DIR ?? 'generated');
const site = path.resolve(process.env.QELVARAN_SITE_DIR ?? 'site');

const escapeHtml = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

// The engine's words: in the HTML where it says {{path}}, and for the script as a module.
function engineWords(words) {
  const virtual = 'virtual:qelvaran-words';
  return {
    name: 'qelvaran-words',
    resolveId: (id) => (id === virtual ? `\0${virtual}` : null),
    load: (id) => (id === `\0${virtual}` ? `export default ${JSON.stringify(words)};` : null),
    transformIndexHtml(html) {
      return html.replace(/\{\{([\w.]+)\}\}/g, (_, name) => {
        const value = name.split('.').reduce((at, key) => at?.[key], words);
        if (typeof value !== 'string') throw new Error(`the engine has no word ${name}`);
        return escapeHtml(value);
      });
    },
  };
}

// The fonts are asked for with the page, not once the style sheet is read: the text is drawn
// in them from the first paint, and does not move when they come.
function preloadFonts() {
  return {
    name: 'qelvaran-preload-fonts',
    transformIndexHtml: {
      order: 'post',
      handler(html, { bundle }) {
        return Object.keys(bundle ?? {}).filter((name) => name.endsWith('.woff2')).map((name) => ({
          tag: 'link',
          attrs: { rel: 'preload', href: `./${name}`, as: 'font', type: 'font/woff2', crossorigin: '' },
          injectTo: 'head',
        }));
      },
    },
  };
}

export default defineConfig(async () => {
  const words = (await loadNodeEngine()).words();
  return {
    base: './',
    publicDir: path.join(generated, 'public'),
    resolve: {
      alias: {
        'qelvaran-engine': path.join(engineDir(), 'qelvaran_page_engine.mjs'),
        '@generated': generated,
      },
    },
    build: {
      outDir: site,
      emptyOutDir: true,
      // Fonts and the WebAssembly stay files of their own, cached once.
      assetsInlineLimit: 0,
      target: 'es2022',
    },
    server: { fs: { allow: ['..', generated, engineDir()] } },
    plugins: [
      engineWords(words),
      preloadFonts(),
      VitePWA({
        injectRegister: false,
        registerType: 'autoUpdate',
        manifest: {
          name: `${words.title} : ${words.page.description}`,
          short_name: words.title,
          description: words.page.description,
          lang: 'ar',
          dir: 'rtl',
          start_url: '.',
          scope: '.',
          display: 'standalone',
          background_color: '#000000',
          theme_color: '#000000',
          icons: [
            { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
            { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
            { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
          ],
        },
        workbox: {
          // What a reading needs offline; the icons are the installer's, fetched when it asks.
          globPatterns: ['**/*.{html,js,css,wasm,woff2,svg,webmanifest}'],
          // A new version is taken at once and the old caches go.
          skipWaiting: true,
          clientsClaim: true,
          cleanupOutdatedCaches: true,
        },
      }),
    ],
  };
});
