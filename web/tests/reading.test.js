// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Readings: the page shows what the engine answers, at every cusp and leap day and at the
// window's own cases, and refuses as the window refuses.
import { test, expect, readDate, shownParagraphs, answeredParagraphs, seenText, heardText } from './page.js';
import { loadNodeEngine } from '../scripts/node-engine.js';

// Both days of every change of sign in a leap year and a common one, found by the engine.
async function cusps() {
  const engine = await loadNodeEngine();
  const dates = [];
  for (const year of ['2000', '1990']) {
    let before = null;
    for (let month = 1; month <= 12; ++month) {
      for (let day = 1; day <= 31; ++day) {
        const answer = engine.answer(String(day), String(month), year, false);
        if (!answer.read) continue;
        const sign = answer.paragraphs[0].text;
        if (before && before.sign !== sign) dates.push(before.date, [String(day), String(month), year]);
        before = { sign, date: [String(day), String(month), year] };
      }
    }
  }
  return dates;
}

const leapDays = [['29', '2', '1900'], ['28', '2', '1900'], ['1', '3', '1900'], ['29', '2', '1904'],
                  ['29', '2', '1991'], ['29', '2', '1992'], ['29', '2', '2000'], ['31', '12', '2010'],
                  ['1', '1', '1900'], ['1', '1', '1899'], ['1', '1', '2011']];
const windowCases = [['15', '6', '1990'], ['15', '06', '1990'], ['9', '9', '1998'], ['1', '2', '2000'],
                     ['5', '7', '1962'], ['2', '1', '1970'], ['15', '12', '1990'], ['8', '8', '1995'],
                     ['7', '7', '1997'], ['5', '5', '1995'], ['20', '7', '1992'], ['12', '3', '2001'],
                     ['31', '4', '1990'], ['31', '11', '1990'], ['15', '13', '1990'], ['', '', '']];
const hijriCases = [['21', '11', '1410'], ['30', '11', '1410'], ['1', '1', '1317'], ['29', '12', '1432'],
                    ['1', '13', '1410'], ['15', '6', '1990']];

const gregorianDates = [...await cusps(), ...leapDays, ...windowCases];

test('every cusp, leap day and window case shows the engine\'s answer', async ({ page, engine }) => {
  const cases = [...gregorianDates.map((date) => [date, false]), ...hijriCases.map((date) => [date, true])];
  expect(cases.length).toBeGreaterThan(60);
  for (const [date, hijri] of cases) {
    await readDate(page, date, { hijri });
    const answer = engine.answer(...date, hijri);
    await expect.poll(() => shownParagraphs(page), { message: `${date.join('/')}` })
      .toEqual(answeredParagraphs(answer));
    expect(await seenText(page.locator('#hijri-line'))).toBe(answer.hijriLine);
    expect(await heardText(page.locator('#hijri-line'))).toBe(answer.hijriLineSpoken);
    for (const box of ['day', 'month', 'year']) {
      const fault = answer.faults.find((each) => each.box === box);
      const input = page.locator(`.box[data-box="${box}"] input`);
      if (fault) {
        await expect(input).toHaveAttribute('aria-invalid', 'true');
        expect(await seenText(page.locator(`#reason-${box}`))).toBe(fault.reason);
        expect(await heardText(page.locator(`#reason-${box}`))).toBe(`قيمة غير صحيحة ، ${fault.spoken}`);
      } else {
        await expect(input).not.toHaveAttribute('aria-invalid');
      }
    }
  }
});

