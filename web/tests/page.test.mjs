// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// page.test.mjs: whole games played through the page in headless Chromium, with the mouse and
// with the keyboard alone; after every action the page must show the game's own state.
//
// WORVANE_WEB_SITE is the built page's folder; WORVANE_WEB_SCREENSHOT and
// WORVANE_WEB_PHONE_SCREENSHOT, when set, are where the pictures of the board in a game, on a
// desktop and on a phone, go (else into the test's own temporary folder).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { spawn } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { AxePuppeteer } from '@axe-core/puppeteer';

const site = resolve(process.env.WORVANE_WEB_SITE ?? '');
const here = new URL('.', import.meta.url).pathname;
const scratch = mkdtempSync(join(tmpdir(), 'worvane-web-'));
const screenshot = process.env.WORVANE_WEB_SCREENSHOT || join(scratch, 'web-board.png');
const phoneScreenshot = process.env.WORVANE_WEB_PHONE_SCREENSHOT || join(scratch, 'phone-board.png');
const siteFiles = readdirSync(site);
const siteFile = (stem, ext) => siteFiles.find((f) => f.startsWith(stem + '.') && f.endsWith(ext));
const words = readFileSync(join(site, siteFile('Lexicon', '.txt')), 'latin1').split(/[\r\n,]+/)
  .filter((w) => w.length === 6);

let server;
let browser;
let origin;

// The server sends what the README asks of a host: the policy, the types, compressed bodies, and
// cache lifetimes by name. While offline is set it drops every connection, as a lost network
// does; /plain.html is a plain static page to time the game's against.
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self' data:; connect-src 'self'; manifest-src 'self'; worker-src 'self'";
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.txt': 'text/plain', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json' };
const plainPage = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Plain</title>' +
  '</head><body><p>A plain static page.</p></body></html>';
// offline: every connection dropped; change: [name, from, to] edits to what a file sends, as a
// new build would.
const host = { offline: false, change: [] };
const zipped = new Map();

function serve(request, response) {
  if (host.offline) {
    request.socket.destroy();
    return;
  }
  const path = request.url === '/' ? '/index.html' : request.url.split('?')[0];
  const file = join(site, path);
  let body;
  try {
    if (path === '/plain.html') body = Buffer.from(plainPage);
    else if (!file.startsWith(site) || !statSync(file).isFile()) throw new Error('not a file');
    else body = readFileSync(file);
  } catch {
    response.writeHead(404, { 'content-security-policy': policy });
    response.end();
    return;
  }
  const headers = { 'content-type': types[extname(path)] ?? 'application/octet-stream',
    'content-security-policy': policy, 'x-content-type-options': 'nosniff',
    // A name with its content's hash never changes; the others are asked after every time.
    'cache-control': /\.[0-9a-f]{12}\./.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache' };
  for (const [name, from, to] of host.change) {
    if (name === path) body = Buffer.from(body.toString('utf8').replace(from, to));
  }
  if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && !/\.png$/.test(path)) {
    headers['content-encoding'] = 'gzip';
    headers.vary = 'accept-encoding';
    const key = path + '\n' + body.length + '\n' + JSON.stringify(host.change);
    if (!zipped.has(key)) zipped.set(key, gzipSync(body, { level: 9 }));
    body = zipped.get(key);
  }
  response.writeHead(200, headers);
  response.end(body);
}

before(async () => {
  server = http.createServer(serve);
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  origin = 'http://127.0.0.1:' + server.address().port + '/';
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + join(scratch, 'profile')];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: process.env.WORVANE_CHROMIUM || '/usr/bin/chromium',
    headless: false,  // the flags above say how
    ignoreDefaultArgs: true,
    args: args.concat(['--remote-debugging-pipe', 'about:blank']),
    pipe: true,
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A page with the clock held at the given time of day, so every new game is seeded alike, and
// every page error, failed request and error message recorded. A page of its own browser context
// starts with an empty cache.
async function openPage(hours, minutes, context = browser, viewport = { width: 900, height: 700 }) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (context !== browser) await browserPagesLoaded(context);
  const errors = [];
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push('console: ' + m.text()); });
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(r.status() + ': ' + r.url()); });
  await page.evaluateOnNewDocument((h, m) => {
    const RealDate = Date;
    const held = new RealDate(2026, 0, 5, h, m, 15, 250).getTime();
    // eslint-disable-next-line no-global-assign
    Date = class extends RealDate {
      constructor(...a) { if (a.length) super(...a); else super(held); }
      static now() { return held; }
    };
  }, hours, minutes);
  const loaded = [];
  page.on('requestfinished', (r) => loaded.push(new URL(r.url()).pathname));
  const response = await page.goto(origin);
  await page.waitForFunction(() => window.worvaneStats.firstFrame !== null && worvaneGame.idle());
  return { page, errors, response, loaded };
}

// A new browser context opens a window of its own, and with it the browser's own pages for that
// window (the address bar's popup, drawn as a web page), which take a few hundred milliseconds to
// load in processes of their own. A player's window has them loaded before the player goes to
// the game, so a first navigation waits for them: on two cores they would otherwise take over a
// quarter of the processor time while the game's page loads.
async function browserPagesLoaded(context) {
  const own = context.targets().filter((t) => t.type() === 'other' && t.url().startsWith('chrome://'));
  await Promise.all(own.map(async (target) => {
    const session = await target.createCDPSession();
    await session.send('Runtime.evaluate', { awaitPromise: true, expression:
      "document.readyState === 'complete' || new Promise((r) => addEventListener('load', r))" });
    await session.detach();
  }));
}

// Errors the browser reported, and those the page itself caught (the program's error output
// and aborts among them).
async function assertNoErrors(session) {
  const caught = await session.page.evaluate(() => window.worvaneStats.errors);
  assert.deepEqual([...session.errors, ...caught], []);
}

