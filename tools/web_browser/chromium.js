// Debian's Chromium, headless, in a user-data folder of its own that goes with it: the one
// browser the scenario driver, the accessibility check and the benchmarks use. Nothing
// here downloads a browser.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const executablePath = process.env.VIDOMAT_CHROMIUM || '/usr/bin/chromium';
const chromiumArguments = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The browser and the fresh folder its profile lives in (Playwright makes the profile
// under the temporary folder); close() ends the browser and removes the folder.
async function launchChromium() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vidomat-chromium-'));
  const previous = process.env.TMPDIR;
  process.env.TMPDIR = folder;
  let browser;
  try {
    browser = await chromium.launch({
      executablePath,
      headless: true,
      args: chromiumArguments,
      env: { ...process.env, TMPDIR: folder },
    });
  } catch (error) {
    fs.rmSync(folder, { recursive: true, force: true });
    throw error;
  } finally {
    if (previous === undefined) {
      delete process.env.TMPDIR;
    } else {
      process.env.TMPDIR = previous;
    }
  }
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(folder, { recursive: true, force: true });
    },
    // Without waiting: for an exit that cannot wait.
    removeFolder() {
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

module.exports = { launchChromium, executablePath, chromiumArguments };
