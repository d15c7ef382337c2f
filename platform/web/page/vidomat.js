// The page's side of Vidomat: it draws the calculator dialog the program describes
// (platform/web/web_view.cpp calls the functions of `vidomatPage`) and turns the user's
// input into the dialog model's gestures (platform/web/web_gestures.cpp). The program
// holds the truth: an input event is handed to it and the page then shows what the
// program says. Every input event is handled to its end before it returns; only a
// message box or the About box makes the program wait, for the box's answer, and while
// one is open nothing but the box takes input.
//
// ---------------------------------------------------------------------------------------
// Automation hooks, for programs that drive the page (scenario drivers, tests)
//
// Elements:
//   #dialog            the calculator dialog's client area. It exists once the dialog is
//                      made; when the dialog goes it stays in the page, hidden (attribute
//                      `hidden`), showing what it showed last.
//   #cN                the control with id N of the dialog description:
//     combo boxes      #cN the wrapper; #cN-edit the <input> edit part (.value, UTF-8);
//                      #cN-arrow the arrow (drop-down lists only); #cN-list the list
//                      (role "listbox"), its items #cN-list > [role="option"] in order,
//                      the selected one aria-selected="true" (none: no selection); the
//                      list is in the page while the control exists and not `hidden`
//                      only while open. A drop-down's edit part has role "combobox" and
//                      aria-expanded.
//     push buttons     #cN a <button> ("BEENDEN", "OK": push-like check boxes; their
//                      check state in aria-pressed and in the element's `checked`).
//     radio buttons    #cN the <input type="radio"> (.checked); #cN-label its wrapper
//                      with the text, where a click belongs.
//     disabled         the `disabled` property, and aria-disabled="true" on the wrapper.
//   #menu-K            the title of menu K (from 0, in the bar); #mC the item of command
//                      C, role "menuitem" or "menuitemcheckbox" with aria-checked; a
//                      menu shows only while open.
//   #close-box         the title bar's close box.
//   #message-box       a message box (role "alertdialog"): #message-box-text,
//                      #message-box-caption, its buttons #box-ok or #box-yes and #box-no
//                      ("Nein" the default); #about-box (role "dialog") the About box with
//                      #about-ok. Each is in the page only while open.
//   The focus is document.activeElement (#cN-edit counts as control N).
//
// window.vidomatHooks (on every page):
//   started            true once the calculator's start has returned (or the program
//                      ended during it).
//   busy()             the program is handling something not yet finished (a program
//                      waiting in a box is not busy: boxOpen() is true then).
//   boxOpen()          a message box or the About box is open.
//   takeEvents()       what happened since the last call, in order, and forgets it:
//                      {kind: "message_box", text, caption, style} just before a box
//                      shows, {kind: "about_box"} as the About box opens,
//                      {kind: "dialog_destroyed"} just before the dialog is hidden for
//                      good, {kind: "quit", exitCode} when the program posted its quit
//                      message.
//   exitCode()         null while the program runs, then its exit code.
//   state()            the calculator's state: mode_flags, edit_state, max_size_bits,
//                      reserve_bits, payload_bits (may be negative),
//                      frames_overhead_bits, length_seconds, length_frames, audio_rate,
//                      audio_rate_shown, video_rate, video_rate_shown, result_size_bits,
//                      video_factor_num, video_factor_den, chapter_count, each a decimal
//                      string, and media_choice (4 strings).
//   failNext(op)       "open", "read" or "write": the next such operation on the
//                      settings file fails.
//   listOpen()         the id of the control whose list is open, or 0.
//   pendingFailures()  the failures asked for that have not come yet ("open", "read",
//                      "write"). Those still pending when the program ends go on to the
//                      next start in the same tab (kept in sessionStorage under
//                      "vidomat.pendingFailures"), as failures stay across the starts of
//                      a program.
// window.vidomatStartHooks = {fail: ["open", ...]}, set before the page's script runs,
//   fails those operations from the start on.
//
// The settings file "Vidomat.ini" is kept in localStorage under the key "Vidomat.ini",
// its bytes in base64 (standard alphabet, padded); no key, no file. When the program
// has ended the page shows a notice with a button that starts it anew (a reload, as a
// new process).
// ---------------------------------------------------------------------------------------
"use strict";