// Every control as the page shows it, held against the game's state fetched fresh from the game.
async function checkPage(page) {
  const wrong = await page.evaluate(() => {
    const state = worvaneGame.state();
    const out = [];
    const narrow = document.body.classList.contains('narrow');
    if (document.getElementById('caption').textContent !== state.caption) out.push('caption');
    const byName = new Map(state.controls.map((s) => [s.name, s]));
    for (const s of state.controls) {
      const el = document.querySelector('[data-name="' + CSS.escape(s.name) + '"]');
      if (!el) { out.push(s.name + ': no element'); continue; }
      let shown = s.visible;
      for (let up = el.parentElement.closest('.control'); up; up = up.parentElement.closest('.control')) {
        shown = shown && byName.get(up.dataset.name).visible;
      }
      if (el.checkVisibility() !== shown) out.push(s.name + ': shown ' + !shown);
      if (!shown) continue;
      let text;
      if (el.tagName === 'INPUT') text = el.value;
      else if (el.tagName === 'FIELDSET') text = el.querySelector('legend').textContent;
      else if (el.getAttribute('role') === 'radio' || el.getAttribute('role') === 'checkbox') {
        text = el.querySelector('span').textContent;
        if ((el.getAttribute('aria-checked') === 'true') !== s.checked) out.push(s.name + ': checked');
      } else if (el.getAttribute('role') === 'listbox') {
        text = s.text;
        const items = [...el.children].map((c) => c.textContent);
        if (JSON.stringify(items) !== JSON.stringify(s.items)) out.push(s.name + ': items');
      } else text = el.textContent;
      if (text !== s.text) out.push(s.name + ': text ' + JSON.stringify(text) + ' for ' + JSON.stringify(s.text));
      if ('disabled' in el && el.tagName !== 'FIELDSET' && el.disabled === s.enabled) out.push(s.name + ': enabled');
      const label = el.getAttribute('aria-label');
      if (label !== null && label !== s.label) out.push(s.name + ': name ' + label);
      if (label === null && s.label && s.label !== text) out.push(s.name + ': unnamed');
      if ((el.getAttribute('aria-description') ?? '') !== s.description) out.push(s.name + ': description');
      if ((el.getAttribute('aria-pressed') === 'true') !== s.selected) out.push(s.name + ': selected');
      // As designed; on a narrow screen each frame scaled as a whole, its controls in their
      // places in it, and the frames on the window side by side with none.
      const place = [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight];
      const frame = el.parentElement.closest('.control');
      let [sx, sy] = [1, 1];
      if (narrow && frame) {
        const f = byName.get(frame.dataset.name);
        [sx, sy] = [frame.offsetWidth * 15 / f.width, frame.offsetHeight * 15 / f.height];
      }
      const twips = [s.left * sx, s.top * sy, s.width * sx, s.height * sy].map((t) => t / 15);
      if (narrow && !frame) {
        const box = el.getBoundingClientRect();
        if (box.left < 0 || box.right > document.documentElement.clientWidth) out.push(s.name + ': outside');
      } else if (place.some((p, i) => Math.abs(p - twips[i]) > 1)) out.push(s.name + ': place ' + place);
    }
    // The document's order is the game's Tab order, and no tabindex overrides it.
    const tabbed = [...document.querySelectorAll('#client [data-tab]')].map((el) => el.dataset.name);
    if (JSON.stringify(tabbed) !== JSON.stringify(worvaneGame.tabOrder())) out.push('document order ' + tabbed);
    for (const el of document.querySelectorAll('[tabindex]')) if (el.tabIndex > 0) out.push(el.dataset.name + ': tabindex');
    if (narrow) {
      const top = [...document.getElementById('client').children].filter((el) => el.checkVisibility())
        .map((el) => el.getBoundingClientRect());
      // The level choice lies on its backdrop; the game's frames lie apart.
      const apart = top.every((a, i) => top.every((b, j) => i === j || a.bottom <= b.top || b.bottom <= a.top ||
        (a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom) ||
        (b.left >= a.left && b.right <= a.right && b.top >= a.top && b.bottom <= a.bottom)));
      if (!apart) out.push('frames overlap');
    }
    return out;
  });
  assert.deepEqual(wrong, []);
}

async function state(page) {
  return page.evaluate(() => worvaneGame.state());
}

function control(s, name) {
  const c = s.controls.find((x) => x.name === name);
  assert.ok(c, name);
  return c;
}

function row(s, name) {
  return [1, 2, 3, 4, 5, 6].map((i) => control(s, name + '(' + i + ')').text);
}

function nameOfCaption(s, caption) {
  const c = s.controls.find((x) => x.text === caption);
  assert.ok(c, caption);
  return c.name;
}

// Answers every message box until the game waits for the player again (or has ended), checking
// the page while each box is up. answer(title, text) names the button; by keyboard, the box is
// answered with Return on its focused first button, Tab first for the second.
async function settle(page, answer = () => 'OK', { keyboard = false } = {}) {
  const seen = [];
  for (let n = 0; n < 400; n++) {
    await page.waitForFunction(() => worvaneGame.idle() ||
      document.getElementById('message').open || !document.getElementById('ended').hidden,
    { polling: 'raf', timeout: 30000 }).catch(async (e) => {
      const why = await page.evaluate(() => JSON.stringify({ errors: window.worvaneStats.errors,
        text: document.getElementById('message-text').textContent }));
      throw new Error(e.message + ': ' + why);
    });
    const box = await page.evaluate(() => {
      const d = document.getElementById('message');
      if (!d.open) return null;
      return { count: window.worvaneStats.boxes,
        title: document.getElementById('message-title').textContent,
        text: document.getElementById('message-text').textContent,
        buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
        focused: document.activeElement && document.activeElement.textContent };
    });
    if (box === null) return seen;
    await checkPage(page);
    seen.push({ title: box.title, text: box.text, buttons: box.buttons });
    // "Escape" closes the box with the key instead of a button.
    const choice = answer(box.title, box.text);
    const index = box.buttons.indexOf(choice);
    assert.ok(index >= 0 || choice === 'Escape', box.text + ': no button ' + choice);
    if (choice === 'Escape') {
      await page.keyboard.press('Escape');
    } else if (keyboard) {
      assert.equal(box.focused, box.buttons[0], 'the box has the focus');
      for (let i = 0; i < index; i++) await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    } else {
      await page.click('#message-buttons button:nth-child(' + (index + 1) + ')');
    }
    // Closed, or the next box is up (which may say the same).
    await page.waitForFunction((n) => !document.getElementById('message').open ||
      window.worvaneStats.boxes !== n, {}, box.count);
  }
  assert.fail('the game never came back to the player');
}

async function clickOn(page, name, answer) {
  await page.click('[data-name="' + name + '"]');
  const seen = await settle(page, answer);
  await checkPage(page);
  return seen;
}

function key(word) {
  return [...word].sort().join('');
}

// A word of the bundled list the yellow letters make, at most after one exchange with the swap
// panel: { word, exchange: [yellow, lilac] or null }. None that the list of used words holds.
function findWord(s) {
  const used = new Set(control(s, 'List1').items.map((w) => w.trim()));
  const byKey = new Map();
  for (const w of words) if (!used.has(w) && !byKey.has(key(w))) byKey.set(key(w), w);
  const yellow = row(s, 'Text1');
  if (byKey.has(key(yellow.join('')))) return { word: byKey.get(key(yellow.join(''))), exchange: null };
  if (!control(s, 'SwapLetters(1)').enabled || !control(s, 'Frame3').enabled) return null;
  const lilac = row(s, 'SwapLetters');
  for (let i = 0; i < 6; i++) {
    for (let j = 0; j < 6; j++) {
      const trial = yellow.slice();
      trial[i] = lilac[j];
      const w = byKey.get(key(trial.join('')));
      if (w) return { word: w, exchange: [i + 1, j + 1] };
    }
  }
  return null;
}

