// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Once visited, the page gives readings with its server stopped, and takes a new version
// cleanly when one is served.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test, expect, readDate, shownParagraphs, answeredParagraphs } from './page.js';
import { serveSite } from './site-server.js';

const site = path.resolve(process.env.QELVARAN_SITE_DIR ?? 'site');

// A page whose service worker has taken it over.
async function visitAndKeep(page, url) {
  await page.goto(url);
  await expect(page.locator('html.started')).toBeAttached();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

test('with the server stopped, a page visited once still gives readings', async ({ browser, engine }) => {
  const server = await serveSite(site);
  const context = await browser.newContext();
  const page = await context.newPage();
  await visitAndKeep(page, server.url);
  await server.close();
  // The server is gone: nothing answers on its port.
  await expect(page.evaluate((url) => fetch(`${url}?not-cached`).then(() => 'answered'), server.url))
    .rejects.toThrow();
  await page.reload();
  await expect(page.locator('html.started')).toBeAttached();
  await readDate(page, ['29', '2', '2000']);
  await expect.poll(() => shownParagraphs(page)).toEqual(answeredParagraphs(engine.answer('29', '2', '2000', false)));
  await context.close();
});

test('a new version is taken cleanly: its page, and one cache', async ({ browser }) => {
  // The site as built, then the same with a changed page, as a new release serves it.
  const folder = mkdtempSync(path.join(os.tmpdir(), 'qelvaran-site-'));
  cpSync(site, folder, { recursive: true });
  const server = await serveSite(folder);
  const context = await browser.newContext();
  const page = await context.newPage();
  await visitAndKeep(page, server.url);

  const index = path.join(folder, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head><meta name="release" content="next">'));
  const worker = path.join(folder, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/(url:"index.html",revision:")[0-9a-f]+/, '$1next'));

  // The new worker comes with the next visit and takes over; the one after shows its page.
  await page.reload();
  await page.evaluate(() => new Promise((resolve) => {
    navigator.serviceWorker.addEventListener('controllerchange', resolve);
    navigator.serviceWorker.getRegistration().then((registration) => registration.update());
  }));
  await page.reload();
  await expect(page.locator('meta[name="release"]')).toHaveAttribute('content', 'next');
  await expect(page.locator('html.started')).toBeAttached();
  const caches = await page.evaluate(() => caches.keys());
  expect(caches.filter((name) => name.includes('precache'))).toHaveLength(1);
  // Offline, the new page is the one kept.
  await server.close();
  await page.reload();
  await expect(page.locator('meta[name="release"]')).toHaveAttribute('content', 'next');
  await context.close();
  rmSync(folder, { recursive: true, force: true });
});

test('opened from a file, the page says why it cannot work', async ({ browser, engine }) => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`file://${path.join(site, 'index.html')}`);
  await expect(page.locator('#unstarted')).toBeVisible();
  await expect(page.locator('#unstarted')).toHaveText(engine.words().page.unstarted);
  await expect(page.locator('html.started')).not.toBeAttached();
  await context.close();
});

test('the page can be installed: Arabic, right to left, with its icons', async ({ playwright, engine }, info) => {
  const server = await serveSite(site);
  // A profile of its own: a browser installs nothing from a private window.
  const profile = mkdtempSync(path.join(os.tmpdir(), 'qelvaran-profile-'));
  const context = await playwright.chromium.launchPersistentContext(profile, info.project.use.launchOptions);
  const page = context.pages()[0] ?? await context.newPage();
  await visitAndKeep(page, server.url);
  const cdp = await context.newCDPSession(page);
  expect((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors).toEqual([]);
  const { data, errors } = await cdp.send('Page.getAppManifest');
  expect(errors).toEqual([]);
  const manifest = JSON.parse(data);
  const { title, page: words } = engine.words();
  expect(manifest).toMatchObject({ lang: 'ar', dir: 'rtl', short_name: title, description: words.description });
  expect(manifest.icons.map((icon) => icon.sizes)).toEqual(['192x192', '512x512', 'any']);
  await context.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
});
