#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# make-icon.sh: regenerates worvane.ico, the Windows program's icon, from worvane.svg at the
# sizes Windows shows (16 to 256 pixels), each a PNG inside the icon file.
# Needs librsvg2-bin (rsvg-convert) and python3.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes="16 20 24 32 40 48 64 256"
for size in $sizes; do
    rsvg-convert -w "$size" -h "$size" "$here/worvane.svg" -o "$work/$size.png"
done
python3 - "$here/worvane.ico" "$work" $sizes <<'PY'
import struct, sys
out, work, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{work}/{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
entries = b""
for size, data in zip(sizes, images):
    # A width or height of 256 is written as 0.
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + entries + b"".join(images))
PY
echo "wrote $here/worvane.ico"