// Lays the yellow letters out as word: "Lay Out Word", then the lay-out boxes in its order.
async function layOut(page, word, press) {
  await press('Command9');
  for (const letter of word) {
    const s = await state(page);
    const from = [1, 2, 3, 4, 5, 6].find((i) => control(s, 'Text2(' + i + ')').text === letter);
    assert.ok(from, 'the lay-out row holds ' + letter);
    await press('Text2(' + from + ')');
  }
  assert.equal(row(await state(page), 'Text1').join(''), word);
}

function score(s, name = 'YourScore') {
  return Number(control(s, name).text);
}

const okOrYes = (title, text) => (/Play Again/.test(text) ? 'Yes' : 'OK');

test('whole games with the mouse: every action shows the game\'s own state', async () => {
  const session = await openPage(14, 30);
  const { page } = session;
  await checkPage(page);

  await clickOn(page, 'Option1(6)');
  assert.equal(control(await state(page), 'Option1(6)').checked, true);
  await clickOn(page, 'Command1');
  let s = await state(page);
  assert.equal(control(s, 'Frame1').visible, false);
  assert.equal(control(s, 'Frame4').visible, true);

  // Two yellow boxes swap their letters.
  const yellow = row(s, 'Text1');
  await clickOn(page, 'Text1(1)');
  assert.equal(control(await state(page), 'Text1(1)').selected, true, 'the letter is in the hand');
  assert.equal(await page.$eval('[data-name="Text1(1)"]', (el) => el.getAttribute('aria-pressed')),
    'true');
  await clickOn(page, 'Text1(2)');
  s = await state(page);
  assert.deepEqual(row(s, 'Text1'), [yellow[1], yellow[0], ...yellow.slice(2)]);

  // "<" and ">" rotate the row one way and back.
  const swapped = row(s, 'Text1');
  await clickOn(page, 'Command4');
  const left = row(await state(page), 'Text1');
  assert.deepEqual(left, [...swapped.slice(1), swapped[0]]);
  await clickOn(page, 'Command5');
  assert.deepEqual(row(await state(page), 'Text1'), swapped);

  // "Rotate Swap Letters" moves the lilac letters along by one place.
  const lilac = row(s, 'SwapLetters');
  await clickOn(page, nameOfCaption(s, 'Rotate Swap Letters'));
  const rotated = row(await state(page), 'SwapLetters');
  assert.ok(JSON.stringify(rotated) === JSON.stringify([...lilac.slice(1), lilac[0]]) ||
    JSON.stringify(rotated) === JSON.stringify([lilac[5], ...lilac.slice(0, 5)]), String(rotated));

  await page.screenshot({ path: screenshot });

  // A click while a handler waits in a message box waits in the queue, and runs once the handler
  // has ended: here "Give In" asks, the lilac letters are rotated meanwhile, and No ends it.
  const rotate = nameOfCaption(s, 'Rotate Swap Letters');
  const waiting = row(await state(page), 'SwapLetters');
  await page.click('[data-name="Command10"]');
  await page.waitForFunction(() => document.getElementById('message').open);
  await page.$eval('[data-name="' + rotate + '"]', (el) => el.dispatchEvent(
    new MouseEvent('click', { bubbles: true })));
  assert.deepEqual(row(await state(page), 'SwapLetters'), waiting, 'not run inside the handler');
  const asked = await settle(page, () => 'No');
  assert.deepEqual(asked.map((b) => b.title), ['Do I win?']);
  await checkPage(page);
  assert.notDeepEqual(row(await state(page), 'SwapLetters'), waiting, 'run after it');

  // Buying a letter with too few points is refused.
  const refused = await clickOn(page, 'Word1(2)');
  assert.deepEqual(refused.map((b) => b.text), ["You can't buy letters"]);

  // A wrong guess costs nothing.
  s = await state(page);
  for (const r of ['Text6', 'Text7', 'Text8']) {
    for (let i = 1; i <= 6; i++) {
      if (control(s, r + '(' + i + ')').text === '') await page.type('[data-name="' + r + '(' + i + ')"]', 'q');
    }
  }
  await checkPage(page);
  const wrong = await clickOn(page, 'Command7');
  assert.deepEqual(wrong.map((b) => b.text), ['Sorry, but one or more of your words is wrong']);

  // "Show Responses" clears and ticks again, as the game holds it.
  await clickOn(page, 'Check1');
  assert.equal(control(await state(page), 'Check1').checked, false);
  await clickOn(page, 'Check1');
  assert.equal(control(await state(page), 'Check1').checked, true);

  // Pass: the computer takes its go and the go comes back.
  await clickOn(page, 'Command13');
  assert.equal(control(await state(page), 'Label5').visible, true);

  // Giving in shows the words; the new game at the same level, with the clock held, draws the
  // same three words again.
  const gaveIn = await clickOn(page, 'Command10', (title, text) =>
    /Resign|Play Again/.test(text) ? 'Yes' : 'OK');
  const shown = gaveIn.find((b) => b.text.startsWith('The Words Were: '));
  assert.ok(shown, JSON.stringify(gaveIn));
  const secret = shown.text.slice('The Words Were: '.length).split(' : ');
  assert.equal(secret.length, 3, JSON.stringify(gaveIn));
  s = await state(page);
  assert.equal(control(s, 'Option1(6)').checked, true);
  for (let w = 0; w < 3; w++) {
    assert.equal(control(s, 'Word' + (w + 1) + '(1)').text, secret[w][0], JSON.stringify(gaveIn));
    assert.equal(control(s, 'Word' + (w + 1) + '(4)').text, secret[w][3]);
  }

  // Words from the bundled list, laid out and submitted, until there are points to buy with.
  const press = (name) => clickOn(page, name, okOrYes);
  let submitted = 0;
  for (let go = 0; go < 60 && score(await state(page)) < 100; go++) {
    s = await state(page);
    const found = findWord(s);
    if (found === null) {
      await press(go % 2 ? 'Command14' : 'Command13');
      continue;
    }
    if (found.exchange) {
      await press('Text1(' + found.exchange[0] + ')');
      await press('SwapLetters(' + found.exchange[1] + ')');
    }
    await layOut(page, found.word, press);
    const before = score(await state(page));
    const said = await press('Command3');
    s = await state(page);
    assert.ok(said.some((b) => /Accepted/.test(b.text)), JSON.stringify(said));
    assert.ok(control(s, 'List1').items.some((w) => w.trim() === found.word));
    assert.ok(score(s) >= before + 50, score(s) + ' after ' + before);
    submitted++;
  }
  assert.ok(submitted >= 2 && score(await state(page)) >= 100, 'two words submitted');

  // The used words' list is read with the arrow keys, as the window's is.
  await page.click('[data-name="List1"]');
  await page.keyboard.press('End');
  const items = control(await state(page), 'List1').items;
  const current = await page.evaluate(() => {
    const list = document.querySelector('[data-name="List1"]');
    const row = document.getElementById(list.getAttribute('aria-activedescendant'));
    return { focused: document.activeElement === list, text: row.textContent,
      selected: row.getAttribute('aria-selected') };
  });
  assert.deepEqual(current, { focused: true, text: items[items.length - 1], selected: 'true' });
  await checkPage(page);

  // Buying a letter: it shows in its cell and in the guess row, for 100 points.
  s = await state(page);
  const points = score(s);
  const hidden = [2, 3, 5, 6].find((i) => control(s, 'Word2(' + i + ')').text === '');
  await press('Word2(' + hidden + ')');
  s = await state(page);
  assert.equal(control(s, 'Word2(' + hidden + ')').text, secret[1][hidden - 1]);
  assert.equal(control(s, 'Text7(' + hidden + ')').text, secret[1][hidden - 1]);
  assert.equal(score(s), points - 100);

  // The right guess ends the game; No to "Play Again" ends it in the page, which starts anew.
  for (let w = 0; w < 3; w++) {
    for (let i = 1; i <= 6; i++) {
      const box = '[data-name="Text' + (6 + w) + '(' + i + ')"]';
      await page.click(box, { clickCount: 3 });
      await page.keyboard.type(secret[w][i - 1]);
    }
  }
  await checkPage(page);
  const end = await clickOn(page, 'Command7', (title, text) => (/Play Again/.test(text) ? 'No' : 'OK'));
  assert.equal(end[0].text, 'CORRECT!! Well Done');
  assert.ok(/win|draw/.test(end[1].text), end[1].text);
  assert.equal(end[2].title, 'New Game');
  assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), false);
  await page.click('#again');
  await page.waitForFunction(() => worvaneGame.idle() && document.getElementById('ended').hidden);
  await checkPage(page);
  assert.equal(control(await state(page), 'Frame1').visible, true);

  // Each input named by its control ("click Command3").
  const clicks = await page.evaluate(() => {
    const names = worvaneGame.state().controls.map((c) => c.name);
    return window.worvaneStats.clicks.filter((c) => !c.waited).map((c) => ({ ...c,
      input: c.input.replace(/^(\w+) (\d+).*/, (all, verb, id) => verb + ' ' + names[id]) }));
  });
  const toDraw = clicks.map((c) => c.toDraw).sort((a, b) => a - b);
  const late = clicks.filter((c) => !c.beforeNextFrame);
  const slowest = clicks.reduce((a, b) => (b.toDraw > a.toDraw ? b : a));
  console.log('# click to board redrawn: median ' + toDraw[toDraw.length >> 1].toFixed(1) +
    ' ms, slowest ' + slowest.toDraw.toFixed(1) + ' ms (' + slowest.input + ') over ' +
    clicks.length + ' clicks on a game waiting for one; ' + late.length + ' redrawn only after the next frame' +
    late.map((c) => ' (' + c.input + ', ' + c.toDraw.toFixed(1) + ' ms)').join(''));
  await assertNoErrors(session);
  await page.close();
});

