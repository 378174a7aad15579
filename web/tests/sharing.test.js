// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A reading copied as text and as right-to-left HTML.
import { test, expect, readDate } from './page.js';

test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

test('copy puts the reading on the clipboard as text and as right-to-left HTML', async ({ page, engine }) => {
  await readDate(page, ['21', '11', '1410'], { hijri: true });
  await page.locator('#copy').click();
  await expect(page.locator('#announcer')).toHaveText(engine.words().spokenMessages.copied);
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return {
      text: await (await item.getType('text/plain')).text(),
      html: await (await item.getType('text/html')).text(),
    };
  });
  const answer = engine.answer('21', '11', '1410', true);
  expect(copied.text).toBe(answer.copyText);
  expect(copied.text.split('\n')[0]).toBe('تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م');
  const parts = await page.evaluate((html) => {
    const div = new DOMParser().parseFromString(html, 'text/html').querySelector('div[dir="rtl"]');
    return [...div.querySelectorAll('p')].map((p) => p.textContent);
  }, copied.html);
  expect(parts).toEqual(answer.copyText.split('\n\n'));
});

test('a Gregorian reading after a Hijri one forgets the Hijri date in its copy', async ({ page, engine }) => {
  await readDate(page, ['21', '11', '1410'], { hijri: true });
  await readDate(page, ['1', '1', '2000'], { hijri: false });
  await page.locator('#copy').click();
  await expect(page.locator('#announcer')).toHaveText(engine.words().spokenMessages.copied);
  const text = await page.evaluate(() => navigator.clipboard.readText());
  expect(text).toBe(engine.answer('1', '1', '2000', false).copyText);
  expect(text.split('\n')[0]).toBe('تاريخ الميلاد : 1/1/2000');
});

test('the share button is offered only where the system has a share sheet', async ({ page }) => {
  await readDate(page, ['15', '6', '1990']);
  const canShare = await page.evaluate(() => typeof navigator.share === 'function');
  await expect(page.locator('#share')).toBeVisible({ visible: canShare });
});

test('with a share sheet, the reading is handed to it', async ({ page, engine }) => {
  await page.addInitScript(() => {
    window.sharedWith = [];
    navigator.share = async (data) => { window.sharedWith.push(data); };
  });
  await page.reload();
  await readDate(page, ['15', '6', '1990']);
  await page.locator('#share').click();
  await expect.poll(() => page.evaluate(() => window.sharedWith))
    .toEqual([{ title: 'Qelvaran', text: engine.answer('15', '6', '1990', false).copyText }]);
});

test('a paragraph selected and copied is its text as seen, without what only the ear gets', async ({ page, engine }) => {
  await readDate(page, ['15', '6', '1990']);
  const answer = engine.answer('15', '6', '1990', false);
  expect(answer.paragraphs[0].spoken).not.toBe(answer.paragraphs[0].text);
  await page.locator('#Label4 p').click({ clickCount: 3 });
  await page.keyboard.press('ControlOrMeta+C');
  await expect.poll(() => page.evaluate(() => navigator.clipboard.readText()).then((text) => text.trim()))
    .toBe(answer.paragraphs[0].text);
});

test('closing the share sheet is no error', async ({ page }) => {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => {
    window.shareTries = 0;
    navigator.share = async () => {
      window.shareTries += 1;
      throw new DOMException('Share canceled', 'AbortError');
    };
  });
  await page.reload();
  await readDate(page, ['15', '6', '1990']);
  await page.locator('#share').click();
  await expect.poll(() => page.evaluate(() => window.shareTries)).toBe(1);
  // A turn for an unhandled rejection to be reported.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
  expect(errors).toEqual([]);
});
