#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Draws Drawmere's icon, a golden lottery ball with a red star, from its geometry.

Writes, next to this script: drawmere.svg (the scalable design),
icons/drawmere-SIZE.png for the hicolor theme, and drawmere.ico with the
three images a Windows build carries: 32x32 in two colours, 32x32 and
16x16 in sixteen colours. Run it again after changing the design; the
outputs are committed, so building needs none of this.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PNG_SIZES = (16, 32, 48, 64, 128, 256)

# The design, in a unit square: (layer, shape) painted in order.
CENTRE = (0.5, 0.5)
BALL, BODY, INNER = 0.47, 0.40, 0.28
HIGHLIGHT = ((0.34, 0.30), 0.065)
STAR = [(0.5 + (0.225 if i % 2 == 0 else 0.095) * math.cos(math.radians(-90 + 36 * i)),
         0.515 + (0.225 if i % 2 == 0 else 0.095) * math.sin(math.radians(-90 + 36 * i)))
        for i in range(10)]

FULL_COLOUR = {'rim': '#a86b00', 'body': '#f2b705', 'highlight': '#fde89a',
               'inner': '#ffffff', 'star': '#c8201e'}
# Indexes into the sixteen standard colours below.
SIXTEEN = {'rim': 3, 'body': 11, 'highlight': 15, 'inner': 15, 'star': 9}
TWO = {'rim': 0, 'body': 0, 'highlight': 0, 'inner': 1, 'star': 0}
PALETTE16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
             (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
             (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
PALETTE2 = [(0, 0, 0), (255, 255, 255)]


def inside_circle(x, y, centre, radius):
    return (x - centre[0]) ** 2 + (y - centre[1]) ** 2 <= radius ** 2


def inside_polygon(x, y, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def layer_at(x, y):
    """The topmost layer at a point of the unit square, or None outside."""
    if inside_polygon(x, y, STAR):
        return 'star'
    if inside_circle(x, y, CENTRE, INNER):
        return 'inner'
    if inside_circle(x, y, *HIGHLIGHT):
        return 'highlight'
    if inside_circle(x, y, CENTRE, BODY):
        return 'body'
    if inside_circle(x, y, CENTRE, BALL):
        return 'rim'
    return None


def samples(size, px, py, n=4):
    return [layer_at((px + (i + 0.5) / n) / size, (py + (j + 0.5) / n) / size)
            for i in range(n) for j in range(n)]


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def png_pixels(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            hits = [s for s in samples(size, px, py) if s is not None]
            if not hits:
                row += bytes(4)
                continue
            colour = [sum(rgb(FULL_COLOUR[s])[c] for s in hits) / len(hits) for c in range(3)]
            row += bytes(round(c) for c in colour) + bytes([round(255 * len(hits) / 16)])
        rows.append(bytes(row))
    return rows


def write_png(path, size):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack(
            '>I', zlib.crc32(kind + data) & 0xffffffff)
    raw = b''.join(b'\0' + row for row in png_pixels(size))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def indexed(size, indexes):
    """Palette indexes and transparency, by majority of the samples."""
    pixels, mask = [], []
    for py in range(size):
        for px in range(size):
            hits = samples(size, px, py)
            inside = [s for s in hits if s is not None]
            if len(inside) * 2 < len(hits):
                pixels.append(0)
                mask.append(1)
            else:
                pixels.append(indexes[max(set(inside), key=inside.count)])
                mask.append(0)
    return pixels, mask


def packed_rows(values, size, bits):
    """Bottom-up rows of `bits`-bit values, each padded to four bytes."""
    rows = []
    for y in reversed(range(size)):
        row = 0
        for x in range(size):
            row = (row << bits) | values[y * size + x]
        length = (size * bits + 7) // 8
        data = row.to_bytes(length, 'big')
        rows.append(data + bytes(-len(data) % 4))
    return b''.join(rows)


def ico_image(size, palette, indexes):
    bits = 1 if len(palette) == 2 else 4
    pixels, mask = indexed(size, indexes)
    colours = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor = packed_rows(pixels, size, bits)
    andmask = packed_rows(mask, size, 1)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, len(xor) + len(andmask),
                         0, 0, len(palette), 0)
    return header + colours + xor + andmask, bits


def write_ico(path):
    images = [(32, PALETTE2, TWO), (32, PALETTE16, SIXTEEN), (16, PALETTE16, SIXTEEN)]
    entries, blobs = b'', b''
    offset = 6 + 16 * len(images)
    for size, palette, indexes in images:
        blob, bits = ico_image(size, palette, indexes)
        entries += struct.pack('<BBBBHHII', size, size, len(palette), 0, 1, bits, len(blob), offset)
        blobs += blob
        offset += len(blob)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, len(images)) + entries + blobs)


def write_svg(path):
    def c(r):
        return 256 * r

    star = ' '.join(f'{c(x):.2f},{c(y):.2f}' for x, y in STAR)
    (hx, hy), hr = HIGHLIGHT
    with open(path, 'w') as f:
        f.write(f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Drawmere</title>
  <circle cx="128" cy="128" r="{c(BALL):.2f}" fill="{FULL_COLOUR['rim']}"/>
  <circle cx="128" cy="128" r="{c(BODY):.2f}" fill="{FULL_COLOUR['body']}"/>
  <circle cx="{c(hx):.2f}" cy="{c(hy):.2f}" r="{c(hr):.2f}" fill="{FULL_COLOUR['highlight']}"/>
  <circle cx="128" cy="128" r="{c(INNER):.2f}" fill="{FULL_COLOUR['inner']}"/>
  <polygon points="{star}" fill="{FULL_COLOUR['star']}"/>
</svg>
''')


if __name__ == '__main__':
    write_svg(os.path.join(HERE, 'drawmere.svg'))
    for size in PNG_SIZES:
        write_png(os.path.join(HERE, 'icons', f'drawmere-{size}.png'), size)
    write_ico(os.path.join(HERE, 'drawmere.ico'))