const focusedName = (page) => page.evaluate(() => document.activeElement.dataset.name ?? null);

// Presses Tab until the named control has the focus, as a player watching the ring would.
async function tabTo(page, name) {
  for (let n = 0; n < 150; n++) {
    if (await focusedName(page) === name) return;
    await page.keyboard.press('Tab');
  }
  assert.fail('Tab never reaches ' + name);
}

// One round of Tab visits what the game's order names, as far as it can be pressed just now.
function reachableNow(page) {
  return page.evaluate(() => {
    const s = worvaneGame.state();
    const idle = new Map(s.controls.map((c) => [c.name, c.idle]));
    return worvaneGame.tabOrder().filter((name) => {
      const el = document.querySelector('[data-name="' + CSS.escape(name) + '"]');
      return el.checkVisibility() && !el.matches(':disabled') && !idle.get(name);
    });
  });
}

async function checkTabRound(page) {
  const expected = await reachableNow(page);
  await tabTo(page, expected[0]);
  const visited = [];
  for (let n = 0; n <= expected.length; n++) {
    const name = await focusedName(page);
    if (name !== null) visited.push(name);
    await page.keyboard.press('Tab');
  }
  // Beyond the board only the word-list button takes the focus; a round comes back to the first.
  assert.deepEqual(visited.slice(0, expected.length), expected);
}

test('a whole game by keyboard alone', async () => {
  const session = await openPage(9, 5);
  const { page } = session;
  const first = (await reachableNow(page))[0];
  assert.equal(await focusedName(page), first, 'the first control Tab reaches has the focus');
  await checkTabRound(page);

  const press = async (name, keyName = 'Space', answer = okOrYes) => {
    await tabTo(page, name);
    await page.keyboard.press(keyName);
    const seen = await settle(page, answer, { keyboard: true });
    await checkPage(page);
    return seen;
  };

  await press('Option1(5)');
  assert.equal(control(await state(page), 'Option1(5)').checked, true);
  await press('Command1', 'Enter');
  let s = await state(page);
  assert.equal(control(s, 'Frame4').visible, true);
  await checkTabRound(page);

  const yellow = row(s, 'Text1');
  await press('Text1(1)');
  await press('Text1(3)');
  assert.deepEqual(row(await state(page), 'Text1'),
    [yellow[2], yellow[1], yellow[0], ...yellow.slice(3)]);

  // The row laid out backwards, each lay-out box pressed with Space.
  const backwards = [...row(await state(page), 'Text1')].reverse().join('');
  await layOut(page, backwards, (name) => press(name));
  assert.equal(await focusedName(page) !== null, true, 'the focus stays on the board');

  await tabTo(page, 'Text6(2)');
  await page.keyboard.type('x');
  await checkPage(page);
  assert.equal(control(await state(page), 'Text6(2)').text, 'x');

  await press('Command13', 'Enter');
  assert.equal(control(await state(page), 'Label5').visible, true);

  // Escape says No to a question: the game goes on as it was.
  const kept = await state(page);
  const escaped = await press('Command10', 'Enter', () => 'Escape');
  assert.deepEqual(escaped.map((b) => b.title), ['Do I win?']);
  assert.deepEqual(row(await state(page), 'Text1'), row(kept, 'Text1'));
  assert.equal(control(await state(page), 'Frame2').visible, true);

  // Giving in, answered by keyboard: Yes, OK, then No to "Play Again?", which ends the game.
  const seen = await press('Command10', 'Enter', (title, text) =>
    /Resign/.test(text) ? 'Yes' : /Play Again/.test(text) ? 'No' : 'OK');
  assert.ok(seen.some((b) => b.text.startsWith('The Words Were: ')));
  assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  assert.equal(await page.evaluate(() => document.getElementById('window').inert), true,
    'the ended board takes no input');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => worvaneGame.idle() && document.getElementById('ended').hidden);
  await checkPage(page);
  assert.equal(await focusedName(page), first);
  await assertNoErrors(session);
  await page.close();
});

