# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
"""level_choice_drawn.py: whether a screenshot shows the game's level choice as the game draws it.

Used by scripts/check-wayland on the compositor's screenshot. The level choice is the brown
"Choose Level" frame on its red backdrop, the levels' white circles and captions inside the frame:
the picture holds a brown area of about the frame's size, red on all four sides of it, and light
pixels inside it. Prints what it found and exits with 0 when that is the picture, 1 when not.
"""
import struct
import sys
import zlib

BROWN = (192, 64, 0)
RED = (192, 0, 0)
TOLERANCE = 12


def read_png(path):
    """The picture's width, height and rows of (r, g, b): 8-bit RGB or RGBA, not interlaced."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    if depth != 8 or kind not in (2, 6) or interlace:
        raise ValueError(f"{path}: unexpected PNG format (depth {depth}, colour type {kind})")
    channels = 3 if kind == 2 else 4
    chunks, at = [], 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        if data[at + 4:at + 8] == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind_of_filter = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + left) & 255
            elif kind_of_filter == 2:
                line[x] = (line[x] + up) & 255
            elif kind_of_filter == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                guess = left + up - corner
                best = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[x] = (line[x] + best) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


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
