// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// contrast.js: paints the board's colours from the game's data: as the game has them, or, where
// the player asks the browser for more contrast, each text darkened or lightened until it reads
// against its background (4.5:1, or 3:1 for large text).
'use strict';

(function () {
  const kClient = 'rgb(239,239,239)';  // the window's own background, as the style sheet has it
  const kButton = 'rgb(228,228,228)';
  const kText = 'rgb(0,0,0)';
  const more = window.matchMedia('(prefers-contrast: more)');

  function parse(colour) {
    const m = /rgb\((\d+),\s*(\d+),\s*(\d+)\)/.exec(colour);
    return m ? [Number(m[1]), Number(m[2]), Number(m[3])] : [0, 0, 0];
  }

  function luminance(rgb) {
    const [r, g, b] = rgb.map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  }

  function ratio(a, b) {
    const [la, lb] = [luminance(a), luminance(b)];
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
  }

  // The text's colour, moved towards black or white (whichever the background sets off more)
  // just far enough to read against the background.
  function readable(text, background, large) {
    const fg = parse(text);
    const bg = parse(background);
    const need = large ? 3 : 4.5;
    if (ratio(fg, bg) >= need) return text;
    const end = ratio([0, 0, 0], bg) >= ratio([255, 255, 255], bg) ? 0 : 255;
    for (let step = 1; step <= 20; step++) {
      const mixed = fg.map((v) => Math.round(v + (end - v) * step / 20));
      if (ratio(mixed, bg) >= need) return 'rgb(' + mixed.join(',') + ')';
    }
    return 'rgb(' + [end, end, end].join(',') + ')';
  }

  // Large text as WCAG counts it: 18 points, or 14 points bold.
  function large(font) {
    return font.points >= 18 || (font.points >= 14 && (font.bold || font.heavy));
  }

  // Each control's colours for the look the browser asks for; again when it asks for another.
  function paint(data, els) {
    const backgrounds = [];
    const apply = () => {
      const strict = more.matches;
      data.controls.forEach((c, id) => {
        const el = els[id];
        const inherited = c.parent < 0 ? kClient : backgrounds[c.parent];
        const own = c.background || (c.kind === 'button' && c.handler ? kButton : inherited);
        backgrounds[id] = own;
        if (c.background) el.style.backgroundColor = c.background;
        const fit = (text, background) => (strict ? readable(text, background, large(c.font)) : text);
        // A frame's caption stands on the frame's own colour; a text with none set is black.
        el.style.color = c.foreground || strict ? fit(c.foreground || kText, own) : '';
        if (c.enabledColours) {
          el.style.setProperty('--box', c.enabledColours.background);
          el.style.setProperty('--letter',
            fit(c.enabledColours.letter, c.enabledColours.background));
          el.style.setProperty('--box-off', c.disabledColours.background);
          el.style.setProperty('--letter-off',
            fit(c.disabledColours.letter, c.disabledColours.background));
        }
      });
    };
    apply();
    more.addEventListener('change', apply);
    return () => more.removeEventListener('change', apply);
  }

  window.worvaneContrast = { paint, readable, ratio, parse };
})();