// Shown, not asserted: a wall-clock figure depends on the machine and what else runs on it. Each
// first navigation is made in a context of its own, so nothing the other tests loaded is cached
// for it; a plain static page's first paint, in the same browser from the same server, stands
// beside it in turn, so a passing load on the machine falls on both.
test('first frame of the level choice after a first navigation, against a plain page\'s first paint', async () => {
  const firstPaint = async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 900, height: 700 });
    await browserPagesLoaded(context);
    await page.goto(origin + 'plain.html');
    const paint = await page.evaluate(() => new Promise((resolve) => new PerformanceObserver((list) => {
      const entry = list.getEntries().find((e) => e.name === 'first-paint');
      if (entry) resolve(entry.startTime);
    }).observe({ type: 'paint', buffered: true })));
    await context.close();
    return paint;
  };
  const plain = [];
  const game = [];
  let first = null;
  for (let round = 0; round < 5; round++) {
    plain.push(await firstPaint());
    const context = await browser.createBrowserContext();
    const session = await openPage(12, 0, context);
    game.push(await session.page.evaluate(() => window.worvaneStats.firstFrame));
    await checkPage(session.page);
    await assertNoErrors(session);
    if (first === null) first = session;
    else await context.close();
  }
  const { page } = first;
  const times = [];
  for (let n = 0; n < 6; n++) {
    await page.reload();
    await page.waitForFunction(() => window.worvaneStats.firstFrame !== null && worvaneGame.idle());
    times.push(await page.evaluate(() => window.worvaneStats.firstFrame));
  }
  await checkPage(page);
  await assertNoErrors(first);
  await page.browserContext().close();
  const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
  console.log('# first frame of the level choice after a first navigation with an empty cache: ' +
    game.map((t) => t.toFixed(1)).join(', ') + ' ms; a plain page\'s first paint: ' +
    plain.map((t) => t.toFixed(1)).join(', ') + ' ms; medians ' + (median(game) / median(plain)).toFixed(2) +
    ' to 1 (budget 2); reloaded: median ' + median(times).toFixed(1) + ' ms');

  // What the first navigation loaded, as the server sends it: within 200 KB.
  const files = [...new Set(first.loaded)].map((path) => (path === '/' ? '/index.html' : path));
  const sizes = files.map((path) => {
    const body = readFileSync(join(site, path));
    return { path, bytes: body.length, gzipped: /\.png$/.test(path) ? body.length : gzipSync(body, { level: 9 }).length };
  });
  const total = sizes.reduce((sum, f) => sum + f.gzipped, 0);
  console.log('# the first navigation loads ' + sizes.map((f) => f.path.slice(1) + ' ' + f.gzipped).join(', ') +
    ': ' + total + ' bytes gzipped');
  assert.ok(files.some((f) => f.endsWith('.wasm')) && files.some((f) => f.startsWith('/Lexicon.')), files.join());
  assert.ok(total <= 200 * 1024, total + ' bytes gzipped');
});

test('the board keeps its proportions and fills the browser window, and zooming in enlarges it', async () => {
  const session = await openPage(8, 20);
  const { page } = session;
  const fitIn = async (width, height) => {
    await page.setViewport({ width, height });
    await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, width);
    await new Promise((settled) => setTimeout(settled, 100));
    return page.evaluate(() => {
      const s = worvaneGame.state();
      const board = document.getElementById('window').getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      return { ratio: board.width / board.height, wanted: s.width / s.height,
        inside: board.left >= stage.left - 0.5 && board.right <= stage.right + 0.5 &&
          board.top >= stage.top - 0.5 && board.bottom <= stage.bottom + 0.5,
        fills: Math.max(board.width / stage.width, board.height / stage.height),
        narrow: document.body.classList.contains('narrow') };
    });
  };
  for (const [width, height] of [[1600, 700], [900, 700], [1000, 720]]) {
    const fit = await fitIn(width, height);
    assert.ok(Math.abs(fit.ratio - fit.wanted) < 0.01, JSON.stringify(fit));
    assert.ok(fit.inside && !fit.narrow, JSON.stringify(fit));
    assert.ok(fit.fills > 0.99, JSON.stringify(fit));
  }
  // A window of 1300 by 900 at 100 %, 150 % and 300 %: the window's CSS pixels shrink and the
  // level choice's device pixels grow, at 300 % in the narrow layout.
  const zoomed = [];
  for (const zoom of [1, 1.5, 3]) {
    const fit = await fitIn(Math.round(1300 / zoom), Math.round(900 / zoom));
    assert.equal(fit.narrow, zoom === 3, JSON.stringify(fit));
    zoomed.push(zoom * await page.$eval('[data-name="Frame1"]', (el) => el.getBoundingClientRect().width));
  }
  assert.ok(zoomed[0] < zoomed[1] && zoomed[1] < zoomed[2], 'the level choice\'s device pixels across: ' + zoomed);
  await checkPage(page);
  await assertNoErrors(session);
  await page.close();
});

// What a finger and an eye meet on a phone: every control that takes a press smaller than
// 24 by 24 CSS pixels, every text under 12 pixels, and whether the page is wider than the screen.
async function phoneCheck(page) {
  return page.evaluate(() => {
    const small = [];
    let smallest = Infinity;
    for (const el of document.querySelectorAll('#client .control')) {
      if (!el.checkVisibility() || !el.matches('button, input, [role="listbox"]')) continue;
      const box = el.getBoundingClientRect();
      smallest = Math.min(smallest, box.width, box.height);
      if (box.width < 24 || box.height < 24) {
        small.push(el.dataset.name + ' ' + box.width.toFixed(1) + 'x' + box.height.toFixed(1));
      }
    }
    const tiny = [];
    const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const holders = new Set(document.querySelectorAll('input[type="text"]'));
    for (let node = texts.nextNode(); node; node = texts.nextNode()) {
      if (node.textContent.trim()) holders.add(node.parentElement);
    }
    for (const el of holders) {
      if (!el.checkVisibility()) continue;
      const size = parseFloat(getComputedStyle(el).fontSize);
      if (size < 12) tiny.push((el.dataset.name || el.id || el.tagName) + ' ' + size.toFixed(1) + 'px');
    }
    const root = document.documentElement;
    return { small, tiny, sideways: root.scrollWidth > root.clientWidth, smallest };
  });
}

