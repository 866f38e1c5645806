# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
"""level_choice_drawn.py: whether a screenshot shows the game's level choice as the game draws it.

Used by scripts/check-wayland on the compositor's screenshot. The level choice is the brown
"Choose Level" frame on its red backdrop, the levels' white circles and captions inside the frame:
the picture holds a brown area of about the frame's size, red on all four sides of it, and light
pixels inside it. Prints what it found and exits with 0 when that is the picture, 1 when not.
"""
import sys

from png_pixels import read_png

BROWN = (192, 64, 0)
RED = (192, 0, 0)
TOLERANCE = 12


def near(pixel, colour):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(pixel, colour))


def box_of(points):
    """The smallest rectangle holding the points: left, top, right, bottom."""
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def main():
    _, _, rows = read_png(sys.argv[1])
    brown = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if near(p, BROWN)]
    problems = []
    if len(brown) < 15000:
        problems.append(f"{len(brown)} brown pixels, not a level frame's")
    if not problems:
        left, top, right, bottom = box_of(brown)
        # A strip 2 to 5 pixels out from each side of the frame, along its whole length.
        strips = {
            "left": [(x, y) for x in range(left - 5, left - 1) for y in range(top, bottom + 1)],
            "right": [(x, y) for x in range(right + 2, right + 6) for y in range(top, bottom + 1)],
            "top": [(x, y) for y in range(top - 5, top - 1) for x in range(left, right + 1)],
            "bottom": [(x, y) for y in range(bottom + 2, bottom + 6) for x in range(left, right + 1)],
        }
        for side, strip in strips.items():
            inside = [(x, y) for x, y in strip if 0 <= y < len(rows) and 0 <= x < len(rows[y])]
            red = sum(1 for x, y in inside if near(rows[y][x], RED))
            if red < 0.8 * len(strip):
                problems.append(f"the backdrop is not red at the frame's {side} side")
        light = sum(1 for y in range(top, bottom + 1) for p in rows[y][left:right + 1]
                    if min(p) >= 200)
        if light < 300:
            problems.append(f"{light} light pixels in the frame: no levels drawn in it")
    if problems:
        print("not the level choice: " + "; ".join(problems))
        return 1
    print(f"the level choice: a brown frame of {right - left + 1}x{bottom - top + 1} pixels at "
          f"({left}, {top}), red on its four sides, {light} light pixels in it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
