// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests share: the page started, a date typed and read, and what the page shows.
import { test as base, expect } from '@playwright/test';
import { loadNodeEngine } from '../scripts/node-engine.js';

// The engine under Node: the answers the page must show, from outside the browser.
const engine = await loadNodeEngine();

export const test = base.extend({
  engine: async ({}, use) => { await use(engine); },
  page: async ({ page }, use) => {
    await page.goto('./');
    await expect(page.locator('html.started')).toBeAttached();
    await use(page);
  },
});
export { expect };

export async function typeDate(page, [day, month, year], { hijri = false } = {}) {
  await page.locator('#Text1').fill(day);
  await page.locator('#Text2').fill(month);
  await page.locator('#Text3').fill(year);
  await page.locator('#hijri').setChecked(hijri);
}

export async function readDate(page, date, options) {
  await typeDate(page, date, options);
  await page.locator('#Text3').press('Enter');
}

// The paragraphs on show, top to bottom, each with its caption.
export async function shownParagraphs(page) {
  return page.locator('#reading article:visible').evaluateAll((articles) =>
    articles.map((article) => ({
      caption: article.querySelector('h3').textContent,
      text: article.querySelector('p').textContent,
    })));
}

// The same as the engine answers them: the blank ones left out.
export function answeredParagraphs(answer) {
  return answer.paragraphs.filter((paragraph) => paragraph.text !== '')
    .map(({ caption, text }) => ({ caption, text }));
}