test('on a phone held upright the frames stack, every control is a finger\'s size, and a tap swaps', async () => {
  const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const session = await openPage(10, 40, browser, phone);
  const { page } = session;
  const tapOn = async (name, answer) => {
    await page.tap('[data-name="' + name + '"]');
    const seen = await settle(page, answer);
    await checkPage(page);
    return seen;
  };
  assert.equal(await page.evaluate(() => document.body.classList.contains('narrow')), true);
  await checkPage(page);
  const choice = await phoneCheck(page);
  assert.deepEqual(choice, { small: [], tiny: [], sideways: false, smallest: choice.smallest });

  await tapOn('Option1(6)');
  await tapOn('Command1', okOrYes);
  let s = await state(page);
  assert.equal(control(s, 'Frame4').visible, true);
  const game = await phoneCheck(page);
  assert.deepEqual(game, { small: [], tiny: [], sideways: false, smallest: game.smallest });

  // A phone's keyboard neither capitalises nor corrects a guess, which is compared exactly.
  const typed = await page.$$eval('#client input:not([readonly])', (els) => els.map((el) =>
    [el.getAttribute('autocapitalize'), el.getAttribute('autocorrect'), el.spellcheck].join()));
  assert.deepEqual([...new Set(typed)], ['none,off,false']);
  assert.equal(typed.length, 18);

  const yellow = row(s, 'Text1');
  await tapOn('Text1(1)');
  await tapOn('Text1(2)');
  s = await state(page);
  assert.deepEqual(row(s, 'Text1'), [yellow[1], yellow[0], ...yellow.slice(2)]);

  // Smaller phones the same; a phone turned on its side has the designed board, as wide as the
  // screen, scrolling down.
  for (const [width, height, narrow] of [[360, 740, true], [320, 568, true], [844, 390, false]]) {
    await page.setViewport({ ...phone, width, height });
    await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, width);
    await new Promise((settled) => setTimeout(settled, 100));
    assert.equal(await page.evaluate(() => document.body.classList.contains('narrow')), narrow, String(width));
    await checkPage(page);
    const seen = await phoneCheck(page);
    if (narrow) assert.deepEqual(seen, { small: [], tiny: [], sideways: false, smallest: seen.smallest }, String(width));
    else assert.equal(seen.sideways, false);
  }
  await page.setViewport(phone);
  await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, phone.width);

  // The whole board in one picture: a screen as tall as the board and the toolbar under it.
  const tall = await page.evaluate(() => document.getElementById('stage').scrollHeight +
    document.getElementById('toolbar').offsetHeight);
  await page.setViewport({ ...phone, height: tall });
  await page.waitForFunction((h) => window.innerHeight === h, {}, tall);
  await checkPage(page);
  await page.screenshot({ path: phoneScreenshot });
  console.log('# phone, 390 by 844: the smallest control a finger presses is ' +
    Math.min(choice.smallest, game.smallest).toFixed(1) + ' CSS px across or down; the board ' +
    'scrolls to ' + tall + ' px');
  await assertNoErrors(session);
  await page.close();
});

test('a word list of the player\'s own, chosen from their disk, is the one the game reads', async () => {
  const session = await openPage(16, 45);
  const { page } = session;
  // Windows-1252, as a list saved on Windows often is: "façade" with ç as one byte.
  const file = join(scratch, 'my-words.txt');
  writeFileSync(file, Buffer.from('planet\r\ngarden\r\nfa\xe7ade\r\n', 'latin1'));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#choose-list')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => /my-words/.test(document.getElementById('list-name').textContent));

  await clickOn(page, 'Option1(2)');
  await clickOn(page, 'Command1', okOrYes);
  const s = await state(page);
  const dealt = [...row(s, 'Text1'), ...row(s, 'MyLetters'), ...row(s, 'SwapLetters')];
  assert.equal(key(dealt.join('')), key('planetgardenfaçade'));
  const gaveIn = await clickOn(page, 'Command10', (title, text) =>
    /Resign|Play Again/.test(text) ? (/Resign/.test(text) ? 'Yes' : 'No') : 'OK');
  const shown = gaveIn.find((b) => b.text.startsWith('The Words Were: '));
  assert.deepEqual(shown.text.slice('The Words Were: '.length).split(' : ').sort(),
    ['façade', 'garden', 'planet']);
  await assertNoErrors(session);
  await page.close();
});