(function () {
  // The modifier bits of the accelerator table (shell/dialog_layout.h).
  const SHIFT = 0x04, CONTROL = 0x08, ALT = 0x10;
  const VK_RETURN = 0x0d, VK_ESCAPE = 0x1b;
  // ComboStep (platform/shared/combo_box.h).
  const STEP = { ArrowDown: 0, ArrowUp: 1, PageDown: 2, PageUp: 3 };
  // Keys that move the focus or a list elsewhere and do nothing in this dialog.
  const FOCUS_KEYS = new Set(["Tab", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "F4"]);

  let layout = null;          // the dialog's description, from the program
  let slots = [];             // per slot: {id, kind, element, edit, list, ...}
  let running = false;        // the runtime is up and the program has not ended
  let suspended = false;      // a gesture waits in a box, or resumes after its answer
  let openBox = null;         // {element, answer(value)} of the open box
  let events = [];
  let exitCode = null;
  let openMenu = -1;          // the page's own open menu (index), -1: none
  let clickTaken = false;     // the press was taken (a list or menu closed): no click
  let pressedButton = 0;      // the button the mouse went down on
  let stage = null;
  let ready = false;          // the program's runtime is up

  const $ = (id) => document.getElementById(id);

  function make(tag, props, parent) {
    const element = document.createElement(tag);
    for (const [key, value] of Object.entries(props || {})) {
      if (key === "text") element.textContent = value;
      else if (key === "className") element.className = value;
      else if (key === "style") Object.assign(element.style, value);
      else element.setAttribute(key, value);
    }
    if (parent) parent.appendChild(element);
    return element;
  }

  // A phone's browser moves a touch onto the nearest element that takes clicks; the
  // page's own controls take them through the document, so each says it takes them.
  function takesTouches(element) {
    element.addEventListener("click", () => {});
    return element;
  }

  function px(value) {
    return value + "px";
  }

  // "&Datei": the text without the mnemonic's mark.
  function plain(caption) {
    return caption.replace(/&(&?)/g, (m, second) => (second ? "&" : ""));
  }

  // --- Calling the program -----------------------------------------------------------

  // A gesture, handed to the program. Returns its result, or 0 when the program waits
  // in a box (the rest follows when the box is answered) or cannot take input.
  function gesture(name, types, args) {
    if (!running || suspended) return 0;
    const result = Module.ccall(name, "number", types || [], args || []);
    if (result instanceof Promise) {
      suspended = true;
      result.then(() => {
        suspended = false;
        afterGesture();
      });
      return 0;
    }
    afterGesture();
    return result;
  }

  // A question to the program, not a gesture: never through ccall, which would take a
  // call made while a gesture waits in a box for that gesture's own end.
  function call(name, ...args) {
    return Module["_" + name](...args);
  }

  // What the program does not tell the view itself: the selection of every list, and
  // the focus a press on a button moved.
  function afterGesture() {
    syncSelections();
    call("web_check_quit");
    if (!running) return;
    const focus = call("web_focus");
    const slot = focus ? slotOfId(focus) : -1;
    if (slot >= 0) giveFocus(slot);
  }

  function syncSelections() {
    for (let slot = 0; slot < slots.length; ++slot) {
      const s = slots[slot];
      if (s && s.list) markSelection(s, call("web_selection", slot));
    }
  }

  function markSelection(s, selection) {
    const options = s.list.children;
    for (let i = 0; i < options.length; ++i) {
      const selected = i === selection ? "true" : "false";
      if (options[i].getAttribute("aria-selected") !== selected) {
        options[i].setAttribute("aria-selected", selected);
      }
    }
    if (selection >= 0 && selection < options.length && !s.list.hidden) {
      const option = options[selection];
      if (option.offsetTop < s.list.scrollTop) s.list.scrollTop = option.offsetTop;
      else if (option.offsetTop + option.offsetHeight > s.list.scrollTop + s.list.clientHeight) {
        s.list.scrollTop = option.offsetTop + option.offsetHeight - s.list.clientHeight;
      }
    }
  }

  // --- Building the dialog -----------------------------------------------------------

  function drawIcon(canvas, icon) {
    canvas.width = icon.size;
    canvas.height = icon.size;
    const context = canvas.getContext("2d");
    if (!context) return;
    for (let i = 0; i < icon.pixels.length; ++i) {
      const index = icon.pixels[i];
      if (index < 0) continue;
      context.fillStyle = icon.palette[index];
      context.fillRect(i % icon.size, Math.floor(i / icon.size), 1, 1);
    }
  }

  function titleBar(parent, title, titleId, closeId, icon) {
    const bar = make("div", { className: "title-bar" }, parent);
    if (icon) {
      const canvas = make("canvas", { className: "icon", "aria-hidden": "true" }, bar);
      drawIcon(canvas, icon);
      // The window's icon is the page's too (drawn here: the page loads no file).
      const link = document.querySelector('link[rel="icon"]');
      if (link) link.href = canvas.toDataURL("image/png");
    }
    make("span", { className: "title", id: titleId, text: title }, bar);
    if (closeId) {
      make("button", { type: "button", className: "close-box", id: closeId,
                       "aria-label": "Schließen", tabindex: "-1", text: "✕" }, bar);
    }
    return bar;
  }

  // The group box a control stands in, as the dialog's description says (the same for
  // every front end's screen reader), or null.
  function groupAround(control) {
    return control.group >= 0 ? layout.controls[control.group] : null;
  }

  function captionId(slot) {
    return "t" + slot;
  }

  function buildCombo(face, control, slot) {
    const dropDown = control.kind === "dropdown";
    const height = dropDown ? layout.comboHeight : control.height;
    const wrapper = make("div", {
      className: "control combo " + control.kind, id: "c" + control.id,
      style: { left: px(control.x), top: px(control.y), width: px(control.width),
               height: px(height) },
    }, face);
    const edit = make("input", { type: "text", id: "c" + control.id + "-edit", autocomplete: "off",
                                 spellcheck: "false", autocapitalize: "off" }, wrapper);
    edit.style.width = px(control.width - (dropDown ? layout.arrowWidth : 0));
    edit.style.height = px(height);
    // Its name, as the dialog's description gives it to every front end's screen reader.
    if (control.name) edit.setAttribute("aria-label", control.name);
    const list = make("div", { className: "list", id: "c" + control.id + "-list", role: "listbox",
                               hidden: "" }, wrapper);
    if (control.name) list.setAttribute("aria-label", control.name);
    list.style.top = px(height);
    list.style.width = px(control.width);
    let arrow = null;
    if (dropDown) {
      edit.setAttribute("role", "combobox");
      edit.setAttribute("aria-expanded", "false");
      edit.setAttribute("aria-controls", list.id);
      edit.setAttribute("aria-autocomplete", "none");
      arrow = takesTouches(make("div", { className: "arrow", id: "c" + control.id + "-arrow",
                                         "aria-hidden": "true" }, wrapper));
      arrow.style.left = px(control.width - layout.arrowWidth);
      arrow.style.width = px(layout.arrowWidth);
      arrow.style.height = px(height);
    }
    edit.addEventListener("beforeinput", (event) => onBeforeInput(event, slot));
    edit.addEventListener("input", () => showText(slot, slots[slot].text, false, -1));
    return { id: control.id, kind: control.kind, element: wrapper, edit, list, arrow, text: "" };
  }

  function buildRadio(group, control) {
    const wrapper = make("div", {
      className: "control radio", id: "c" + control.id + "-label",
      style: { left: px(control.x), top: px(control.y), width: px(control.width),
               height: px(control.height) },
    }, group);
    takesTouches(wrapper);
    const input = make("input", { type: "radio", id: "c" + control.id, tabindex: "-1",
                                  "aria-labelledby": "c" + control.id + "-text" }, wrapper);
    make("span", { id: "c" + control.id + "-text", text: plain(control.caption) }, wrapper);
    return { id: control.id, kind: control.kind, element: wrapper, input };
  }

  function create(description) {
    layout = description;
    slots = [];
    stage.textContent = "";
    const window_ = make("div", { className: "window", id: "window", hidden: "",
                                  "aria-labelledby": "window-title", role: "region" }, stage);
    titleBar(window_, layout.title, "window-title", "close-box", layout.icon);
    const bar = make("div", { className: "menu-bar", role: "menubar", id: "menu-bar",
                              "aria-label": "Menü" }, window_);
    const menus = [];
    layout.menu.forEach((item, index) => {
      let menu = menus.length ? menus[menus.length - 1] : null;
      if (!menu || menu.popup !== item.popup) {
        const k = menus.length;
        const title = make("div", { className: "menu-title", id: "menu-" + k, role: "menuitem",
                                    "aria-haspopup": "menu", "aria-expanded": "false",
                                    "aria-controls": "menu-" + k + "-items",
                                    text: plain(item.popup) }, bar);
        takesTouches(title);
        const popup = make("div", { className: "menu", id: "menu-" + k + "-items", role: "menu",
                                    "aria-labelledby": "menu-" + k, hidden: "" }, window_);
        menu = { popup: item.popup, title, element: popup };
        menus.push(menu);
      }
      const entry = make("div", { className: "menu-item", id: "m" + item.command,
                                  role: item.checkable ? "menuitemcheckbox" : "menuitem" },
                         menu.element);
      takesTouches(entry);
      if (item.checkable) entry.setAttribute("aria-checked", "false");
      make("span", { className: "check", "aria-hidden": "true" }, entry);
      make("span", { text: plain(item.caption) }, entry);
      layout.menu[index].element = entry;
    });
    layout.menus = menus;
    const face = make("div", { className: "face", id: "dialog" }, window_);
    face.style.width = px(layout.width);
    face.style.height = px(layout.height);
    // Group boxes first, so that the controls in them lie above them.
    let radioGroup = null;
    layout.controls.forEach((control, slot) => {
      if (control.kind !== "group") return;
      const box = make("div", { className: "control group", id: "c" + control.id,
        style: { left: px(control.x), top: px(control.y + 6), width: px(control.width),
                 height: px(control.height - 6) } }, face);
      make("span", { className: "group-caption", id: captionId(slot), text: plain(control.caption) },
           box);
      slots[slot] = { id: control.id, kind: "group", element: box };
    });
    layout.controls.forEach((control, slot) => {
      const style = { left: px(control.x), top: px(control.y), width: px(control.width),
                      height: px(control.height) };
      switch (control.kind) {
        case "group":
          return;
        case "text": {
          const text = make("div", { className: "control text", id: captionId(slot), style,
                                     text: plain(control.caption) }, face);
          slots[slot] = { id: control.id, kind: "text", element: text };
          return;
        }
        case "field":
        case "dropdown":
          slots[slot] = buildCombo(face, control, slot);
          return;
        case "radio": {
          if (control.groupStart || !radioGroup) {
            const group = groupAround(control);
            radioGroup = make("div", { role: "radiogroup" }, face);
            if (group) radioGroup.setAttribute("aria-labelledby",
                                               captionId(layout.controls.indexOf(group)));
            radioGroup.dataset.name = "g" + slot;
          }
          slots[slot] = buildRadio(radioGroup, control);
          slots[slot].input.name = radioGroup.dataset.name;
          return;
        }
        case "push": {
          const button = make("button", { type: "button", className: "control push",
                                          id: "c" + control.id, "aria-pressed": "false",
                                          tabindex: "-1", style, text: plain(control.caption) },
                              face);
          button.checked = false;
          slots[slot] = { id: control.id, kind: "push", element: button, input: button };
          return;
        }
      }
    });
    fitToScreen();
  }

  function destroy() {
    closeMenu();
    events.push({ kind: "dialog_destroyed" });
    const window_ = $("window");
    if (window_) window_.hidden = true;
    const face = $("dialog");
    if (face) face.hidden = true;
  }

  function showDialog(shown) {
    const window_ = $("window");
    if (window_) window_.hidden = !shown;
  }

  function showText(slot, text, selectAll, caret) {
    const s = slots[slot];
    if (!s || !s.edit) return;
    s.text = text;
    if (s.edit.value !== text) {
      s.edit.value = text;
      if (caret < 0) s.edit.setSelectionRange(0, 0);
    }
    if (selectAll) s.edit.setSelectionRange(0, text.length);
    else if (caret >= 0) s.edit.setSelectionRange(caret, caret);
  }

  function option(s, text, index) {
    const element = document.createElement("div");
    element.className = "option";
    element.setAttribute("role", "option");
    element.setAttribute("aria-selected", "false");
    element.id = "c" + s.id + "-o" + index;
    element.textContent = text;
    return takesTouches(element);
  }

  function renumber(s) {
    const options = s.list.children;
    for (let i = 0; i < options.length; ++i) options[i].id = "c" + s.id + "-o" + i;
  }

  function showItems(slot, items) {
    const s = slots[slot];
    if (!s || !s.list) return;
    s.list.textContent = "";
    items.forEach((text, index) => s.list.appendChild(option(s, text, index)));
  }

  function showItemAdded(slot, index, text) {
    const s = slots[slot];
    if (!s || !s.list) return;
    const options = s.list.children;
    const element = option(s, text, index);
    if (index >= 0 && index < options.length) s.list.insertBefore(element, options[index]);
    else s.list.appendChild(element);
    renumber(s);
  }

  function showChecked(slot, checked) {
    const s = slots[slot];
    if (!s || !s.input) return;
    s.input.checked = checked;
    if (s.kind === "push") s.input.setAttribute("aria-pressed", checked ? "true" : "false");
  }

  function showEnabled(slot, enabled) {
    const s = slots[slot];
    if (!s) return;
    const target = s.edit || s.input;
    if (target) target.disabled = !enabled;
    if (s.kind !== "group") {
      if (enabled) s.element.removeAttribute("aria-disabled");
      else s.element.setAttribute("aria-disabled", "true");
      s.element.classList.toggle("disabled", !enabled);
    }
  }

  function giveFocus(slot) {
    const s = slot >= 0 ? slots[slot] : null;
    const target = s ? s.edit || s.input : null;
    if (target) {
      if (document.activeElement !== target) target.focus({ preventScroll: true });
    } else if (document.activeElement && document.activeElement !== document.body &&
               !(openBox && openBox.element.contains(document.activeElement))) {
      document.activeElement.blur();
    }
  }

  function openList(slot, rows, scrolled, selection) {
    const s = slots[slot];
    if (!s || !s.list) return;
    s.list.style.height = px(rows * layout.lineHeight + layout.listBorder);
    s.list.classList.toggle("scrolled", scrolled);
    s.list.hidden = false;
    s.list.scrollTop = 0;
    if (s.edit.hasAttribute("aria-expanded")) s.edit.setAttribute("aria-expanded", "true");
    markSelection(s, selection);
  }

  function showListSelection(slot, selection) {
    const s = slots[slot];
    if (s && s.list) markSelection(s, selection);
  }

  function closeList() {
    for (const s of slots) {
      if (!s || !s.list || s.list.hidden) continue;
      s.list.hidden = true;
      if (s.edit.hasAttribute("aria-expanded")) s.edit.setAttribute("aria-expanded", "false");
    }
  }

  function showMenuCheck(index, checked) {
    const item = layout && layout.menu[index];
    if (!item || !item.checkable) return;
    item.element.setAttribute("aria-checked", checked ? "true" : "false");
    item.element.firstChild.textContent = checked ? "✓" : "";
  }

  // Failures asked for and not yet come go on to the next start, as across the starts
  // of a program under one driver: the reload's page takes them from the tab's session
  // storage.
  const PENDING_KEY = "vidomat.pendingFailures";

  function handOnPendingFailures() {
    const bits = call("web_pending_failures");
    const pending = ["open", "read", "write"].filter((name, i) => bits & (1 << i));
    try {
      if (pending.length) window.sessionStorage.setItem(PENDING_KEY, JSON.stringify(pending));
      else window.sessionStorage.removeItem(PENDING_KEY);
    } catch (e) {
      // no session storage: nothing to hand on
    }
  }

  function takeHandedOnFailures() {
    try {
      const pending = JSON.parse(window.sessionStorage.getItem(PENDING_KEY) || "[]");
      window.sessionStorage.removeItem(PENDING_KEY);
      return Array.isArray(pending) ? pending : [];
    } catch (e) {
      return [];
    }
  }

  function quit(code) {
    if (exitCode !== null) return;
    handOnPendingFailures();
    exitCode = code;
    running = false;
    events.push({ kind: "quit", exitCode: code });
    closeMenu();
    $("ended").hidden = false;
    $("restart").focus({ preventScroll: true });
    const window_ = $("window");
    if (window_) window_.hidden = true;
    hooks.started = true;
  }

  // --- The boxes ---------------------------------------------------------------------

  function runBox(element, focus, answers) {
    const overlay = make("div", { className: "overlay" }, document.body);
    overlay.appendChild(element);
    return new Promise((resolve) => {
      openBox = {
        element, overlay,
        answer(value) {
          overlay.remove();
          openBox = null;
          resolve(value);
        },
        answers,
      };
      if (focus) focus.focus({ preventScroll: true });
    });
  }

  function messageBox(box) {
    events.push({ kind: "message_box", text: box.text, caption: box.caption, style: box.style });
    closeMenu();
    const element = make("div", { className: "box", id: "message-box", role: "alertdialog",
                                  "aria-modal": "true", "aria-labelledby": "message-box-caption",
                                  "aria-describedby": "message-box-text" });
    titleBar(element, box.caption, "message-box-caption", box.closable ? "box-close" : null, null);
    const body = make("div", { className: "box-body" }, element);
    if (box.icon) {
      const sign = { error: "✕", question: "?", warning: "!", information: "i" }[box.icon];
      make("div", { className: "box-icon " + box.icon, "aria-hidden": "true", text: sign }, body);
    }
    make("p", { className: "box-text", id: "message-box-text", text: box.text }, body);
    const row = make("div", { className: "box-buttons" }, element);
    const names = { 1: "box-ok", 6: "box-yes", 7: "box-no" };
    let focus = null;
    const answers = {};
    box.buttons.forEach((button, index) => {
      const b = make("button", { type: "button", id: names[button.answer] || "box-" + index,
                                 text: button.caption,
                                 style: { width: px(box.buttonWidth), height: px(box.buttonHeight) } },
                     row);
      b.dataset.answer = button.answer;
      if (index === box.defaultButton) focus = b;
    });
    answers.escape = box.closable ? box.buttons[box.buttons.length - 1].answer : null;
    answers.close = answers.escape;
    return runBox(element, focus, answers);
  }

  function aboutBox(box) {
    events.push({ kind: "about_box" });
    closeMenu();
    const element = make("div", { className: "box", id: "about-box", role: "dialog",
                                  "aria-modal": "true", "aria-labelledby": "about-title" });
    titleBar(element, box.title, "about-title", "about-close", null);
    const face = make("div", { className: "about" }, element);
    face.style.width = px(box.width);
    face.style.height = px(box.height);
    let focus = null;
    for (const control of box.controls) {
      const style = { left: px(control.x), top: px(control.y) };
      if (control.kind === "icon") {
        const canvas = make("canvas", { className: "control", "aria-hidden": "true", style }, face);
        drawIcon(canvas, box.icon);
      } else if (control.kind === "text") {
        make("div", { className: "control", style, text: control.caption }, face);
      } else {
        style.width = px(control.width);
        style.height = px(control.height);
        focus = make("button", { type: "button", className: "control", id: "about-ok", style,
                                 text: control.caption }, face);
        focus.dataset.answer = "1";
      }
    }
    return runBox(element, focus, { escape: 1, close: 1 });
  }

  // --- The menu (the page's own until an item is chosen) -----------------------------

  function setMenu(index) {
    if (!layout || !layout.menus) return;
    layout.menus.forEach((menu, k) => {
      const open = k === index;
      menu.title.setAttribute("aria-expanded", open ? "true" : "false");
      menu.element.hidden = !open;
      if (open) {
        menu.element.style.left = px(menu.title.offsetLeft);
        menu.element.style.top = px(menu.title.offsetTop + menu.title.offsetHeight);
      }
    });
    openMenu = index;
  }

  function closeMenu() {
    if (openMenu >= 0) setMenu(-1);
  }

  // --- Input -------------------------------------------------------------------------

  function slotOfId(id) {
    return slots.findIndex((s) => s && s.id === id);
  }

  function idIn(element, suffix) {
    const match = element && element.id ? /^c(\d+)(-\w+)?$/.exec(element.id) : null;
    return match && (match[2] || "") === suffix ? Number(match[1]) : 0;
  }

  // The user's edit of a combo box's text goes to the program, which applies the width
  // rule and notifies; the page then shows what it holds.
  function onBeforeInput(event, slot) {
    event.preventDefault();
    const s = slots[slot];
    if (!running || suspended || openBox) return;
    let start = s.edit.selectionStart, end = s.edit.selectionEnd;
    let text = "";
    switch (event.inputType) {
      case "insertText":
      case "insertReplacementText":
      case "insertFromPaste":
      case "insertFromDrop":
      case "insertFromYank":
        text = event.data !== null && event.data !== undefined ? event.data
             : event.dataTransfer ? event.dataTransfer.getData("text/plain") : "";
        break;
      case "deleteContentBackward":
        if (start === end) start = Math.max(0, start - 1);
        break;
      case "deleteContentForward":
        if (start === end) end = Math.min(s.edit.value.length, end + 1);
        break;
      case "deleteByCut":
      case "deleteByDrag":
      case "deleteContent":
        break;
      case "deleteWordBackward":
      case "deleteWordForward":
      case "deleteSoftLineBackward":
      case "deleteSoftLineForward":
      case "deleteHardLineBackward":
      case "deleteHardLineForward":
        if (start === end) return;
        break;
      default:
        return;
    }
    if (start === end && text === "") return;
    gesture("web_edit", ["number", "number", "number", "string"], [s.id, start, end, text]);
  }

  function modifiers(event) {
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CONTROL : 0) | (event.altKey ? ALT : 0);
  }

  function onBoxKey(event) {
    const box = openBox;
    if (event.key === "Tab") {
      const buttons = [...box.element.querySelectorAll(".box-buttons button, #about-ok")];
      const at = buttons.indexOf(document.activeElement);
      const next = (at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
      if (buttons.length) buttons[next < 0 ? 0 : next].focus();
      event.preventDefault();
      return;
    }
    event.preventDefault();
    if (event.key === "Enter" || event.key === " ") {
      const focused = box.element.contains(document.activeElement) &&
                      document.activeElement.dataset.answer;
      if (focused) box.answer(Number(focused));
    } else if (event.key === "Escape" && box.answers.escape !== null) {
      box.answer(box.answers.escape);
    }
  }

  function onKeyDown(event) {
    if (openBox) {
      onBoxKey(event);
      return;
    }
    if (!running) return;
    if (suspended) {
      event.preventDefault();
      return;
    }
    if (openMenu >= 0) {
      closeMenu();
      if (event.key === "Escape") {
        event.preventDefault();
        return;
      }
    }
    const mods = modifiers(event);
    let taken = 0;
    if (event.key === "Enter") taken = gesture("web_key", ["number", "number", "number"], [VK_RETURN, 1, mods]);
    else if (event.key === "Escape") taken = gesture("web_key", ["number", "number", "number"], [VK_ESCAPE, 1, mods]);
    else if (event.key.length === 1 && (event.altKey || event.ctrlKey)) {
      taken = gesture("web_key", ["number", "number", "number"], [event.key.charCodeAt(0), 0, mods]);
    }
    if (taken || suspended) {
      event.preventDefault();
      return;
    }
    if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      return;
    }
    // The keys of a drop-down list go to the drop-down combo box whose edit part has
    // the focus.
    const focused = call("web_focused_drop_down");
    const edit = focused ? $("c" + focused + "-edit") : null;
    if (edit && document.activeElement === edit) {
      const alt = mods === ALT, none = mods === 0;
      if ((event.key === "F4" && none) ||
          (alt && (event.key === "ArrowDown" || event.key === "ArrowUp"))) {
        event.preventDefault();
        gesture("web_key_flip", ["number"], [focused]);
        return;
      }
      if (none && event.key in STEP) {
        event.preventDefault();
        gesture("web_key_step", ["number", "number"], [focused, STEP[event.key]]);
        return;
      }
    }
    if (FOCUS_KEYS.has(event.key)) {
      event.preventDefault();
      return;
    }
    // Space on a focused button clicks it, as the mouse does.
    const target = document.activeElement;
    if (event.key === " " && target && (target.type === "radio" || target.classList.contains("push"))) {
      event.preventDefault();
      const id = Number(target.id.slice(1));
      if (!event.repeat && gesture("web_press_button", ["number"], [id])) {
        gesture("web_release_button", ["number"], [id]);
      }
    }
  }

  function onPointerDown(event) {
    const target = event.target;
    clickTaken = false;
    pressedButton = 0;
    if (openBox) {
      if (!openBox.element.contains(target)) event.preventDefault();
      return;
    }
    if (!running || !stage.contains(target)) return;
    if (suspended || event.button !== 0) {
      event.preventDefault();
      clickTaken = true;
      return;
    }
    let allowDefault = false;
    const menuItem = target.closest(".menu-item");
    const menuTitle = target.closest(".menu-title");
    if (openMenu >= 0 && !menuItem) {
      const same = menuTitle && menuTitle.id === "menu-" + openMenu;
      closeMenu();
      event.preventDefault();
      clickTaken = true;
      if (same || !menuTitle) return;
    }
    const listOwner = call("web_list_open");
    if (listOwner) {
      event.preventDefault();
      clickTaken = true;
      const list = $("c" + listOwner + "-list");
      const item = target.closest('[role="option"]');
      if (item && list.contains(item)) {
        gesture("web_choose", ["number", "number"], [listOwner, [...list.children].indexOf(item)]);
      } else if (!list.contains(target)) {
        gesture("web_click_outside_list");
      }
      return;
    }
    // A press on a disabled control does nothing at all (but close an open list).
    if (target.closest('.combo[aria-disabled="true"], .radio[aria-disabled="true"], .push:disabled')) {
      event.preventDefault();
      return;
    }
    const combo = target.closest(".combo");
    const radio = target.closest(".radio");
    const push = target.closest(".push");
    if (combo && target.classList.contains("arrow")) {
      gesture("web_press_arrow", ["number"], [idIn(combo, "")]);
    } else if (combo && target.tagName === "INPUT") {
      allowDefault = gesture("web_press_field", ["number"], [idIn(combo, "")]) !== 0;
    } else if (radio || push) {
      const id = radio ? idIn(radio, "-label") : idIn(push, "");
      if (gesture("web_press_button", ["number"], [id])) pressedButton = id;
    } else if (menuTitle) {
      gesture("web_click_into_dialog");
      if (running && !suspended) setMenu(Number(menuTitle.id.slice(5)));
      clickTaken = true;
    } else if (menuItem || target.closest(".close-box")) {
      // acts on the click
    } else if (target.closest(".window")) {
      gesture("web_click_into_dialog");
    }
    if (!allowDefault) event.preventDefault();
  }

  // Pressing the mouse moves no focus of the browser's own, not even off the window:
  // the program says where the focus goes (the edit part of a combo box keeps the
  // press, for the caret).
  function onMouseDown(event) {
    const target = event.target;
    if (openBox ? !openBox.element.contains(target)
                : running && !(stage.contains(target) && target.tagName === "INPUT" &&
                               target.type === "text" && !clickTaken)) {
      event.preventDefault();
    }
  }

  function onClick(event) {
    const target = event.target;
    if (openBox) {
      event.preventDefault();
      if (!openBox.element.contains(target)) return;
      const button = target.closest("button");
      if (!button) return;
      if (button.classList.contains("close-box")) {
        if (openBox.answers.close !== null) openBox.answer(openBox.answers.close);
      } else if (button.dataset.answer) {
        openBox.answer(Number(button.dataset.answer));
      }
      return;
    }
    if (!running || !stage.contains(target)) return;
    event.preventDefault();
    if (clickTaken || suspended) return;
    const radio = target.closest(".radio");
    const push = target.closest(".push");
    const menuItem = target.closest(".menu-item");
    if ((radio || push) && pressedButton) {
      const id = radio ? idIn(radio, "-label") : idIn(push, "");
      if (id === pressedButton) gesture("web_release_button", ["number"], [id]);
    } else if (menuItem) {
      closeMenu();
      gesture("web_menu", ["number"], [Number(menuItem.id.slice(1))]);
    } else if (target.closest("#close-box")) {
      gesture("web_close_box");
    }
    pressedButton = 0;
  }

  // --- Phones: the whole window fits the screen's width ------------------------------

  function fitToScreen() {
    const window_ = $("window");
    if (!window_ || !stage) return;
    const margin = document.documentElement.clientWidth < 480 ? 4 : 16;
    const width = window_.offsetWidth, height = window_.offsetHeight;
    if (!width) return;
    const room = document.documentElement.clientWidth - 2 * margin;
    const scale = Math.min(1, room / width);
    // The window is scaled, the stage takes the scaled size: nothing lies beyond the
    // screen's width, so a phone's browser does not zoom out.
    window_.style.transformOrigin = "0 0";
    window_.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    stage.style.left = px(Math.max(margin, (document.documentElement.clientWidth - width * scale) / 2));
    stage.style.top = px(margin);
    stage.style.width = px(Math.ceil(width * scale));
    stage.style.height = px(Math.ceil(height * scale));
  }

  // --- Start -------------------------------------------------------------------------

  const hooks = {
    started: false,
    busy: () => suspended && !openBox,
    boxOpen: () => openBox !== null,
    takeEvents() {
      const taken = events;
      events = [];
      return taken;
    },
    exitCode: () => exitCode,
    state() {
      if (!ready) return null;
      return JSON.parse(Module.UTF8ToString(call("web_state_json")));
    },
    failNext(operation) {
      const code = ["open", "read", "write"].indexOf(operation);
      return ready && code >= 0 && call("web_fail_next", code) !== 0;
    },
    listOpen: () => (running && !suspended ? call("web_list_open") : 0),
    pendingFailures() {
      if (!ready) return [];
      const bits = call("web_pending_failures");
      return ["open", "read", "write"].filter((name, i) => bits & (1 << i));
    },
  };
  window.vidomatHooks = hooks;

  window.vidomatPage = {
    create, destroy, showDialog, showText, showItems, showItemAdded, showChecked, showEnabled,
    giveFocus, openList, showListSelection, closeList, showMenuCheck, quit, messageBox, aboutBox,
  };

  function start() {
    ready = true;
    call("web_prepare");
    const requested = window.vidomatStartHooks && window.vidomatStartHooks.fail;
    for (const operation of Array.isArray(requested) ? requested : []) hooks.failNext(operation);
    for (const operation of takeHandedOnFailures()) hooks.failNext(operation);
    running = true;
    suspended = true; // until the start returns
    const result = Module.ccall("web_start", "number", [], []);
    // Without its dialog the program ends at once, with 1, as the desktop program does.
    const started = (created) => {
      suspended = false;
      if (exitCode === null) afterGesture();
      if (!created && exitCode === null) quit(1);
      hooks.started = true;
      fitToScreen();
    };
    if (result instanceof Promise) result.then(started);
    else started(result);
  }

  document.addEventListener("DOMContentLoaded", () => {
    stage = $("stage");
    $("restart").addEventListener("click", () => window.location.reload());
  });
  document.addEventListener("keydown", onKeyDown, true);
  document.addEventListener("pointerdown", onPointerDown, true);
  document.addEventListener("mousedown", onMouseDown, true);
  document.addEventListener("click", onClick, true);
  document.addEventListener("contextmenu", (event) => {
    if (running && stage && stage.contains(event.target)) event.preventDefault();
  }, true);
  window.addEventListener("resize", fitToScreen);

  // The program's WebAssembly is in its script as a data: address. Compiled from its
  // bytes here, it needs no fetch of that address, which the page's policy forbids
  // (the page makes no request at all).
  function instantiateWasm(imports, done) {
    const address = window.wasmBinaryFile;
    const text = atob(address.slice(address.indexOf(",") + 1));
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    WebAssembly.instantiate(bytes, imports).then((result) => done(result.instance, result.module));
    return {};
  }

  window.Module = {
    instantiateWasm,
    onRuntimeInitialized() {
      if (!stage) stage = $("stage");
      start();
    },
  };
})();
