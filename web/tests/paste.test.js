// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole dates pasted and dropped, through the engine's reader, and undone.
import { test, expect, typeDate, shownParagraphs, answeredParagraphs } from './page.js';

test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

async function paste(page, selector, text) {
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await page.locator(selector).focus();
  await page.keyboard.press('ControlOrMeta+V');
}

async function boxValues(page) {
  return Promise.all(['#Text1', '#Text2', '#Text3'].map((id) => page.locator(id).inputValue()));
}

test('a Hijri date pasted into any box fills the three and chooses the calendar', async ({ page, engine }) => {
  await paste(page, '#Text2', '21 ذو القعدة 1410 هـ');
  expect(await boxValues(page)).toEqual(['21', '11', '1410']);
  await expect(page.locator('#hijri')).toBeChecked();
  await expect(page.locator('#announcer')).toHaveText('يوم الميلاد 21 ، شهر الميلاد 11 ، سنة الميلاد 1410 ، التاريخ هجري');
  await page.keyboard.press('Enter');
  const answer = engine.answer('21', '11', '1410', true);
  await expect(page.locator('#hijri-line [aria-hidden]')).toHaveText('21/11/1410 هـ ، يوافق 15/6/1990 م');
  await expect(page.locator('#announcer')).toHaveText(answer.hijriLineSpoken);
  await expect.poll(() => shownParagraphs(page)).toEqual(answeredParagraphs(answer));
});

test('undo takes back a whole date pasted, calendar and all', async ({ page }) => {
  await typeDate(page, ['3', '', '']);
  await paste(page, '#Text3', '15/6/1990');
  expect(await boxValues(page)).toEqual(['15', '6', '1990']);
  await page.keyboard.press('ControlOrMeta+Z');
  expect(await boxValues(page)).toEqual(['3', '', '']);

  await paste(page, '#Text1', '1410/11/21 هـ');
  await expect(page.locator('#hijri')).toBeChecked();
  await page.keyboard.press('ControlOrMeta+Z');
  await expect(page.locator('#hijri')).not.toBeChecked();
  expect(await boxValues(page)).toEqual(['3', '', '']);
  // Said as the boxes now read, and the calendar it went back to.
  await expect(page.locator('#announcer')).toHaveText('يوم الميلاد 3 ، شهر الميلاد ، سنة الميلاد ، التاريخ ميلادي');
});

test('an unmarked date keeps the calendar chosen', async ({ page }) => {
  await page.locator('#hijri').check();
  await paste(page, '#Text1', '21/11/1410');
  expect(await boxValues(page)).toEqual(['21', '11', '1410']);
  await expect(page.locator('#hijri')).toBeChecked();
  // The calendar was not changed, so it is not said.
  await expect(page.locator('#announcer')).toHaveText('يوم الميلاد 21 ، شهر الميلاد 11 ، سنة الميلاد 1410');
});

test('digits pasted go into the box, cleaned and within its limit', async ({ page }) => {
  await paste(page, '#Text3', ' \u200F١٩٩٠١ ');
  await expect(page.locator('#Text3')).toHaveValue('١٩٩٠');
  await paste(page, '#Text1', '1');
  await paste(page, '#Text1', '56');
  // What was just put in gives way first.
  await expect(page.locator('#Text1')).toHaveValue('15');
});

test('a text with no date is refused beside the box, which keeps what it had', async ({ page, engine }) => {
  await typeDate(page, ['', '6', '']);
  await paste(page, '#Text2', 'غدا');
  await expect(page.locator('#Text2')).toHaveValue('6');
  await expect(page.locator('#reason-month')).toHaveText(engine.judgePiece('غدا', 'month').reason);
  await expect(page.locator('#Text2')).not.toHaveAttribute('aria-invalid');
});

test('a date dropped into a box fills the three', async ({ page, engine }) => {
  await page.locator('#Text3').dispatchEvent('drop', {
    dataTransfer: await page.evaluateHandle(() => {
      const data = new DataTransfer();
      data.setData('text/plain', '1990-06-15');
      return data;
    }),
  });
  const { day, month, year } = engine.judgePiece('1990-06-15', 'year');
  expect([day, month, year]).toEqual(['15', '06', '1990']);
  expect(await boxValues(page)).toEqual([day, month, year]);
  await expect(page.locator('#Text3')).toBeFocused();
});

test('a pasted Hijri date, and its undo, show the forms of the calendar the boxes are in', async ({ page, engine }) => {
  const forms = (calendar) => engine.words().boxes.map((box) => (calendar === 'hijri' ? box.hijriForm : box.form));
  const shownForms = () => Promise.all(['day', 'month', 'year'].map((box) => page.locator(`#form-${box}`).textContent()));
  await paste(page, '#Text1', '21/11/1410 هـ');
  await expect(page.locator('#hijri')).toBeChecked();
  expect(await shownForms()).toEqual(forms('hijri'));
  await page.keyboard.press('ControlOrMeta+Z');
  await expect(page.locator('#hijri')).not.toBeChecked();
  expect(await shownForms()).toEqual(forms('gregorian'));
});

test('a text with no date is said as well as shown', async ({ page, engine }) => {
  const { reason } = engine.judgePiece('غدا', 'day');
  await paste(page, '#Text1', 'غدا');
  await expect(page.locator('#reason-day')).toHaveText(reason);
  await expect(page.locator('#announcer')).toHaveText(reason);
});

test('an edit after a paste is undone as an edit, not as the paste', async ({ page }) => {
  await paste(page, '#Text1', '15/6/1990');
  expect(await boxValues(page)).toEqual(['15', '6', '1990']);
  await page.locator('#Text3').focus();
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await expect(page.locator('#Text3')).toHaveValue('199');
  await page.keyboard.press('ControlOrMeta+Z');
  // The paste stays: only the deletion may be taken back.
  expect((await boxValues(page)).slice(0, 2)).toEqual(['15', '6']);
  await expect(page.locator('#Text3')).not.toHaveValue('');
});

test('a paste of megabytes is refused, and the engine reads on', async ({ page, engine }) => {
  const huge = 'x'.repeat(2 * 1024 * 1024);
  await paste(page, '#Text1', huge);
  await expect(page.locator('#reason-day')).toHaveText(engine.judgePiece('x', 'day').reason);
  await expect(page.locator('#Text1')).toHaveValue('');
  await paste(page, '#Text3', '1'.repeat(2 * 1024 * 1024));
  await expect(page.locator('#Text3')).toHaveValue('1111');
  await typeDate(page, ['15', '6', '1990']);
  await page.locator('#Text3').press('Enter');
  await expect.poll(() => shownParagraphs(page)).toEqual(answeredParagraphs(engine.answer('15', '6', '1990', false)));
});