// Random play through the page: clicks on whatever can be clicked, some of them while a handler
// waits, typing into the guess rows, every message box answered at random. The page must show
// the game's state after each step and never fail.
test('random play through the page', async () => {
  const session = await openPage(21, 10);
  const { page } = session;
  let seed = 20261218;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const answer = (title, text) => (random() < 0.5 ? 'Yes' : 'No');
  const pick = (list) => list[Math.floor(random() * list.length)];
  let games = 0;
  for (let step = 0; step < 300; step++) {
    if (!(await page.evaluate(() => document.getElementById('ended').hidden))) {
      games++;
      await page.click('#again');
      await page.waitForFunction(() => worvaneGame.idle() && document.getElementById('ended').hidden);
      continue;
    }
    const names = await page.evaluate(() => [...document.querySelectorAll('#client .control')]
      .filter((el) => el.checkVisibility() && !el.matches(':disabled') &&
        (el.tagName === 'BUTTON' || el.tagName === 'INPUT'))
      .map((el) => el.dataset.name));
    // "Give In" more often than its share, so games end and start again in the page.
    const name = names.includes('Command10') && random() < 0.05 ? 'Command10' : pick(names);
    if (/^Text[678]\(/.test(name) && random() < 0.7) {
      await page.click('[data-name="' + name + '"]', { clickCount: 3 });
      await page.keyboard.type(pick(['a', 'e', 's', 'x', '']));
    } else {
      // Now and then two clicks at once, so the second waits for the first's handler.
      await page.$$eval([name, pick(names)].slice(0, random() < 0.2 ? 2 : 1)
        .map((n) => '[data-name="' + n + '"]').join(','), (els) => els.forEach((el) => el.click()));
    }
    const seen = await settle(page, (title, text) => {
      const buttons = /Play Again|Resign/.test(text) ? answer() : 'OK';
      return buttons;
    });
    if (!(await page.evaluate(() => document.getElementById('ended').hidden))) continue;
    await checkPage(page);
    if (seen.length > 40) assert.fail('a click brought ' + seen.length + ' message boxes');
  }
  console.log('# random play: 300 steps, ' + games + ' games ended in the page');
  await assertNoErrors(session);
  await page.close();
});

// The browser's own checks of an app a player can install: the errors it would give.
async function installabilityErrors(page) {
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const manifest = await cdp.send('Page.getAppManifest');
  await cdp.detach();
  return [...installabilityErrors.map((e) => e.errorId), ...manifest.errors.map((e) => e.message)];
}

test('the site under its policy: installable, playing offline after one visit, and a new build on the next visit online', async () => {
  // A context of its own keeps this test's service worker and its copies from the others; the
  // browser checks installability only outside such a context.
  const installed = await openPage(11, 15);
  assert.deepEqual(await installabilityErrors(installed.page), []);
  // One heading, the board's caption, for a screen reader to find the board by.
  const caption = await installed.page.$eval('#caption', (el) => el.textContent);
  const tree = await installed.page.accessibility.snapshot();
  const headings = [];
  const walk = (node) => { if (node.role === 'heading') headings.push(node.name); (node.children ?? []).forEach(walk); };
  walk(tree);
  assert.deepEqual(headings, [caption]);
  await installed.page.close();
  const context = await browser.createBrowserContext();
  const session = await openPage(11, 15, context);
  const { page, response } = session;
  assert.equal(response.headers()['content-security-policy'], policy);
  assert.equal(response.headers()['content-encoding'], 'gzip');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  // Offline: the kept site starts, and a game starts from the kept word list.
  const offlineReload = async () => {
    host.offline = true;
    try {
      await page.reload();
      await page.waitForFunction(() => window.worvaneStats.firstFrame !== null && worvaneGame.idle());
      await checkPage(page);
      await clickOn(page, 'Option1(2)');
      await clickOn(page, 'Command1', okOrYes);
      assert.equal(control(await state(page), 'Frame4').visible, true);
      return page.evaluate(() => document.querySelector('meta[name="worvane-build"]')?.content ?? null);
    } finally {
      host.offline = false;
    }
  };
  assert.equal(await offlineReload(), null);
  // The page's own connection is refused while offline; the browser says so in the console.
  const offline = (e) => /net::ERR_|request failed|Failed to load resource/.test(e);
  session.errors.splice(0, session.errors.length, ...session.errors.filter((e) => !offline(e)));

  // A new build: the next visit online shows it, and it is what plays offline after.
  host.change = [['/index.html', '<meta charset="utf-8">', '<meta charset="utf-8"><meta name="worvane-build" content="next">'],
    ['/sw.js', "'worvane-", "'worvane-next-"]];
  try {
    await page.reload();
    await page.waitForFunction(() => window.worvaneStats.firstFrame !== null && worvaneGame.idle());
    assert.equal(await page.$eval('meta[name="worvane-build"]', (m) => m.content), 'next');
    await page.waitForFunction(async () => (await caches.keys()).every((k) => k.startsWith('worvane-next-')));
    assert.equal(await offlineReload(), 'next');
  } finally {
    host.change = [];
  }
  session.errors.splice(0, session.errors.length, ...session.errors.filter((e) => !offline(e)));
  await assertNoErrors(session);
  await context.close();
});

// Each way the game can fail to load, as a browser or a host may cause it: the page says what
// went wrong and what to try, in an alert a screen reader reads out.
test('a page that cannot load the game says so, and what to try', async () => {
  const program = readFileSync(join(site, siteFile('worvane-web', '.wasm')));
  const cases = [
    { what: 'no WebAssembly', says: /does not run WebAssembly/,
      before: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }) },
    { what: 'the wrong type', says: /as \u201capplication\/octet-stream\u201d, not as \u201capplication\/wasm\u201d/,
      intercept: (r) => /\.wasm$/.test(r.url()) &&
        r.respond({ status: 200, contentType: 'application/octet-stream', body: program }) },
    { what: 'a failed fetch', says: /could not be fetched/,
      intercept: (r) => /\.wasm$/.test(r.url()) && r.abort('connectionrefused') },
    { what: 'a missing script', says: /did not load/,
      intercept: (r) => /\/worvane-web\.[0-9a-f]+\.js$/.test(r.url()) && r.respond({ status: 404, body: '' }) },
  ];
  for (const c of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (c.before) await c.before(page);
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!(c.intercept && c.intercept(r))) r.continue();
    });
    await page.goto(origin);
    await page.waitForFunction(() => document.getElementById('load-failed').textContent !== '');
    const alert = await page.$eval('#load-failed', (el) => ({ role: el.getAttribute('role'),
      shown: el.checkVisibility(), text: el.textContent }));
    assert.equal(alert.role, 'alert', c.what);
    assert.ok(alert.shown, c.what);
    assert.match(alert.text, c.says, c.what);
    assert.match(alert.text, /Try reloading the page/, c.what);
    await context.close();
  }
});

