#!/usr/bin/env node
// The web page's accessibility, checked with axe-core in headless Chromium: the dialog
// as it starts, with a drop-down list open, with the About box open and with a message
// box open (a settings file that cannot be read). Every rule axe runs by default, and
// from Chromium's accessibility tree the roles and names axe does not ask for (named
// fields, combo boxes with their expanded state, radio buttons in named groups, the
// boxes as dialogs); any violation is printed and fails the check (status 1).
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

// The role and the accessible name Chromium gives an element (its accessibility tree).
async function accessible(cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  if (!nodeId) {
    return null;
  }
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const node = nodes[0] || {};
  const property = (name) => (node.properties || []).find((p) => p.name === name);
  const expanded = property('expanded');
  return {
    role: node.role ? node.role.value : '',
    name: node.name ? String(node.name.value).trim() : '',
    expanded: expanded ? expanded.value.value : undefined,
  };
}

// What axe does not ask for by itself: every field has a name, the drop-down lists are
// combo boxes that say whether they are expanded, every radio button is a radio button
// in a named group, and the boxes are dialogs. Returns the number of faults, printed.
// A modal message box hides the dialog behind it from the tree (fields: false then).
async function checkRoles(page, cdp, what, expandedList, fields = true) {
  const fieldIds = fields
    ? [168, 169, 170, 171, 172, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183] : [];
  const dropDowns = [172, 174, 175, 176, 178, 179, 180, 181];
  const radios = fields
    ? [1189, 1190, 1192, 1193, 1198, 1199, 1201, 1202, 1203, 1204, 1205, 1206, 1208, 1212, 1215,
      1216] : [];
  const faults = [];
  for (const id of fieldIds) {
    const node = await accessible(cdp, `#c${id}-edit`);
    if (!node || node.name === '') {
      faults.push(`field ${id} has no accessible name`);
    }
    if (dropDowns.includes(id)) {
      const wanted = id === expandedList;
      if (!node || node.role !== 'combobox' || node.expanded !== wanted) {
        faults.push(`field ${id}: role ${node && node.role}, expanded ${node && node.expanded}, ` +
          `expected combobox, expanded ${wanted}`);
      }
    }
  }
  for (const id of radios) {
    const node = await accessible(cdp, `#c${id}`);
    const group = await page.$eval(`#c${id}`, (element) => {
      const owner = element.closest('[role="radiogroup"]');
      if (!owner) {
        return null;
      }
      if (!owner.id) {
        owner.id = `vidomat-check-group-${element.id}`;
      }
      return owner.id;
    });
    const groupNode = group ? await accessible(cdp, `#${group}`) : null;
    if (!node || node.role !== 'radio' || node.name === '') {
      faults.push(`radio button ${id}: role ${node && node.role}, name "${node && node.name}"`);
    }
    if (!groupNode || groupNode.role !== 'radiogroup' || groupNode.name === '') {
      faults.push(`radio button ${id} is in no named radio group`);
    }
  }
  for (const [selector, role] of [['#about-box', 'dialog'], ['#message-box', 'alertdialog']]) {
    const node = await accessible(cdp, selector);
    if (node && (node.role !== role || node.name === '')) {
      faults.push(`${selector}: role ${node.role}, name "${node.name}", expected a named ${role}`);
    }
  }
  for (const fault of faults) {
    console.log(`${what}: ${fault}`);
  }
  return faults.length;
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
    const cdp = await context.newCDPSession(page);
    await cdp.send('Accessibility.enable');
    violations += await check(page, 'the dialog');
    violations += await checkRoles(page, cdp, 'the dialog', 0);

    await click(page, '#c174-arrow');
    await page.waitForFunction(() => window.vidomatHooks.listOpen() === 174);
    violations += await check(page, 'the medium list open');
    violations += await checkRoles(page, cdp, 'the medium list open', 174);
    await click(page, '#c174-arrow');

    await click(page, '#menu-1');
    await click(page, '#m104');
    await page.waitForSelector('#about-box');
    violations += await check(page, 'the About box');
    violations += await checkRoles(page, cdp, 'the About box', 0);
    await click(page, '#about-ok');
    await context.close();

    const failing = await openPage(chromium, url, { fail: ['read'] });
    const failingCdp = await failing.context.newCDPSession(failing.page);
    await failingCdp.send('Accessibility.enable');
    await failing.page.waitForSelector('#message-box');
    violations += await check(failing.page, 'a message box');
    violations += await checkRoles(failing.page, failingCdp, 'a message box', 0, false);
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