test('a refusal marks the box, says what to type under it and for a screen reader, and keeps the focus', async ({ page, engine }) => {
  await readDate(page, ['31', '4', '1990']);
  const { reason, spoken } = engine.answer('31', '4', '1990', false).faults[0];
  const day = page.locator('#Text1');
  await expect(day).toHaveAttribute('aria-invalid', 'true');
  await expect(day).toHaveAccessibleName('يوم الميلاد');
  await expect(day).toHaveAccessibleDescription(`قيمة غير صحيحة ، ${spoken} من 1 إلى 31 ، برقم أو رقمين`);
  // Seen beside the box, in words and with a mark that is no colour.
  await expect(page.locator('#reason-day')).toBeVisible();
  const mark = await page.locator('#reason-day').evaluate((reasonText) => getComputedStyle(reasonText, '::before').content);
  expect(mark).toBe('"✖ " / ""');
  await expect(page.locator('#Text3')).toBeFocused();
  await expect(page.locator('#announcer')).toContainText(`يوم الميلاد ، قيمة غير صحيحة ، ${spoken}`);
  expect(await seenText(page.locator('#reason-day'))).toBe(reason);
  // Nothing to copy from a refusal.
  await expect(page.locator('#reading')).toBeHidden();
});

test('a bad month shows the design\'s line as well', async ({ page, engine }) => {
  await readDate(page, ['15', '13', '1990']);
  const answer = engine.answer('15', '13', '1990', false);
  expect(answer.paragraphs[3].text).not.toBe('');
  expect(await seenText(page.locator('#Label7.error-display p'))).toBe(answer.paragraphs[3].text);
  // Heard with its vowels, as the colloquial line it is.
  expect(await heardText(page.locator('#Label7.error-display p'))).toBe(answer.paragraphs[3].spoken);
  expect(answer.paragraphs[3].spoken).not.toBe(answer.paragraphs[3].text);
  await expect(page.locator('#Text2')).toHaveAttribute('aria-invalid', 'true');
  await expect(page.locator('#copy')).toBeHidden();
});

test('keys are judged as the window judges them', async ({ page, engine }) => {
  const year = page.locator('#Text3');
  await year.click();
  await page.keyboard.type('19901');
  await expect(year).toHaveValue('1990');
  const { reason } = engine.judgeKey('1', 'year', { length: 4, selection: false, caretAtEnd: true, nextIsEmpty: true });
  await expect(page.locator('#reason-year')).toHaveText(reason);
  await expect(page.locator('#announcer')).toHaveText(reason);

  const day = page.locator('#Text1');
  await day.click();
  await page.keyboard.type('a');
  await expect(day).toHaveValue('');
  await expect(page.locator('#reason-day')).toHaveText('اكتب أرقاما فقط');
  // A digit taken clears the note.
  await page.keyboard.type('1');
  await expect(page.locator('#reason-day')).toBeHidden();
});

test('Arabic-Indic and Persian digits are taken, and a separator moves on', async ({ page, engine }) => {
  await page.locator('#Text1').click();
  await page.keyboard.type('١٥/۶/١٩٩٠');
  await expect(page.locator('#Text1')).toHaveValue('١٥');
  await expect(page.locator('#Text2')).toHaveValue('۶');
  await expect(page.locator('#Text3')).toHaveValue('١٩٩٠');
  await page.keyboard.press('Enter');
  await expect.poll(() => shownParagraphs(page)).toEqual(answeredParagraphs(engine.answer('15', '6', '1990', false)));
  // The first paragraph takes the focus, and Tab goes on through the others.
  await expect(page.locator('#Label4')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('#Label6')).toBeFocused();
});

test('a digit past a full day goes on into the month', async ({ page }) => {
  await page.locator('#Text1').click();
  await page.keyboard.type('156');
  await expect(page.locator('#Text1')).toHaveValue('15');
  await expect(page.locator('#Text2')).toHaveValue('6');
  await expect(page.locator('#Text2')).toBeFocused();
});

test('«إعادة» empties the boxes, the reading and the calendar, and goes back to the day', async ({ page }) => {
  await readDate(page, ['21', '11', '1410'], { hijri: true });
  await expect(page.locator('#reading')).toBeVisible();
  await page.locator('#Command2').click();
  for (const id of ['#Text1', '#Text2', '#Text3']) await expect(page.locator(id)).toHaveValue('');
  await expect(page.locator('#hijri')).not.toBeChecked();
  await expect(page.locator('#reading')).toBeHidden();
  await expect(page.locator('#hijri-line')).toHaveText('');
  await expect(page.locator('#Text1')).toBeFocused();
});

