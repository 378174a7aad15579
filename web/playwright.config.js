// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's tests, in the system's Chromium (never a downloaded one), on a desktop's screen
// and a phone's, against the built site served on this machine.
import { execSync } from 'node:child_process';
import { defineConfig, devices } from '@playwright/test';

const chromium = process.env.CHROMIUM ??
  execSync('command -v chromium', { encoding: 'utf8', shell: '/bin/sh' }).trim();
const port = Number(process.env.QELVARAN_TEST_PORT ?? 4317);

export default defineConfig({
  testDir: 'tests',
  outputDir: process.env.QELVARAN_TEST_OUTPUT ?? 'test-results',
  fullyParallel: true,
  workers: Number(process.env.JOBS ?? 2),
  forbidOnly: true,
  retries: 0,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    launchOptions: { executablePath: chromium },
    locale: 'ar',
  },
  projects: [
    { name: 'desktop', use: { viewport: { width: 1280, height: 800 } } },
    {
      name: 'phone',
      use: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true,
             hasTouch: true, userAgent: devices['Pixel 5'].userAgent },
    },
  ],
  webServer: {
    command: `npx vite preview --host 127.0.0.1 --port ${port} --strictPort`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
  },
});
