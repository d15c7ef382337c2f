#!/usr/bin/env node
// The web page's accessibility, checked with axe-core in headless Chromium: the dialog
// as it starts, with a drop-down list open, with the About box open and with a message
// box open (a settings file that cannot be read). Every rule axe runs by default; any
// violation is printed and fails the check (status 1).
// Usage: accessibility_check.js PAGE
//
// axe-core goes into the page as an inline script. The page's Content-Security-Policy
// forbids that, rightly; only this check's browser context bypasses it.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

const browserTools = path.join(__dirname, '..', '..', 'tools', 'web_browser');
const { launchChromium } = require(path.join(browserTools, 'chromium'));
const axeSource = fs.readFileSync(
  require.resolve('axe-core/axe.min.js', { paths: [browserTools] }),
  'utf8',
);

// A settings record the page reads at its start (the bytes do not matter: reading fails).
const settingsRecord = Buffer.alloc(300, 0);
settingsRecord.write('\x55\x44\x33\x22', 0, 'latin1');

async function openPage(chromium, url, startHooks) {
  const context = await chromium.browser.newContext({
    bypassCSP: true,
    viewport: { width: 1280, height: 1024 },
  });
  const page = await context.newPage();
  if (startHooks) {
    await page.addInitScript(({ record, hooks }) => {
      localStorage.setItem('Vidomat.ini', record);
      window.vidomatStartHooks = hooks;
    }, { record: settingsRecord.toString('base64'), hooks: startHooks });
  }
  await page.goto(url);
  await page.waitForFunction(() => window.vidomatHooks && window.vidomatHooks.started === true ||
    (window.vidomatHooks && window.vidomatHooks.boxOpen()));
  await page.addScriptTag({ content: axeSource });
  return { context, page };
}

async function centre(page, selector) {
  const box = await page.locator(selector).boundingBox();
  if (box === null) {
    throw new Error(`${selector} is not shown`);
  }
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function click(page, selector) {
  const at = await centre(page, selector);
  await page.mouse.click(at.x, at.y);
}

// Runs axe on the page as it is; returns the number of violations, printed.
async function check(page, what) {
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  for (const violation of results.violations) {
    console.log(`${what}: ${violation.id} (${violation.impact}): ${violation.help}`);
    for (const node of violation.nodes) {
      console.log(`  ${node.target.join(' ')}: ${node.failureSummary.replace(/\n/g, ' ')}`);
    }
  }
  console.log(`${what}: ${results.violations.length} violations, ${results.passes.length} rules passed`);
  return results.violations.length;
}

async function main() {
  const pagePath = process.argv[2];
  if (!pagePath || !fs.existsSync(pagePath)) {
    console.error(`usage: accessibility_check.js PAGE (no page at ${pagePath})`);
    process.exit(2);
  }
  const url = pathToFileURL(path.resolve(pagePath)).href;
  const chromium = await launchChromium();
  let violations = 0;
  try {
    const { context, page } = await openPage(chromium, url, null);
    violations += await check(page, 'the dialog');

    await click(page, '#c174-arrow');
    await page.waitForFunction(() => window.vidomatHooks.listOpen() === 174);
    violations += await check(page, 'the medium list open');
    await click(page, '#c174-arrow');

    await click(page, '#menu-1');
    await click(page, '#m104');
    await page.waitForSelector('#about-box');
    violations += await check(page, 'the About box');
    await click(page, '#about-ok');
    await context.close();

    const failing = await openPage(chromium, url, { fail: ['read'] });
    await failing.page.waitForSelector('#message-box');
    violations += await check(failing.page, 'a message box');
    await failing.context.close();
  } finally {
    await chromium.close();
  }
  if (violations > 0) {
    console.log(`FAIL: ${violations} violations`);
    process.exit(1);
  }
  console.log('no violations');
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(2);
});
