// The browser side of vidomat-script-web: plays the driver's requests on the calculator's
// web page in headless Chromium. One request a line on standard input, one answer a line
// on standard output, both JSON; requests are handled one after another.
//
// Input is real input through the DevTools protocol (Playwright's mouse and keyboard):
// mouse clicks at the centre of an element, keys, typing (characters a US keyboard lacks
// are inserted as text), pasting in one go. What the page shows is read from its
// elements; its state, its events and its settings file through its automation hooks
// (window.vidomatHooks) and localStorage.
//
// The settings file is the page's localStorage entry "Vidomat.ini" (base64). Between two
// programs it lives here: a start puts it into the new page's storage before the page's
// script runs, and a program that ended keeps it in its storage, where it is read and
// written until the next start.
'use strict';

const readline = require('readline');
const { pathToFileURL } = require('url');
const { launchChromium } = require('./chromium');

const settingsKey = 'Vidomat.ini';

let chromium = null; // launchChromium()'s answer
let context = null; // the program's browser context and page, from its start on
let page = null;
let controls = { combos: [], buttons: [], menus: [] };
let settings = null; // base64 of the settings file while there is no page; null: none
const pendingFailures = []; // "fail" lines given while no program runs

// --- Reading the page --------------------------------------------------------------------

// Everything the driver may ask of the page at one moment, in one evaluation. Runs in the
// page.
function readPage(ids) {
  const hooks = window.vidomatHooks;
  const visible = (element) =>
    element !== null && !element.hidden && element.checkVisibility({ visibilityProperty: true });
  const byId = (id) => document.getElementById(id);
  const answer = {
    events: hooks && hooks.takeEvents ? hooks.takeEvents() : [],
    hooks: !!hooks,
    started: !!(hooks && hooks.started),
    busy: !!(hooks && hooks.busy && hooks.busy()),
    boxOpen: !!(hooks && hooks.boxOpen && hooks.boxOpen()),
    exitCode: hooks && hooks.exitCode ? hooks.exitCode() : null,
    listOpen: hooks && hooks.listOpen ? Number(hooks.listOpen()) : 0,
    dialog: false,
    focus: 0,
    combos: {},
    buttons: {},
    menus: {},
    menuOpen: false,
    box: null,
  };
  const dialog = byId('dialog');
  answer.dialog = dialog !== null && !dialog.hidden && dialog.checkVisibility();
  const wrapperEnabled = (id) => {
    const wrapper = byId('c' + id);
    return wrapper !== null && wrapper.getAttribute('aria-disabled') !== 'true' && !wrapper.disabled;
  };
  for (const id of ids.combos) {
    const edit = byId('c' + id + '-edit');
    const list = byId('c' + id + '-list');
    const options = list ? Array.from(list.querySelectorAll(':scope > [role="option"]')) : [];
    answer.combos[id] = {
      text: edit ? edit.value : '',
      items: options.map((option) => option.textContent),
      selection: options.findIndex((option) => option.getAttribute('aria-selected') === 'true'),
      enabled: edit !== null && !edit.disabled && wrapperEnabled(id),
      listShown: visible(list),
    };
  }
  for (const id of ids.buttons) {
    const button = byId('c' + id);
    answer.buttons[id] = {
      checked: button !== null && button.checked === true,
      enabled: button !== null && !button.disabled && wrapperEnabled(id),
    };
  }
  for (const command of ids.menus) {
    const item = byId('m' + command);
    answer.menus[command] = item !== null && item.getAttribute('aria-checked') === 'true';
    answer.menuOpen = answer.menuOpen || visible(item);
  }
  const active = document.activeElement;
  const owner = active && active.id ? /^c(\d+)(-edit)?$/.exec(active.id) : null;
  answer.focus = owner ? Number(owner[1]) : 0;
  const messageBox = byId('message-box');
  const aboutBox = byId('about-box');
  if (messageBox !== null) {
    answer.box = { kind: 'message', shown: visible(messageBox), yesNo: byId('box-yes') !== null };
  } else if (aboutBox !== null) {
    answer.box = { kind: 'about', shown: visible(aboutBox), yesNo: false };
  }
  return answer;
}

// --- Input ---------------------------------------------------------------------------------

async function box(selector) {
  const element = await page.$(selector);
  const rectangle = element ? await element.boundingBox() : null;
  if (rectangle === null) {
    throw new Error(`${selector} is not on the page`);
  }
  return rectangle;
}

// Clicks an element at its centre, or `fromRight` pixels left of its right edge.
async function click(selector, fromRight) {
  const at = await box(selector);
  const x = fromRight ? at.x + at.width - fromRight : at.x + at.width / 2;
  await page.mouse.click(x, at.y + at.height / 2);
}

// Waits until the list has stopped scrolling: the browser scrolls smoothly, frame by
// frame, and a click computed during the scroll would land on another item.
async function standingStill(list) {
  const scrolled = () => page.$eval(list, (element) => element.scrollTop);
  let before = await scrolled();
  for (let tries = 0; tries < 40; tries += 1) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    const now = await scrolled();
    if (now === before) {
      return;
    }
    before = now;
  }
}