async function axe(page, withContrast) {
  const checker = new AxePuppeteer(page);
  if (!withContrast) checker.disableRules(['color-contrast']);
  const { violations } = await checker.analyze();
  return violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

// What each input did is said in the one polite live region; a message box that follows another
// opens as a dialog of its own, a frame later; closing one hands the focus back to the control
// the player was on and says so; the end screen says how the game ended.
test('the live region says what each input did, and a closed box says where the focus went back', async () => {
  const session = await openPage(9, 40);
  const { page } = session;
  const heard = () => page.$eval('#announcement', (el) => el.textContent);
  const spelt = (letters) => letters.join(', ');
  assert.equal(await page.$eval('#announcement', (el) => el.getAttribute('aria-live')), 'polite');

  await clickOn(page, 'Option1(3)');
  assert.equal(await heard(), 'Level 3 chosen.');
  await clickOn(page, 'Command1', okOrYes);
  let s = await state(page);
  const yellow = row(s, 'Text1');
  assert.equal(await heard(), 'New game at level 3, your letters ' + spelt(yellow) + '.');

  await clickOn(page, 'Text1(1)');
  assert.equal(await heard(), 'Picked up ' + yellow[0] + ' from your letter 1.');
  await clickOn(page, 'Text1(2)');
  const swapped = [yellow[1], yellow[0], ...yellow.slice(2)];
  assert.equal(await heard(), 'Swapped ' + yellow[0] + ' and ' + yellow[1] + ', your letters ' +
    spelt(swapped) + '.');
  await clickOn(page, 'Command4');
  assert.equal(await heard(), 'Rotated left, your letters ' + spelt([...swapped.slice(1), swapped[0]]) + '.');
  await clickOn(page, 'Command5');
  assert.equal(await heard(), 'Rotated right, your letters ' + spelt(swapped) + '.');
  // Each input's words are a new paragraph of the region, so the same words twice are heard
  // twice.
  await page.$eval('#announcement p', (el) => { el.dataset.old = '1'; });
  await clickOn(page, nameOfCaption(s, 'Rotate Swap Letters'));
  assert.equal(await heard(), 'Swap letters rotated, now ' + spelt(row(await state(page), 'SwapLetters')) + '.');
  assert.deepEqual(await page.$$eval('#announcement p', (ps) => ps.map((p) => p.dataset.old ?? 'new')),
    ['new']);

  // A refused buy: the box says why, the region what it left, and that the focus is back.
  const refused = await clickOn(page, 'Word1(2)');
  assert.deepEqual(refused.map((b) => b.text), ["You can't buy letters"]);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Word1(2)');
  assert.equal(await heard(), 'Not bought, your score is 0. Back on Secret word 1, letter 2, hidden.');

  // An input whose only words are its box's: the region says where the focus is.
  await clickOn(page, 'Text1(3)');
  await clickOn(page, 'Command3');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command3');
  assert.equal(await heard(), 'Back on Submit Word.');
  await clickOn(page, 'Text1(3)');

  // "Pass": the computer's go and both scores, then where the focus is.
  await clickOn(page, 'Command13', okOrYes);
  s = await state(page);
  const said = await heard();
  assert.match(said, /^You passed\. The computer (played [a-z]+|swapped its [a-z] for the swap letter [a-z]|jumbled the letters|let its go pass)\. /);
  assert.ok(said.includes('Your score ' + control(s, 'YourScore').text + ", computer's score " +
    control(s, 'MyScore').text + '.'), said);
  assert.ok(said.endsWith(' Back on Pass.'), said);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command13');

  // Giving in: three boxes one after another, each opened a frame after the last closed, and
  // the spoken form of each without the punctuation a synthesizer reads out.
  await page.evaluate(() => {
    window.dialogLog = [];
    let frame = 0;
    const tick = () => { frame++; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    const d = document.getElementById('message');
    new MutationObserver(() => window.dialogLog.push({ open: d.open, frame,
      spoken: document.getElementById('message-spoken').textContent }))
      .observe(d, { attributes: true, attributeFilter: ['open'] });
  });
  await page.click('[data-name="Command10"]');
  await settle(page, (title, text) => (/Resign/.test(text) ? 'Yes' : /Play Again/.test(text) ? 'No' : 'OK'));
  const log = await page.evaluate(() => window.dialogLog);
  assert.deepEqual(log.map((e) => e.open), [true, false, true, false, true, false]);
  for (const i of [2, 4]) assert.ok(log[i].frame > log[i - 1].frame, JSON.stringify(log));
  assert.match(log[2].spoken, /^The Words Were [a-z]+, [a-z]+, [a-z]+$/);
  assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), false);
  s = await state(page);
  assert.equal(await page.$eval('#ended-text', (el) => el.textContent),
    'The game has ended. You gave in, the computer won, your score ' + control(s, 'YourScore').text +
    ", computer's score " + control(s, 'MyScore').text + '.');
  await assertNoErrors(session);
  await page.close();
});

// The board's own colours stay as the game has them, whose contrast is left out; asked for more
// contrast, every text is checked too.
test('axe-core finds nothing at the level choice, in a game, with a message box open and at the end', async () => {
  const counts = [];
  for (const more of [false, true]) {
    const session = await openPage(13, 25);
    const { page } = session;
    if (more) {
      // Through the protocol itself: puppeteer's own call knows no prefers-contrast.
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
    }
    const found = {};
    found['level choice'] = await axe(page, more);
    await clickOn(page, 'Option1(4)');
    await clickOn(page, 'Command1', okOrYes);
    found['in a game'] = await axe(page, more);
    // The red letter in a lilac box: the game's own red, or one that reads.
    const red = await page.$eval('[data-name="SwapLetters(1)"]', (el) => getComputedStyle(el).color);
    assert.equal(red === 'rgb(255, 0, 0)', !more, red);
    await page.click('[data-name="Command10"]');
    await page.waitForFunction(() => document.getElementById('message').open);
    found['a message box'] = await axe(page, more);
    await settle(page, (title, text) => (/Resign/.test(text) ? 'Yes' : /Play Again/.test(text) ? 'No' : 'OK'));
    assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), false);
    found['the end'] = await axe(page, more);
    assert.deepEqual(found, { 'level choice': [], 'in a game': [], 'a message box': [], 'the end': [] },
      more ? 'with more contrast' : 'the default look');
    counts.push((more ? 'with more contrast, contrast included: ' : 'default look, contrast left out: ') +
      Object.entries(found).map(([k, v]) => k + ' ' + v.length).join(', '));
    await assertNoErrors(session);
    await page.close();
  }
  console.log('# axe-core violations: ' + counts.join('; '));
});

// The server scripts/web runs sends what the README asks of a host.
test('the server of scripts/web sends each file\'s type, gzip, the policy and its cache lifetime', async () => {
  const server = spawn('python3', [resolve(here, '../../scripts/web-server'), '--port', '0', site],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const address = await new Promise((ready) => server.stdout.once('data', (d) => ready(String(d).trim())));
    const wasm = siteFile('worvane-web', '.wasm');
    for (const [name, file, type, cache] of [
      ['', 'index.html', 'text/html; charset=utf-8', 'no-cache'],
      [wasm, wasm, 'application/wasm', 'public, max-age=31536000, immutable'],
      ['sw.js', 'sw.js', 'text/javascript', 'no-cache'],
      ['manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json', 'no-cache']]) {
      const answer = await fetch(address + name, { headers: { 'accept-encoding': 'gzip' } });
      const headers = Object.fromEntries(answer.headers);
      assert.deepEqual([answer.status, headers['content-type'], headers['content-encoding'],
        headers['content-security-policy'], headers['cache-control']], [200, type, 'gzip', policy, cache], name);
      assert.ok(Buffer.from(await answer.arrayBuffer()).equals(readFileSync(join(site, file))), name);
    }
    // Nothing outside the site, however the path is put.
    const outside = await new Promise((answered) => http.get(address + 'x', { path: '/../CMakeCache.txt' },
      (r) => { r.resume(); answered(r.statusCode); }));
    assert.equal(outside, 404);
  } finally {
    server.kill();
  }
});
