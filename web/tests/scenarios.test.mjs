// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scenarios.test.mjs: the scenario driver built to WebAssembly prints every transcript exactly.
//
// WORVANE_WEB_BUILD is the emscripten build folder. Each scenario runs as the native test runs
// it: in the scenarios folder, with the word list its first line names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const here = new URL('.', import.meta.url).pathname;
const scenarios = resolve(here, '../../tests/driver/scenarios');
const driver = resolve(process.env.WORVANE_WEB_BUILD ?? '', 'tools/worvane-script.js');
const tag = '# lexicon: ';

const names = readdirSync(scenarios)
  .filter((f) => f.endsWith('.script'))
  .map((f) => f.slice(0, -'.script'.length))
  .sort();

test('there are scenarios to run', () => assert.ok(names.length > 0, scenarios));

for (const name of names) {
  test(name, () => {
    const script = readFileSync(join(scenarios, name + '.script'));
    const text = script.toString('utf8');
    assert.ok(text.startsWith(tag), name + '.script names no word list');
    const lexicon = text.slice(tag.length, text.indexOf('\n'));
    const run = spawnSync(process.execPath, [driver, '--lexicon', lexicon], {
      cwd: scenarios,
      input: script,
      maxBuffer: 64 << 20,
    });
    assert.equal(run.error, undefined);
    assert.equal(run.stdout.toString('latin1'),
      readFileSync(join(scenarios, name + '.transcript')).toString('latin1'));
    const stderrFile = join(scenarios, name + '.stderr');
    if (existsSync(stderrFile)) {
      assert.equal(run.status, 2);
      assert.equal(run.stderr.toString('latin1'), readFileSync(stderrFile).toString('latin1'));
    } else {
      assert.equal(run.stderr.toString('latin1'), '');
      assert.equal(run.status, 0);
    }
  });
}
