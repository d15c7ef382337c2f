#!/usr/bin/env node
// The web page's timings in headless Chromium (the same browser as its tests), printed as
// rows of bench/web_page.sh's table:
// - navigation to the drawn dialog: from the navigation's start (the page's time origin)
//   to the first animation frame in which the started dialog is shown, that is the frame
//   that draws it; from file://, a fresh browser context each time, median of RUNS;
// - a keystroke: from the key's keydown (a listener on the window that runs before the
//   page's own) to the moment the video rate field 168 shows its new text (listeners
//   after the page's own, on every event the key raises), KEYS keystrokes into the audio
//   field, alternately "5" and Backspace; median and 99th percentile.
// Usage: web_page.js PAGE [RUNS] [KEYS]
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const browserTools = path.join(__dirname, '..', 'tools', 'web_browser');
const { launchChromium } = require(path.join(browserTools, 'chromium'));

function drawnWatcher() {
  const check = () => {
    const dialog = document.getElementById('dialog');
    const hooks = window.vidomatHooks;
    if (hooks && hooks.started && dialog && !dialog.hidden && dialog.checkVisibility()) {
      window.vidomatBenchDrawn = performance.now();
    } else {
      requestAnimationFrame(check);
    }
  };
  requestAnimationFrame(check);
}

function keystrokeWatcher() {
  const video = document.getElementById('c168-edit');
  let pressed = null;
  let shown = video.value;
  window.vidomatBenchKeys = [];
  window.addEventListener('keydown', () => {
    pressed = performance.now();
  }, true);
  const after = () => {
    if (pressed !== null && video.value !== shown) {
      window.vidomatBenchKeys.push(performance.now() - pressed);
      shown = video.value;
      pressed = null;
    }
  };
  for (const type of ['keydown', 'keypress', 'beforeinput', 'input', 'keyup']) {
    window.addEventListener(type, after, false);
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

async function centre(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function main() {
  const [pagePath, runsText = '20', keysText = '1000'] = process.argv.slice(2);
  const runs = Number(runsText);
  const keys = Number(keysText);
  const url = pathToFileURL(path.resolve(pagePath)).href;
  const chromium = await launchChromium();
  try {
    const drawn = [];
    for (let run = 0; run < runs; run += 1) {
      const context = await chromium.browser.newContext({ viewport: { width: 1280, height: 1024 } });
      const page = await context.newPage();
      await page.addInitScript(drawnWatcher);
      await page.goto(url);
      await page.waitForFunction(() => window.vidomatBenchDrawn !== undefined);
      drawn.push(await page.evaluate(() => window.vidomatBenchDrawn));
      await context.close();
    }
    console.log(`| navigation to the drawn dialog (file://) | ${median(drawn).toFixed(1)} ms median of ` +
      `${runs} (${Math.min(...drawn).toFixed(1)} to ${Math.max(...drawn).toFixed(1)}) | at most 100 ms |`);

    const context = await chromium.browser.newContext({ viewport: { width: 1280, height: 1024 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.vidomatHooks && window.vidomatHooks.started);
    const field = await centre(page, '#c175-edit');
    await page.mouse.click(field.x, field.y);
    await page.keyboard.press('End');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Home');
    await page.keyboard.up('Shift');
    await page.keyboard.type('128');
    await page.evaluate(keystrokeWatcher);
    for (let key = 0; key < keys; key += 1) {
      await page.keyboard.press(key % 2 === 0 ? '5' : 'Backspace');
    }
    const times = await page.evaluate(() => window.vidomatBenchKeys);
    await context.close();
    console.log(`| keystroke in the audio field to the new video rate | ${median(times).toFixed(2)} ms ` +
      `median, ${percentile(times, 99).toFixed(2)} ms 99th percentile (${times.length} of ${keys} ` +
      `keys changed it) | under 1 ms median |`);
  } finally {
    await chromium.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
