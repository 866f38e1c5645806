# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
"""title_whole.py: whether the one message box in a screenshot shows its whole title.

Used by scripts/check-wayland on the compositor's screenshot of worvane-title-probe's box. On
Wayland Qt draws the box's frame: a title bar in the box's own light grey, the title centred on
the box's width, and a frame that cuts off what would run under its buttons at the right. A whole
title therefore sits in the middle of the box, clear of the buttons; a cut one ends where they
begin, its visible part left of the middle. Prints what it found; exits with 0 for a whole title.
"""
import sys

from png_pixels import read_png

LIGHT = 235  # the box's grey is 239 in each channel; the desktop behind it is darker
TITLE_BAR = 30  # the height of the title bar Qt draws
BUTTONS = 80  # what the frame's buttons take at the right, with their spacing
SIDE = 10  # the frame's edge and spacing at the left


def main():
    _, _, rows = read_png(sys.argv[1])
    # Below the desktop's panel, the box is the one light area.
    light = [(x, y) for y, row in enumerate(rows) if y >= 40
             for x, p in enumerate(row) if min(p) >= LIGHT]
    if len(light) < 5000:
        print(f"no message box: {len(light)} light pixels")
        return 1
    left = min(x for x, _ in light)
    right = max(x for x, _ in light)
    top = min(y for _, y in light)
    # The title's pixels: darker than the grey, in the title bar, between its edges and buttons.
    text = [x for y in range(top, top + TITLE_BAR) for x in range(left + SIDE, right - BUTTONS)
            if max(rows[y][x]) < LIGHT - 20]
    if not text:
        print(f"the box at ({left}, {top}), {right - left + 1} pixels wide, shows no title")
        return 1
    start, end = min(text), max(text)
    middle = (left + right) / 2
    title_middle = (start + end) / 2
    said = (f"the box at ({left}, {top}), {right - left + 1} pixels wide, has its title from x "
            f"{start} to {end}, its middle {title_middle - middle:+.1f} pixels from the box's")
    if abs(title_middle - middle) > 4 or end >= right - BUTTONS - 2:
        print("the title is cut: " + said)
        return 1
    print("the title is whole: " + said)
    return 0


if __name__ == "__main__":
    sys.exit(main())
