// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's figures, printed beside their goals: what a first visit fetches, brotli as a host
// would serve it; Lighthouse's four scores under its mobile settings; and how long from the
// key press to the reading painted.
//   node bench/page-bench.js     (QELVARAN_SITE_DIR names the built site)
import { execSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { chromium } from '@playwright/test';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serveSite } from '../tests/site-server.js';

const site = path.resolve(process.env.QELVARAN_SITE_DIR ?? 'site');
const chromiumPath = process.env.CHROMIUM ??
  execSync('command -v chromium', { encoding: 'utf8', shell: '/bin/sh' }).trim();
const rootFlags = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const server = await serveSite(site);
const browser = await chromium.launch({ executablePath: chromiumPath });

// Every file a first visit fetches, the page's and its service worker's, each counted once.
async function firstVisit() {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true });
  const fetched = new Set();
  context.on('request', (request) => fetched.add(new URL(request.url()).pathname));
  const page = await context.newPage();
  await page.goto(server.url);
  await page.locator('html.started').waitFor({ state: 'attached' });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);  // the worker's precache fetches
  await context.close();
  let raw = 0;
  let brotli = 0;
  for (const name of fetched) {
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    const bytes = readFileSync(file);
    raw += bytes.length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { files: fetched.size, raw, brotli };
}

// From the key press to the reading done, ready to be painted (the page's own work), and to
// the frame that shows it, for each of a run of readings.
async function paintAfterKey(runs) {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.locator('html.started').waitFor({ state: 'attached' });
  const work = [];
  const painted = [];
  for (let run = 0; run < runs; ++run) {
    await page.locator('#Text1').fill(String(1 + (run % 28)));
    await page.locator('#Text2').fill(String(1 + (run % 12)));
    await page.locator('#Text3').fill(String(1900 + run));
    await page.evaluate(() => {
      window.measured = new Promise((resolve) => {
        document.getElementById('Text3').addEventListener('keydown', (event) => {
          let done;
          // Heard after the page's own handler of the submission Enter makes.
          document.getElementById('entry').addEventListener('submit', () => {
            done = performance.now() - event.timeStamp;
          }, { once: true });
          // The task after the next frame's callbacks runs once that frame is painted.
          requestAnimationFrame(() => setTimeout(() =>
            resolve([done, performance.now() - event.timeStamp])));
        }, { once: true });
      });
    });
    await page.locator('#Text3').press('Enter');
    const [done, shown] = await page.evaluate(() => window.measured);
    work.push(done);
    painted.push(shown);
  }
  await page.close();
  const figures = (times) => {
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(runs / 2)], worst: times[runs - 1] };
  };
  return { work: figures(work), painted: figures(painted) };
}

async function lighthouseScores() {
  const chrome = await chromeLauncher.launch({
    chromePath: chromiumPath,
    chromeFlags: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', ...rootFlags],
  });
  try {
    const { lhr } = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error' });
    const failed = Object.values(lhr.categories).flatMap(({ auditRefs }) => auditRefs)
      .map(({ id }) => lhr.audits[id])
      .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
      .map((audit) => audit.id);
    return { failed, ...Object.fromEntries(Object.values(lhr.categories).map(({ id, score }) => [id, Math.round(score * 100)])) };
  } finally {
    await chrome.kill();
  }
}

try {
  const visit = await firstVisit();
  console.log(`first visit: ${visit.files} files, ${visit.raw} bytes, ${visit.brotli} bytes brotli ` +
              `(${(visit.brotli / 1024).toFixed(1)} KB; goal: at most 150 KB)`);
  const paint = await paintAfterKey(41);
  console.log(`Enter to the reading ready to paint: median ${paint.work.median.toFixed(1)} ms, worst ` +
              `${paint.work.worst.toFixed(1)} ms of 41; to the frame that shows it: median ` +
              `${paint.painted.median.toFixed(1)} ms, worst ${paint.painted.worst.toFixed(1)} ms ` +
              '(goal: the frame after the key, within 16 ms)');
  const scores = await lighthouseScores();
  console.log(`Lighthouse, mobile: performance ${scores.performance}, accessibility ${scores.accessibility}, ` +
              `best practices ${scores['best-practices']}, SEO ${scores.seo} ` +
              '(goals: 95, 100, 100, 100)');
  if (scores.failed.length) console.log(`  audits short of their best: ${[...new Set(scores.failed)].join(', ')}`);
} finally {
  await browser.close();
  await server.close();
}
