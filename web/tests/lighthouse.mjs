// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lighthouse.mjs: Lighthouse's mobile audit of the page as scripts/web serves it (compressed,
// under its policy), three runs in one browser, the median of each category held against the
// page's budget: performance 95, accessibility 95, best practices 100, SEO 100.
//
// WORVANE_WEB_SITE is the built page's folder. Run by `scripts/web --lighthouse`.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import lighthouse from 'lighthouse';

const here = new URL('.', import.meta.url).pathname;
const site = resolve(process.env.WORVANE_WEB_SITE ?? '');
const budget = { performance: 95, accessibility: 95, 'best-practices': 100, seo: 100 };
const runs = 3;
const scratch = mkdtempSync(join(tmpdir(), 'worvane-lighthouse-'));

function started(child, pattern) {
  return new Promise((ready, failed) => {
    let seen = '';
    const look = (data) => {
      seen += data;
      const m = pattern.exec(seen);
      if (m) ready(m[1]);
    };
    child.stdout?.on('data', look);
    child.stderr?.on('data', look);
    child.on('exit', (code) => failed(new Error('exited with ' + code + ': ' + seen)));
  });
}

const server = spawn('python3', [resolve(here, '../../scripts/web-server'), '--port', '0', site],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--remote-debugging-port=0',
  '--user-data-dir=' + join(scratch, 'profile'), 'about:blank'];
// Chromium's sandbox refuses to start as root; anyone else keeps it.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const chromium = spawn(process.env.WORVANE_CHROMIUM || '/usr/bin/chromium', args,
  { stdio: ['ignore', 'ignore', 'pipe'] });
let failed = false;
try {
  const address = await started(server, /^(http:\S+)\n/m);
  const port = Number(await started(chromium, /DevTools listening on ws:\/\/[^:]+:(\d+)\//));
  const scores = Object.fromEntries(Object.keys(budget).map((c) => [c, []]));
  for (let run = 0; run < runs; run++) {
    const result = await lighthouse(address, { port, output: 'json', logLevel: 'error',
      onlyCategories: Object.keys(budget) });
    for (const [category, { score }] of Object.entries(result.lhr.categories)) {
      scores[category].push(Math.round(score * 100));
    }
    if (run === 0) {
      // What kept a category below 100, for the note.
      for (const category of Object.values(result.lhr.categories)) {
        const short = category.auditRefs.filter((ref) => ref.weight > 0)
          .map((ref) => result.lhr.audits[ref.id])
          .filter((a) => a.score !== null && a.score < 1)
          .map((a) => a.id + (a.displayValue ? ' (' + a.displayValue + ')' : ''));
        if (short.length) console.log('# ' + category.id + ' short of full marks: ' + short.join(', '));
      }
    }
  }
  for (const [category, list] of Object.entries(scores)) {
    const median = [...list].sort((a, b) => a - b)[list.length >> 1];
    const ok = median >= budget[category];
    failed ||= !ok;
    console.log(category + ': ' + list.join(', ') + ' (median ' + median + ', budget ' +
      budget[category] + ')' + (ok ? '' : ' BELOW BUDGET'));
  }
  console.log('Lighthouse ' + JSON.parse(readFileSync(resolve(here, 'node_modules/lighthouse/package.json'))).version +
    ', mobile, ' + runs + ' runs of ' + address);
} finally {
  chromium.kill();
  server.kill();
  await new Promise((settled) => setTimeout(settled, 200));
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
