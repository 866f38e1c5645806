// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// boot.js: compiles the game's WebAssembly, which the page's head began to fetch, when the page
// asks, and says so in the page, with what to try, when the game cannot load.
'use strict';

(function () {
  const script = document.currentScript;
  const wasm = script.dataset.wasm;

  // The message goes into the page's alert, which a screen reader reads out as it fills.
  let failed = false;
  window.worvaneFailed = function (reason) {
    if (failed) return;
    failed = true;
    window.worvaneLoadFailure = reason;
    if (window.worvaneStats) window.worvaneStats.errors.push('load: ' + reason);
    const show = () => {
      const alert = document.getElementById('load-failed');
      const lines = [
        ['strong', 'Worvane could not start: ' + reason + '.'],
        ['p', 'Try reloading the page. If it still does not start, use an up-to-date browser ' +
          'with JavaScript and WebAssembly turned on.'],
        ['p', 'If you host this page: serve the .wasm file as application/wasm and every file ' +
          'of the site as it was built (see the README\u2019s section on hosting).'],
      ];
      for (const [tag, text] of lines) {
        alert.appendChild(Object.assign(document.createElement(tag), { textContent: text }));
      }
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show);
    else show();
  };

  // A script or style sheet of the page that fails to load: the error reaches the window only
  // while it is captured.
  window.addEventListener('error', (e) => {
    const el = e.target;
    if (el && (el.tagName === 'SCRIPT' || el.tagName === 'LINK')) {
      window.worvaneFailed('a file of the game did not load (' + (el.src || el.href) + ')');
    }
  }, true);

  async function compile() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') {
      throw new Error('this browser does not run WebAssembly');
    }
    let response;
    try {
      response = await fetch(wasm);
    } catch (e) {
      throw new Error('the game\u2019s program could not be fetched (the network or the server ' +
        'did not answer)');
    }
    if (!response.ok) {
      throw new Error('the server answered ' + response.status + ' for the game\u2019s program');
    }
    const type = (response.headers.get('content-type') || '').split(';')[0].trim();
    if (type !== 'application/wasm') {
      throw new Error('the server sent the game\u2019s program as \u201c' + (type || 'no type') +
        '\u201d, not as \u201capplication/wasm\u201d');
    }
    try {
      return await WebAssembly.compileStreaming(response);
    } catch (e) {
      throw new Error('the game\u2019s program did not compile (' + e.message + ')');
    }
  }

  // Once, when the page has shown its first frame: the compile would hold the browser up before.
  let compiled = null;
  window.worvaneCompile = () => {
    if (compiled === null) {
      compiled = compile();
      compiled.catch((e) => window.worvaneFailed(e.message));
    }
    return compiled;
  };
})();