test('the focus into a box clears the reading, as in the window', async ({ page }) => {
  await readDate(page, ['15', '6', '1990']);
  await expect(page.locator('#reading')).toBeVisible();
  await page.locator('#Text2').click();
  await expect(page.locator('#reading')).toBeHidden();
});

test('the Hijri choice says what each box expects', async ({ page }) => {
  await page.locator('#hijri').check();
  await expect(page.locator('#Text1')).toHaveAccessibleDescription('من 1 إلى 30 ، برقم أو رقمين');
  await expect(page.locator('#Text3')).toHaveAccessibleDescription('من 1317 إلى 1432 ، بأربعة أرقام');
  await page.locator('#hijri').uncheck();
  await expect(page.locator('#Text3')).toHaveAccessibleDescription('من 1900 إلى 2010 ، بأربعة أرقام');
});

test('the introduction is the first view, and the Help menu gives its three messages', async ({ page, engine }) => {
  const { messages, help } = engine.words();
  const { spokenMessages } = engine.words();
  expect(await seenText(page.locator('#introduction p'))).toBe(messages.introduction);
  expect(await heardText(page.locator('#introduction p'))).toBe(spokenMessages.introduction);
  for (const [path, message] of [[[help.about, help.programme], messages.programme],
                                 [[help.about, help.editor], messages.editor],
                                 [[help.method], messages.method]]) {
    await page.getByText(help.menu, { exact: true }).click();
    for (const item of path) await page.getByText(item, { exact: true }).click();
    const dialog = page.getByRole('dialog');
    await expect(dialog).toBeVisible();
    await expect(dialog).toHaveAccessibleDescription(message);
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(page.locator('#HELP > summary')).toBeFocused();
  }
  // The first reading takes the introduction's place.
  await readDate(page, ['15', '6', '1990']);
  await expect(page.locator('#introduction')).toBeHidden();
});

test('a digit typed into a box at fault keeps the fault\'s reason beside it', async ({ page, engine }) => {
  await readDate(page, ['0', '6', '1990']);
  const { reason } = engine.answer('0', '6', '1990', false).faults[0];
  await expect(page.locator('#Text1')).toHaveAttribute('aria-invalid', 'true');
  await page.locator('#Text1').focus();
  await page.keyboard.press('End');
  await page.keyboard.type('5');
  await expect(page.locator('#Text1')).toHaveValue('05');
  expect(await seenText(page.locator('#reason-day'))).toBe(reason);
});

test('the Hijri line goes when the calendar changes', async ({ page }) => {
  await readDate(page, ['21', '11', '1410'], { hijri: true });
  await expect(page.locator('#hijri-line')).not.toBeEmpty();
  await page.locator('#hijri').uncheck();
  await expect(page.locator('#hijri-line')).toBeEmpty();
});

test('a date read shows the number of its day as a paragraph, under its caption', async ({ page, engine }) => {
  await readDate(page, ['15', '6', '1990']);
  const answer = engine.answer('15', '6', '1990', false);
  expect(answer.paragraphs[3].text).not.toBe('');
  const day = page.locator('#Label7');
  await expect(day).toBeVisible();
  await expect(day).not.toHaveClass(/error-display/);
  await expect(day.locator('h3')).toBeVisible();
  await expect(day.locator('h3')).toHaveText(answer.paragraphs[3].caption);
});

test('the same words said twice are said twice: the live region is emptied first', async ({ page, engine }) => {
  // Every text the live region holds, in turn.
  await page.evaluate(() => {
    window.announced = [];
    const region = document.getElementById('announcer');
    new MutationObserver(() => window.announced.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
  await readDate(page, ['31', '4', '1990']);
  await expect(page.locator('#announcer')).not.toBeEmpty();
  const said = await page.locator('#announcer').textContent();
  await page.locator('#Text3').press('Enter');
  await expect.poll(() => page.evaluate(() => window.announced.filter(Boolean).length)).toBe(2);
  const announced = await page.evaluate(() => window.announced);
  expect(announced.filter(Boolean)).toEqual([said, said]);
  // Between the two, the region held nothing.
  const second = announced.lastIndexOf(said);
  expect(announced.slice(announced.indexOf(said) + 1, second)).toContain('');
});
