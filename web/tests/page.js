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

// A text as the eye sees it, without what only the ear gets, and as the ear gets it, without
// what only the eye sees.
function seen(element) {
  const copy = element.cloneNode(true);
  copy.querySelectorAll('.spoken, .visually-hidden').forEach((hidden) => hidden.remove());
  return copy.textContent;
}
function heard(element) {
  const copy = element.cloneNode(true);
  copy.querySelectorAll('[aria-hidden="true"]').forEach((hidden) => hidden.remove());
  return copy.textContent;
}
export const seenText = (locator) => locator.evaluate(seen);
export const heardText = (locator) => locator.evaluate(heard);

// The paragraphs on show, top to bottom, each with its caption, seen and heard.
export async function shownParagraphs(page) {
  return page.locator('#reading article:visible').evaluateAll((articles, [seen, heard]) => {
    const [see, hear] = [seen, heard].map((source) => new Function(`return ${source}`)());
    return articles.map((article) => ({
      caption: article.querySelector('h3').textContent,
      text: see(article.querySelector('p')),
      spoken: hear(article.querySelector('p')),
    }));
  }, [seen.toString(), heard.toString()]);
}

// The same as the engine answers them: the blank ones left out.
export function answeredParagraphs(answer) {
  return answer.paragraphs.filter((paragraph) => paragraph.text !== '')
    .map(({ caption, text, spoken }) => ({ caption, text, spoken }));
}