// Clicks item `index` of the open list; false when it had to be scrolled into view first
// (with the mouse wheel over the list) or is not there yet.
async function clickItem(id, index) {
  const list = `#c${id}-list`;
  const where = await page.$eval(
    list,
    (element, index) => {
      const item = element.querySelectorAll(':scope > [role="option"]')[index];
      if (!item) {
        return null;
      }
      const outer = element.getBoundingClientRect();
      const inner = item.getBoundingClientRect();
      const top = outer.top + element.clientTop;
      const bottom = top + element.clientHeight;
      return {
        x: inner.left + inner.width / 2,
        y: inner.top + inner.height / 2,
        above: inner.top < top - 0.5 ? inner.top - top : 0,
        below: inner.bottom > bottom + 0.5 ? inner.bottom - bottom : 0,
        listX: outer.left + outer.width / 2,
        listY: outer.top + outer.height / 2,
      };
    },
    index,
  );
  if (where === null) {
    return false;
  }
  if (where.above !== 0 || where.below !== 0) {
    await page.mouse.move(where.listX, where.listY);
    await page.mouse.wheel(0, where.above !== 0 ? where.above : where.below);
    await standingStill(list);
    return false;
  }
  await page.mouse.click(where.x, where.y);
  return true;
}

// Keys pressed together: the first ones held while the last one is pressed.
async function press(keys) {
  for (const key of keys) {
    await page.keyboard.down(key);
  }
  for (const key of [...keys].reverse()) {
    await page.keyboard.up(key);
  }
}

// --- The program's start and its settings file -------------------------------------------

// Runs in the page before its own script: the settings file and the failures the driver
// prepared, once per browser context (a reload the page makes itself finds them used).
function prepareStart(prepared) {
  if (sessionStorage.getItem('vidomat-driver-prepared') === prepared.token) {
    return;
  }
  sessionStorage.setItem('vidomat-driver-prepared', prepared.token);
  if (prepared.settings === null) {
    localStorage.removeItem(prepared.key);
  } else {
    localStorage.setItem(prepared.key, prepared.settings);
  }
  window.vidomatStartHooks = { fail: prepared.fail };
}

async function pageSettings() {
  return page.evaluate((key) => localStorage.getItem(key), settingsKey);
}

// Failures the ended program never came to: they stay for the next start, when the page
// tells them.
async function leftFailures() {
  return page
    .evaluate(() => {
      const hooks = window.vidomatHooks;
      return hooks && typeof hooks.pendingFailures === 'function' ? hooks.pendingFailures() : [];
    })
    .catch(() => []);
}

let starts = 0;

async function start(request) {
  const fail = [];
  if (page !== null) {
    settings = await pageSettings();
    fail.push(...(await leftFailures()));
    await context.close();
    page = null;
  }
  fail.push(...pendingFailures.splice(0));
  context = await chromium.browser.newContext({ viewport: { width: 1280, height: 1024 } });
  page = await context.newPage();
  page.on('pageerror', (error) => process.stderr.write(`page: ${error.message}\n`));
  starts += 1;
  await page.addInitScript(prepareStart, {
    token: `${process.pid}-${starts}`,
    key: settingsKey,
    settings,
    fail,
  });
  await page.goto(pathToFileURL(request.page).href, { waitUntil: 'load' });
  return {};
}

// --- Requests ------------------------------------------------------------------------------

const handlers = {
  async open(request) {
    controls = request.controls;
    chromium = await launchChromium();
    return {};
  },
  start,
  async read() {
    return page === null ? { hooks: false } : page.evaluate(readPage, controls);
  },
  async state() {
    if (page === null) {
      return { state: null };
    }
    return {
      state: await page.evaluate(() => (window.vidomatHooks ? window.vidomatHooks.state() : null)),
    };
  },
  // Clicks the first of the selectors the page holds; with ifVisible only when it is
  // shown (done: whether it clicked).
  async click(request) {
    for (const selector of request.selectors) {
      const element = await page.$(selector);
      if (element === null) {
        continue;
      }
      if (request.ifVisible && !(await element.isVisible())) {
        return { done: false };
      }
      await click(selector, request.fromRight);
      return { done: true };
    }
    if (request.ifVisible) {
      return { done: false };
    }
    throw new Error(`${request.selectors.join(' or ')} is not on the page`);
  },
  async clickAt(request) {
    const at = await box(request.selector);
    await page.mouse.click(at.x + request.x, at.y + request.y);
    return {};
  },
  async clickItem(request) {
    return { done: await clickItem(request.id, request.index) };
  },
  async press(request) {
    await press(request.keys);
    return {};
  },
  async type(request) {
    await page.keyboard.type(request.text);
    return {};
  },
  async paste(request) {
    await page.keyboard.insertText(request.text);
    return {};
  },
  async settings() {
    return { settings: page === null ? settings : await pageSettings() };
  },
  async writeSettings(request) {
    settings = request.settings;
    if (page !== null) {
      await page.evaluate(
        ([key, value]) =>
          value === null ? localStorage.removeItem(key) : localStorage.setItem(key, value),
        [settingsKey, settings],
      );
    }
    return {};
  },
  async fail(request) {
    const running =
      page !== null &&
      (await page.evaluate(() => {
        const hooks = window.vidomatHooks;
        return !!hooks && hooks.exitCode() === null;
      }));
    if (running) {
      await page.evaluate((kind) => window.vidomatHooks.failNext(kind), request.kind);
    } else {
      pendingFailures.push(request.kind);
    }
    return {};
  },
  async close() {
    if (chromium !== null) {
      await chromium.close();
      chromium = null;
    }
    return {};
  },
};

async function main() {
  const lines = readline.createInterface({ input: process.stdin, terminal: false });
  for await (const line of lines) {
    let answer;
    try {
      const request = JSON.parse(line);
      const handler = handlers[request.op];
      if (!handler) {
        throw new Error(`unknown request ${request.op}`);
      }
      answer = { ok: true, ...(await handler(request)) };
    } catch (error) {
      answer = { ok: false, error: String(error && error.message ? error.message : error) };
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  }
  if (chromium !== null) {
    await chromium.close();
  }
}

process.on('exit', () => {
  if (chromium !== null) {
    chromium.removeFolder();
  }
});
main().catch((error) => {
  process.stderr.write(`page_driver: ${error.stack || error}\n`);
  process.exit(1);
});
