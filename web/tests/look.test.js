// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as people meet it: no rule axe knows broken, targets a finger can take, text that
// stands out from the sky, no sideways scrolling from a small phone to 200 % zoom, and
// screenshots to look at.
import path from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { test, expect, readDate } from './page.js';

const screenshots = path.resolve(process.env.QELVARAN_SCREENSHOT_DIR ?? 'test-results/screenshots');

// The page in the states a user meets, each with its name.
const states = {
  start: async () => {},
  reading: (page) => readDate(page, ['15', '6', '1990']),
  hijri: (page) => readDate(page, ['21', '11', '1410'], { hijri: true }),
  refusal: (page) => readDate(page, ['31', '13', '2011']),
  help: async (page) => {
    await page.locator('#HELP > summary').click();
    await page.locator('#ABOUT > summary').click();
  },
  message: async (page) => {
    await page.locator('#HELP > summary').click();
    await page.locator('#METHOD').click();
  },
};

for (const [name, reach] of Object.entries(states)) {
  test(`${name}: axe finds nothing, nothing scrolls sideways, and a screenshot is taken`, async ({ page }, info) => {
    await reach(page);
    const results = await new AxeBuilder({ page }).analyze();
    expect(results.violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(' ')}`)).toEqual([]);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(page.viewportSize().width);
    await page.screenshot({ path: path.join(screenshots, `${info.project.name}-${name}.png`), fullPage: true });
  });
}

test('nothing scrolls sideways from a 320 px phone to 200 % zoom', async ({ page }) => {
  // 200 % zoom on a 1280 px screen lays the page out in 640 CSS pixels.
  for (const width of [320, 640]) {
    await page.setViewportSize({ width, height: 640 });
    for (const reach of Object.values(states)) {
      await page.reload();
      await expect(page.locator('html.started')).toBeAttached();
      await reach(page);
      expect(await page.evaluate(() => document.documentElement.scrollWidth), `at ${width} px`).toBeLessThanOrEqual(width);
    }
  }
});

test('every target a finger takes is at least 48 px each way', async ({ page }) => {
  await readDate(page, ['15', '6', '1990']);
  await page.locator('#HELP > summary').click();
  await page.locator('#ABOUT > summary').click();
  const small = await page.locator('button:visible, summary:visible, input:not([type=checkbox]):visible, label[for=hijri]')
    .evaluateAll((targets) => targets.map((target) => {
      const box = target.getBoundingClientRect();
      return { target: target.id || target.textContent.trim(), width: box.width, height: box.height };
    }).filter(({ width, height }) => width < 48 || height < 48));
  expect(small).toEqual([]);
});

test('every text stands out from the lightest of the sky by at least 4.5 to 1', async ({ page }) => {
  await readDate(page, ['31', '4', '1990']);
  const worst = await page.evaluate(async () => {
    const luminance = ([r, g, b]) => {
      const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    // The sky drawn as the page draws it, and its lightest pixel.
    const url = getComputedStyle(document.body, '::before').backgroundImage.match(/url\("(.+)"\)/)[1];
    const sky = new Image();
    sky.src = url;
    await sky.decode();
    const canvas = new OffscreenCanvas(sky.naturalWidth, sky.naturalHeight);
    const context = canvas.getContext('2d');
    context.drawImage(sky, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let lightest = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      lightest = Math.max(lightest, luminance([pixels[i], pixels[i + 1], pixels[i + 2]]));
    }
    // Every text that stands on the sky itself.
    const onSky = [...document.querySelectorAll('h1, summary, label, .reason, .introduction p, #hijri-line')]
      .filter((element) => element.checkVisibility() && element.textContent.trim() !== '');
    const ratios = onSky.map((element) => {
      const color = getComputedStyle(element).color.match(/\d+/g).slice(0, 3).map(Number);
      return { text: element.textContent.trim().slice(0, 20), ratio: (luminance(color) + 0.05) / (lightest + 0.05) };
    });
    return ratios.sort((a, b) => a.ratio - b.ratio)[0];
  });
  expect(worst.ratio, worst.text).toBeGreaterThanOrEqual(4.5);
});
