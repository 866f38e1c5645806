// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// page.js: draws the board from the game's data, queues the player's input for the game, and
// shows its message boxes as the page's own modal dialogs.
'use strict';

(function () {
  // The page's record for tests keeps this many of the latest clicks and of the first errors.
  const kClicksKept = 500;
  const kErrorsKept = 100;

  const client = document.getElementById('client');
  const windowEl = document.getElementById('window');
  const stage = document.getElementById('stage');
  const caption = document.getElementById('caption');
  const dialog = document.getElementById('message');
  const live = document.getElementById('announcement');
  const ended = document.getElementById('ended');
  const listName = document.getElementById('list-name');
  const listFile = document.getElementById('list-file');

  // What the page shows a test: the timings of its latest clicks and its first errors.
  const stats = (window.worvaneStats = { firstFrame: null, clicks: [], errors: [], boxes: 0 });
  const error = (text) => {
    if (stats.errors.length < kErrorsKept) stats.errors.push(text);
  };
  if (window.worvaneLoadFailure) error('load: ' + window.worvaneLoadFailure);
  window.addEventListener('error', (e) => { if (e.message) error(String(e.message)); });
  window.addEventListener('unhandledrejection', (e) => error(String(e.reason)));

  let bundledList = null;  // the bundled word list's bytes
  let chosenList = null;  // { name, bytes } of the player's own list
  let current = null;  // the running game's page

  // The game's faces to try, in order; the last is a generic kind, which CSS takes unquoted.
  function fontOf(font) {
    const last = font.families.length - 1;
    return {
      family: font.families.map((f, i) => (i === last ? f : '"' + f + '"')).join(', '),
      size: font.points + 'pt',
      weight: font.heavy ? '900' : font.bold ? '700' : '400',
    };
  }

  // One game's page: the elements of its board and the queue of the player's input.
  class GamePage {
    constructor() {
      this.els = [];
      this.data = null;
      this.state = null;
      this.queue = [];
      this.waiting = null;  // resolves the game's wait for input
      this.clicked = null;  // the first click since the last redraw
      this.listPath = null;
      this.listPlaced = false;
      this.previewed = null;  // the board drawn from the site's copy
    }

    // The level choice from the site's copy of the board while the program compiles, as the game
    // first draws it; the game takes these elements over when it hands the page the same board.
    preview(copy) {
      if (this.data !== null) return;  // the game was quicker
      this.previewed = copy.board;
      this.make(copy.board);
      // The focus waits for the game, which gives it as it starts: a focus now would ask the
      // browser for a layout before the first frame.
      this.draw(copy.state);
    }

    // The board from the game, as JSON text.
    build(text) {
      const data = JSON.parse(text);
      if (this.previewed !== null && JSON.stringify(data) === JSON.stringify(this.previewed)) return;
      if (this.data !== null) this.stop();
      this.make(data);
    }

    // Every control once, nested in its frame, in the Tab order.
    make(data) {
      performance.mark('worvane-build');
      this.data = data;
      this.els = [];
      client.textContent = '';
      const tabbed = new Set(data.tabOrder);
      data.controls.forEach((c, id) => {
        const el = this.makeElement(c, id);
        el.classList.add('control');
        el.dataset.name = c.name;
        // The table runs front to back: each control lies beneath the ones before it.
        el.style.zIndex = String(data.controls.length - id);
        if (c.tooltip) el.title = c.tooltip;
        const font = fontOf(c.font);
        el.style.fontFamily = font.family;
        el.style.fontSize = 'calc(' + font.size + ' * var(--font-scale, 1))';
        el.style.fontWeight = font.weight;
        if (tabbed.has(id)) el.dataset.tab = '';
        const parent = c.parent < 0 ? client : this.els[c.parent];
        parent.appendChild(el);
        this.els.push(el);
      });
      this.unpaint = worvaneContrast.paint(data, this.els);
      this.orderAsTab(data);
      const topLevel = [...client.children].map((el) => this.els.indexOf(el));
      this.layout = new worvaneLayout.Layout(data, this.els, topLevel, stage, windowEl);
    }

    // The document's order is the Tab order, so Tab needs no tabindex above 0: each control
    // goes where the first control Tab reaches inside it stands in the game's order, and one
    // that Tab never reaches stays after the control the table has before it.
    orderAsTab(data) {
      const first = data.controls.map(() => Infinity);
      data.tabOrder.forEach((id, place) => (first[id] = place));
      // A frame comes before its controls in the table.
      for (let id = data.controls.length - 1; id >= 0; id--) {
        const parent = data.controls[id].parent;
        if (parent >= 0) first[parent] = Math.min(first[parent], first[id]);
      }
      for (const container of [client, ...this.els]) {
        let before = -1;
        const keyed = [...container.children].filter((el) => el.classList.contains('control'))
          .map((el) => {
            const id = this.els.indexOf(el);
            before = first[id] === Infinity ? before : first[id];
            return { el, key: before };
          });
        keyed.sort((a, b) => a.key - b.key);
        for (const { el } of keyed) container.appendChild(el);
      }
    }

    // The game is over for this page: it no longer follows the window's size or look.
    stop() {
      if (this.layout) this.layout.stop();
      if (this.unpaint) this.unpaint();
    }

    makeElement(c, id) {
      let el;
      switch (c.kind) {
        case 'frame':
          el = document.createElement('fieldset');
          el.appendChild(document.createElement('legend'));
          el.appendChild(Object.assign(document.createElement('div'), { className: 'outline' }));
          if (!c.background) el.style.backgroundColor = 'inherit';
          // A caption in the plain colour greys with its frame; a coloured one keeps its colour.
          if (!c.foreground) el.classList.add('plain');
          return el;
        case 'textbox':
          if (c.locked && c.handler) {
            el = this.button(id);
          } else {
            el = document.createElement('input');
            el.type = 'text';
            el.readOnly = c.locked;
            // A guess is compared exactly: no capital, correction or spelling hint of a phone's.
            el.spellcheck = false;
            el.autocomplete = 'off';
            el.setAttribute('autocapitalize', 'none');
            el.setAttribute('autocorrect', 'off');
            if (c.locked) el.tabIndex = -1;
            el.addEventListener('input', () => this.queueInput('type ' + id + ' ' + el.value));
            el.addEventListener('click', () => this.queueInput('click ' + id));
          }
          el.classList.add('box');
          if (c.centred) el.classList.add('centred');
          return el;
        case 'button':
          if (c.handler) return this.button(id);
          // A button with nothing to press is the backdrop's colour, hidden from a screen
          // reader; it is no button, so nothing can give it the focus.
          el = document.createElement('div');
          el.classList.add('backdrop');
          return el;
        case 'option':
        case 'checkbox':
          el = this.button(id);
          el.classList.add('choice');
          el.setAttribute('role', c.kind === 'option' ? 'radio' : 'checkbox');
          el.appendChild(document.createElement('span'));
          return el;
        case 'list':
          el = document.createElement('div');
          el.classList.add('listbox');
          el.setAttribute('role', 'listbox');
          // The arrow keys move through the entries, as in the window's list.
          el.addEventListener('keydown', (e) => {
            const rows = el.children.length;
            const now = Number(el.dataset.current ?? -1);
            const next = { ArrowDown: now + 1, ArrowUp: now - 1, Home: 0, End: rows - 1 }[e.key];
            if (next === undefined || rows === 0) return;
            e.preventDefault();
            this.showCurrent(el, Math.max(0, Math.min(rows - 1, next)));
          });
          el.addEventListener('focus', () => {
            if (el.children.length && el.dataset.current === undefined) this.showCurrent(el, 0);
          });
          return el;
        default:
          el = document.createElement('div');
          el.classList.add('label');
          if (c.centred) el.classList.add('centred');
          return el;
      }
    }

    // A button presses on a click, Space or Return, once a key press; a click gives it the
    // focus, as in the window.
    button(id) {
      const el = document.createElement('button');
      el.type = 'button';
      el.addEventListener('keydown', (e) => {
        if (e.repeat && (e.key === 'Enter' || e.key === ' ')) e.preventDefault();
      });
      el.addEventListener('click', (e) => {
        const c = this.data.controls[id];
        if (c.kind === 'checkbox') {
          this.queueInput('check ' + id + ' ' + (this.state.controls[id].checked ? 0 : 1), e);
        } else {
          this.queueInput('click ' + id, e);
        }
      });
      return el;
    }

    // Input waits in the queue until the game takes it: at once when it waits for input, in the
    // next frame when a handler lets events run, never inside a suspended handler.
    queueInput(input, event) {
      // The redraw that follows a click should come before the next frame is painted.
      if (this.clicked === null) {
        // A click that finds a handler running waits for it; its time says nothing of the redraw.
        const clicked = { input, at: event ? event.timeStamp : performance.now(), frame: null,
          waited: this.waiting === null };
        this.clicked = clicked;
        requestAnimationFrame(() => (clicked.frame = performance.now()));
      }
      this.queue.push(input);
      if (this.waiting) {
        const resolve = this.waiting;
        this.waiting = null;
        resolve();
      }
    }

    takeInput() {
      return this.queue.length ? this.queue.shift() : null;
    }

    inputQueued() {
      const queued = this.queue.length ? Promise.resolve() :
        new Promise((resolve) => (this.waiting = resolve));
      if (this.listPlaced) return queued;
      // The game reads its word list only on the player's input: the list goes in place
      // before the first input reaches the game, not before the board is first drawn.
      return queued.then(() => bundled).then(() => {
        if (this.listPlaced) return;
        const folder = this.listPath.substring(0, this.listPath.lastIndexOf('/'));
        this.listModule.FS.mkdirTree(folder);
        writeList(this.listModule, this.listPath);
        this.listPlaced = true;
      });
    }

    // One frame: painted, with the input it brings queued, before the game goes on.
    // A page in a hidden tab paints no frames; a timer then stands in, so the game goes on.
    nextFrame() {
      return new Promise((resolve) => {
        requestAnimationFrame(() => setTimeout(resolve, 0));
        setTimeout(resolve, 250);
      });
    }

    draw(state) {
      this.state = state;
      caption.textContent = state.caption;
      document.title = state.caption;
      this.layout.draw(state);
      state.controls.forEach((s, id) => this.drawControl(this.data.controls[id], s, this.els[id]));
      if (stats.firstFrame === null && !this.drawn) {
        performance.mark('worvane-first-draw');
        requestAnimationFrame(() => (stats.firstFrame = performance.now()));
      }
      this.drawn = true;
      if (this.clicked !== null) {
        const clicked = this.clicked;
        const drawn = performance.now();
        this.clicked = null;
        stats.clicks.push({ input: clicked.input, toDraw: drawn - clicked.at,
          beforeNextFrame: clicked.frame === null, waited: clicked.waited });
        if (stats.clicks.length > kClicksKept) stats.clicks.shift();
      }
    }

    drawControl(c, s, el) {
      el.classList.toggle('hidden', !s.visible);
      switch (c.kind) {
        case 'frame':
          el.firstChild.textContent = s.text;
          el.disabled = !s.enabled;
          break;
        case 'textbox':
          if (el.tagName === 'INPUT') {
            if (el.value !== s.text) el.value = s.text;
          } else {
            el.textContent = s.text;
          }
          el.disabled = !s.enabled;
          break;
        case 'option':
        case 'checkbox':
          el.firstChild.textContent = s.text;
          el.setAttribute('aria-checked', s.checked ? 'true' : 'false');
          el.disabled = !s.enabled;
          break;
        case 'list':
          if (el.childElementCount !== s.items.length ||
              s.items.some((item, i) => el.children[i].textContent !== item)) {
            el.textContent = '';
            delete el.dataset.current;
            el.removeAttribute('aria-activedescendant');
            for (const item of s.items) {
              const row = document.createElement('div');
              row.setAttribute('role', 'option');
              row.textContent = item;
              el.appendChild(row);
            }
          }
          el.setAttribute('aria-disabled', s.enabled ? 'false' : 'true');
          break;
        case 'button':
          el.textContent = s.text;
          if (el.tagName === 'BUTTON') el.disabled = !s.enabled;
          break;
        default:
          el.textContent = s.text;
          break;
      }
      if (s.label && (c.kind !== 'button' || s.label !== s.text)) {
        el.setAttribute('aria-label', s.label);
      } else {
        el.removeAttribute('aria-label');
      }
      setOrRemove(el, 'aria-description', s.description);
      // The yellow box whose letter is in the hand, as a pressed button; no other is a toggle.
      setOrRemove(el, 'aria-pressed', s.selected ? 'true' : '');
      setOrRemove(el, 'aria-hidden', s.decoration ? 'true' : '');
      // The keyboard passes by what a click would do nothing on just now.
      if ('tab' in el.dataset) el.tabIndex = s.idle ? -1 : 0;
    }

    showCurrent(list, index) {
      [...list.children].forEach((row, i) => {
        row.id = list.dataset.name + '-' + i;
        row.setAttribute('aria-selected', i === index ? 'true' : 'false');
      });
      list.dataset.current = String(index);
      list.setAttribute('aria-activedescendant', list.children[index].id);
      list.children[index].scrollIntoView({ block: 'nearest' });
    }

    focused() {
      return this.els.indexOf(document.activeElement);
    }

    focus(id) {
      this.els[id].focus();
    }

    // What an input did, in words, in the page's one polite live region: a new paragraph each
    // time, so the same words twice are heard twice. Where a message box has just closed, the
    // words say where the focus went back to.
    announce(words) {
      const back = this.backTo;
      this.backTo = null;
      say(back ? words + ' Back on ' + nameOf(back) + '.' : words);
    }

    // A message box: the page's own modal dialog, answered by a click or the keyboard. spoken is
    // its text as a screen reader is given it, without the punctuation it would read out.
    async messageBox(text, yesNo, title, spoken) {
      stats.boxes++;
      // A box that follows one just closed opens a frame later, as a dialog of its own: opened
      // in the same moment, a screen reader takes it for the one it has read and says nothing.
      if (this.boxJustClosed) await this.nextFrame();
      const focusBefore = this.backTo ?? document.activeElement;
      this.backTo = null;
      document.getElementById('message-title').textContent = title;
      document.getElementById('message-text').textContent = text;
      document.getElementById('message-spoken').textContent = spoken ?? text;
      const buttons = document.getElementById('message-buttons');
      buttons.textContent = '';
      return new Promise((resolve) => {
        const answer = (value) => {
          dialog.oncancel = null;
          dialog.close();
          if (focusBefore && focusBefore.isConnected) focusBefore.focus();
          // The focus is back where the player was; the words after the input say so, or,
          // where the input says nothing more, the live region alone.
          this.backTo = focusBefore && focusBefore.isConnected ? focusBefore : null;
          this.boxJustClosed = true;
          setTimeout(() => {
            this.boxJustClosed = false;
            if (this.backTo && !dialog.open) {
              say('Back on ' + nameOf(this.backTo) + '.');
              this.backTo = null;
            }
          }, 0);
          resolve(value);
        };
        for (const [label, value] of yesNo ? [['Yes', 1], ['No', 0]] : [['OK', 1]]) {
          const b = document.createElement('button');
          b.type = 'button';
          b.textContent = label;
          b.addEventListener('click', () => answer(value));
          buttons.appendChild(b);
        }
        // Escape closes the box: No for a question, the one answer that changes nothing.
        dialog.oncancel = (e) => {
          e.preventDefault();
          answer(yesNo ? 0 : 1);
        };
        dialog.showModal();
        buttons.firstChild.focus();
      });
    }

    ended(words) {
      // The ended game's board takes no more input; the page offers a new one, saying how the
      // game ended: both final scores and who won.
      if (words) document.getElementById('ended-text').textContent = 'The game has ended. ' + words;
      windowEl.inert = true;
      ended.hidden = false;
      document.getElementById('again').focus();
    }

    // The game says where it looks for its word list; the page puts the list there.
    placeList(module, path) {
      performance.mark('worvane-main');
      this.listModule = module;
      this.listPath = path;
    }
  }

  function say(words) {
    const p = document.createElement('p');
    p.textContent = words;
    live.replaceChildren(p);
  }

  // What a screen reader calls an element: its label, or its text.
  function nameOf(el) {
    return el.getAttribute('aria-label') || el.textContent.trim() || el.value || '';
  }

  function setOrRemove(el, attribute, value) {
    if (value) el.setAttribute(attribute, value);
    else el.removeAttribute(attribute);
  }

  function writeList(module, path) {
    const bytes = chosenList ? chosenList.bytes : bundledList;
    try {
      module.FS.unlink(path);
    } catch (e) {
      // no list there yet
    }
    if (bytes) module.FS.writeFile(path, bytes);
  }

  // The bundled list, under the name the page's script tag gives it.
  const bundled = fetch(document.currentScript.dataset.wordList)
    .then((r) => r.arrayBuffer()).then((b) => {
      bundledList = new Uint8Array(b);
    }, (e) => error('word list: ' + e));

  function start() {
    performance.mark('worvane-start');
    document.getElementById('ended-text').textContent = 'The game has ended.';
    ended.hidden = true;
    windowEl.inert = false;
    if (current) current.stop();
    worvaneLayout.measure(stage);
    const page = new GamePage();
    current = page;
    // The level choice from the site's copy of the board (which the build puts before this
    // script) is painted before the program's start, which holds the browser for a while,
    // begins; without the copy the program draws it.
    if (window.worvaneBoardCopy) page.preview(window.worvaneBoardCopy);
    painted().then(loaded).then(() => run(page));
  }

  // The program's glue, a script after this one, has run.
  function loaded() {
    if (document.readyState !== 'loading') return Promise.resolve();
    return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve));
  }

  // A frame painted; in a hidden tab, which paints none, a moment.
  function painted() {
    return new Promise((resolve) => {
      requestAnimationFrame(() => setTimeout(resolve, 0));
      setTimeout(resolve, 100);
    });
  }

  function run(page) {
    if (page !== current) return;
    // Started before the glue, so that a browser or host the program cannot run in is told so.
    const compiled = window.worvaneCompile();
    if (typeof createWorvane !== 'function') {
      window.worvaneFailed('the game\u2019s program did not load');
      return;
    }
    createWorvane({
      page: page,
      // The module boot.js compiles, once for every game.
      instantiateWasm: (imports, done) => {
        compiled.then((program) => WebAssembly.instantiate(program, imports))
          .then((instance) => done(instance), (e) => error('instantiate: ' + e));
        return {};
      },
      // A fault that stops the program ends the game in the page, as the end of the program does.
      onAbort: (what) => {
        error('abort: ' + what);
        document.getElementById('ended-text').textContent = 'The game stopped on a fault.';
        page.ended();
      },
      printErr: (text) => error(text),
    }).then((module) => {
      page.module = module;
    });
  }

  // For tests and the curious: the game's own state, fresh from the game, and whether it waits
  // for the player with nothing queued.
  window.worvaneGame = {
    state: () => {
      const m = current && current.module;
      return m ? JSON.parse(m.UTF8ToString(m._worvane_state())) : null;
    },
    idle: () => !!current && current.waiting !== null && current.queue.length === 0 &&
      !dialog.open,
    // The controls Tab reaches, in the game's order, as names.
    tabOrder: () => current.data.tabOrder.map((id) => current.data.controls[id].name),
  };

  document.getElementById('again').addEventListener('click', start);
  document.getElementById('choose-list').addEventListener('click', () => listFile.click());
  listFile.addEventListener('change', async () => {
    const file = listFile.files[0];
    if (!file) return;
    chosenList = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    listName.textContent = 'Word list: ' + file.name;
    if (current && current.listPlaced) writeList(current.listModule, current.listPath);
  });

  start();

  // The site kept for the next visit, offline too, once this one has started.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => error('service worker: ' + e));
    });
  }
})();
