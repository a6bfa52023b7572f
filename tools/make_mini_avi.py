#!/usr/bin/env python3
"""Writes the menu animation data/program/mini.avi: a bar chart turning
on a carousel, 200 x 148 pixels, 121 frames at 15 frames per second,
8-bit palette, RLE8 frames (the first whole, later ones only the part of
each row that changed). Standard library only; run from anywhere:

    python3 tools/make_mini_avi.py [output.avi]
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 200, 148
FRAMES = 121
MICROSEC_PER_FRAME = 66667  # 15 frames per second

# Palette: 0 white, 1 black, 2 light grey, 3 mid grey, then 5 bar colours
# with 8 shades each (index 8 + 8 * bar + shade, shade 0 brightest).
BAR_COLOURS = [(0xD0, 0x20, 0x20), (0x20, 0x60, 0xD0), (0x20, 0xA0, 0x40),
               (0xE0, 0xA0, 0x10), (0x80, 0x30, 0xB0)]
BAR_HEIGHTS = [70, 45, 90, 58, 80]
SHADES = 8


def palette():
    pal = [(0xFF, 0xFF, 0xFF), (0, 0, 0), (0xD8, 0xD8, 0xD8), (0x90, 0x90, 0x90)]
    pal += [(0xFF, 0xFF, 0xFF)] * (8 - len(pal))
    for r, g, b in BAR_COLOURS:
        for s in range(SHADES):
            f = 1.0 - 0.07 * s
            pal.append((int(r * f), int(g * f), int(b * f)))
    pal += [(0, 0, 0)] * (256 - len(pal))
    return pal


def draw_frame(n):
    """Pixel rows top to bottom, each a bytearray of palette indices."""
    img = [bytearray(WIDTH) for _ in range(HEIGHT)]

    def fill(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(HEIGHT, y1)):
            row = img[y]
            for x in range(max(0, x0), min(WIDTH, x1)):
                row[x] = c

    cx, base_y, radius = WIDTH // 2, 122, 62
    # Floor: a flat ellipse with a dark rim.
    for y in range(base_y - 14, base_y + 15):
        dy = (y - base_y) / 14.0
        if abs(dy) <= 1.0:
            half = int(radius * 1.35 * math.sqrt(1.0 - dy * dy))
            fill(cx - half, y, cx + half + 1, y + 1, 2)
            fill(cx - half, y, cx - half + 2, y + 1, 3)
            fill(cx + half - 1, y, cx + half + 1, y + 1, 3)
    angle0 = 2.0 * math.pi * n / FRAMES
    bars = []
    for i, h in enumerate(BAR_HEIGHTS):
        a = angle0 + 2.0 * math.pi * i / len(BAR_HEIGHTS)
        depth = math.cos(a)  # 1 in front, -1 at the back
        bars.append((depth, i, a, h))
    for depth, i, a, h in sorted(bars):  # back to front
        scale = 0.75 + 0.25 * (depth + 1.0) / 2.0
        x = cx + int(radius * math.sin(a))
        y = base_y + int(10 * depth)
        w = int(22 * scale)
        top = y - int(h * scale)
        shade = int(round((1.0 - depth) / 2.0 * (SHADES - 2)))
        colour = 8 + SHADES * i + shade
        fill(x - w // 2, top, x + w // 2, y, colour)
        fill(x + w // 2 - 4, top, x + w // 2, y, colour + 1)  # shaded side
        fill(x - w // 2, top, x + w // 2, top + 1, 1)          # outline
        fill(x - w // 2, top, x - w // 2 + 1, y, 1)
        fill(x + w // 2 - 1, top, x + w // 2, y, 1)
    # Axis line at the left.
    fill(6, 14, 8, 140, 1)
    fill(6, 138, 40, 140, 1)
    return img


def rle_row(row):
    out = bytearray()
    x = 0
    while x < len(row):
        c = row[x]
        run = 1
        while x + run < len(row) and run < 255 and row[x + run] == c:
            run += 1
        out += bytes((run, c))
        x += run
    return out


def rle_frame(rows_bottom_up, previous):
    """RLE8 of one frame; rows equal to the previous frame are skipped."""
    out = bytearray()
    skip = 0
    for y, row in enumerate(rows_bottom_up):
        if previous is not None and previous[y] == row:
            skip += 1
            continue
        while skip:
            step = min(skip, 255)
            out += bytes((0, 2, 0, step))
            skip -= step
        first, last = 0, len(row)
        if previous is not None:  # only the span that changed
            old = previous[y]
            while row[first] == old[first]:
                first += 1
            while row[last - 1] == old[last - 1]:
                last -= 1
        x = 0
        while first - x > 0:
            step = min(first - x, 255)
            out += bytes((0, 2, step, 0))
            x += step
        out += rle_row(row[first:last]) + bytes((0, 0))
    out += bytes((0, 1))
    return bytes(out)


def chunk(fourcc, data):
    pad = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + pad


def lst(kind, body):
    return chunk(b"LIST", kind + body)


def build():
    frames = []
    previous = None
    for n in range(FRAMES):
        rows = list(reversed(draw_frame(n)))  # DIBs are stored bottom-up
        frames.append(rle_frame(rows, previous))
        previous = rows
    biggest = max(len(f) for f in frames)

    avih = struct.pack("<10I4I", MICROSEC_PER_FRAME, biggest * 15, 0, 0x10, FRAMES, 0, 1,
                       biggest, WIDTH, HEIGHT, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIII4h", b"vids", b"mrle", 0, 0, 0, 0, 1, 15, 0,
                       FRAMES, biggest, 0xFFFFFFFF, 0, 0, 0, WIDTH, HEIGHT)
    bih = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, biggest, 0, 0, 256, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette())
    hdrl = lst(b"hdrl", chunk(b"avih", avih)
               + lst(b"strl", chunk(b"strh", strh) + chunk(b"strf", bih + pal)))

    movi_body = b""
    index = b""
    for f in frames:
        offset = 4 + len(movi_body)  # from the 'movi' fourcc
        movi_body += chunk(b"00dc", f)
        index += struct.pack("<4sIII", b"00dc", 0x10 if not index else 0, offset, len(f))
    body = b"AVI " + hdrl + lst(b"movi", movi_body) + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "program", "mini.avi")
    data = build()
    with open(out, "wb") as fh:
        fh.write(data)
    print(f"{out}: {len(data)} bytes, {FRAMES} frames")


if __name__ == "__main__":
    main()
