// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// layout.js: where the board's controls go in the browser window: the board as designed, scaled
// to the window, or, on a narrow screen, its frames stacked one under another, each frame's
// controls where the game places them inside it, at a size a finger can press.
'use strict';

(function () {
  const kPixelsPerTwip = 96 / 1440;  // the board's design is at 96 dots to the inch
  // Narrower than this (in CSS pixels: a phone held upright, or a window zoomed far in), the
  // frames stack.
  const kNarrowWidth = 600;
  // The designed board is never drawn larger than this: beyond it a bigger window only adds
  // margin, so that zooming the browser in makes the board larger.
  const kLargestScale = 1.5;
  // On a narrow screen: the smallest control a finger presses, in CSS pixels, the margin round
  // the frames and the gap between them, and the largest scale of the frames' width.
  const kSmallestTarget = 26;
  const kMargin = 8;
  const kGap = 10;
  const kLargestNarrowScale = 2;

  // The stage's last size, which a new game's board starts from.
  let lastStageSize = null;

  function overlap(a, b) {
    return a.left < b.left + b.width && b.left < a.left + a.width &&
      a.top < b.top + b.height && b.top < a.top + a.height;
  }

  // The controls on the window that show, in groups that overlap (the level choice and its
  // backdrop), each group with the rectangle round it, in the document's order.
  function blocks(topLevel, state) {
    const groups = [];
    for (const id of topLevel) {
      const s = state.controls[id];
      if (!s.visible) continue;
      const joined = groups.filter((g) => g.members.some((m) => overlap(state.controls[m], s)));
      const group = { members: [id] };
      for (const g of joined) {
        group.members.push(...g.members);
        groups.splice(groups.indexOf(g), 1);
      }
      groups.push(group);
    }
    for (const g of groups) {
      const rects = g.members.map((m) => state.controls[m]);
      g.left = Math.min(...rects.map((r) => r.left));
      g.top = Math.min(...rects.map((r) => r.top));
      g.width = Math.max(...rects.map((r) => r.left + r.width)) - g.left;
      g.height = Math.max(...rects.map((r) => r.top + r.height)) - g.top;
      g.order = Math.min(...g.members.map((m) => topLevel.indexOf(m)));
    }
    return groups.sort((a, b) => a.order - b.order);
  }

  // The stage's size before the first game's board is built: the page is still all but empty, so
  // its layout costs next to nothing, and the board is placed as it is first drawn.
  function measure(stage) {
    if (lastStageSize !== null) return;
    const box = stage.getBoundingClientRect();
    lastStageSize = [box.width, box.height];
  }

  class Layout {
    // data: the board's controls as the game hands them; els: their elements; topLevel: the
    // controls on the window, in the document's order. measure() comes first.
    constructor(data, els, topLevel, stage, windowEl) {
      this.data = data;
      this.els = els;
      this.topLevel = topLevel;
      this.stage = stage;
      this.windowEl = windowEl;
      this.state = null;
      this.stageSize = lastStageSize;
      this.targets = data.tabOrder.filter((id) => data.controls[id].kind !== 'list');
      this.observer = new ResizeObserver((entries) => {
        const box = entries[entries.length - 1].contentRect;
        const was = this.stageSize;
        this.stageSize = lastStageSize = [box.width, box.height];
        // The narrow layout's height is its own: only a new width changes it.
        if (was && was[0] === box.width && (box.width < kNarrowWidth || was[1] === box.height)) {
          return;
        }
        if (this.state) this.draw(this.state);
      });
      this.observer.observe(stage);
    }

    narrow() {
      return this.stageSize[0] < kNarrowWidth;
    }

    stop() {
      this.observer.disconnect();
    }

    // Places every control as the state has it. Both sizes are known without asking for a
    // layout: the board's from the game, the stage's from the browser's own layout (or from
    // before the first board was built).
    draw(state) {
      this.state = state;
      const narrow = this.narrow();
      document.body.classList.toggle('narrow', narrow);
      if (narrow) this.drawNarrow(state);
      else this.drawDesigned(state);
      // Shown once in its place, so that nothing on the page moves as the board first comes.
      this.windowEl.classList.add('placed');
    }

    // Every control at its place in its frame, scaled by sx across and sy down; the window's
    // own controls where at says, or as designed.
    place(state, sx, sy, at) {
      state.controls.forEach((s, id) => {
        const el = this.els[id];
        const top = this.data.controls[id].parent < 0 && at ? at.get(id) : null;
        if (this.data.controls[id].parent < 0 && at && !top) return;  // hidden with its group
        el.style.left = (top ? top.left : s.left * kPixelsPerTwip * sx) + 'px';
        el.style.top = (top ? top.top : s.top * kPixelsPerTwip * sy) + 'px';
        el.style.width = s.width * kPixelsPerTwip * sx + 'px';
        el.style.height = s.height * kPixelsPerTwip * sy + 'px';
      });
    }

    // The board as designed, its proportions kept, as large as the window allows up to the
    // largest scale, and never so small that the window's width would leave room round it:
    // a window too low for it scrolls.
    drawDesigned(state) {
      const width = state.width * kPixelsPerTwip;
      const height = state.height * kPixelsPerTwip;
      const [stageWidth, stageHeight] = this.stageSize;
      const across = stageWidth / width;
      const scale = Math.min(kLargestScale, Math.max(Math.min(across, stageHeight / height),
        Math.min(1, across)));
      const left = (stageWidth - width * scale) / 2;
      const top = Math.max(0, (stageHeight - height * scale) / 2);
      const style = this.windowEl.style;
      style.width = width + 'px';
      style.height = height + 'px';
      style.transform = 'translate(' + left + 'px, ' + top + 'px) scale(' + scale + ')';
      style.setProperty('--font-scale', '1');
      this.place(state, 1, 1, null);
    }

    // The frames one under another, centred, as wide as the widest frame lets them be; their
    // insides stretched down where that makes the smallest control a finger's size.
    drawNarrow(state) {
      const frames = this.topLevel.filter((id) => this.data.controls[id].kind === 'frame');
      const widest = Math.max(...frames.map((id) => state.controls[id].width)) * kPixelsPerTwip;
      const stageWidth = this.stageSize[0];
      const sx = Math.min(kLargestNarrowScale, (stageWidth - 2 * kMargin) / widest);
      const lowest = Math.min(...this.targets.map((id) => state.controls[id].height)) *
        kPixelsPerTwip;
      const sy = Math.max(sx, kSmallestTarget / lowest);
      const at = new Map();
      let y = kMargin;
      for (const block of blocks(this.topLevel, state)) {
        const left = (stageWidth - block.width * kPixelsPerTwip * sx) / 2;
        for (const id of block.members) {
          const s = state.controls[id];
          at.set(id, { left: left + (s.left - block.left) * kPixelsPerTwip * sx,
            top: y + (s.top - block.top) * kPixelsPerTwip * sy });
        }
        y += block.height * kPixelsPerTwip * sy + kGap;
      }
      const style = this.windowEl.style;
      style.transform = 'none';
      style.width = stageWidth + 'px';
      style.height = 'calc(' + (y - kGap + kMargin) + 'px + var(--titlebar-height))';
      style.setProperty('--font-scale', String(sx));
      this.place(state, sx, sy, at);
    }
  }

  window.worvaneLayout = { Layout, measure };
})();
