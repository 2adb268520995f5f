#!/usr/bin/env python3
"""Draws the program's own images (application icon, About box cursor) as PNG files, and the
icon once more as a scalable SVG for the desktop's icon theme.

Run from the repository root: python3 scripts/make-images.py. Needs only Python's standard
library; the results are committed under resources/.
"""
import struct
import zlib

NAVY = (0, 0, 128, 255)
RED = (255, 0, 0, 255)
DARK_RED = (128, 0, 0, 255)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b''.join(b'\0' + b''.join(struct.pack('4B', *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def icon(size):
    """A red cross on a white disc ringed in navy; the corners around the disc are clear."""
    c = (size - 1) / 2
    r = size / 2 - 0.5
    arm = size // 8 + (1 if size >= 32 else 0)
    reach = size * 5 // 16
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            colour = CLEAR
            if d <= r:
                colour = NAVY
            if d <= r - max(1, size // 16):
                colour = WHITE
            if (abs(x - c) <= arm and abs(y - c) <= reach) or \
               (abs(y - c) <= arm and abs(x - c) <= reach):
                colour = RED
            row.append(colour)
        rows.append(row)
    return rows


def smooth_icon(size, samples=4):
    """The same icon at a size where stairs on the disc would show: each pixel is the mean of
    samples x samples points of the shapes that the SVG draws (premultiplied, so the clear
    corners leave no dark fringe)."""
    ring = size / 16
    arm = size * 67 / 512
    reach = size * 161 / 512
    half = size / 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for j in range(samples):
                for i in range(samples):
                    u = x + (i + 0.5) / samples - half
                    v = y + (j + 0.5) / samples - half
                    d = (u * u + v * v) ** 0.5
                    colour = CLEAR
                    if d <= half:
                        colour = NAVY
                    if d <= half - ring:
                        colour = WHITE
                    if (abs(u) <= arm and abs(v) <= reach) or (abs(v) <= arm and abs(u) <= reach):
                        colour = RED
                    a = colour[3] / 255
                    for k in range(3):
                        total[k] += colour[k] * a
                    total[3] += a
            n = samples * samples
            alpha = total[3] / n
            if alpha == 0:
                row.append(CLEAR)
            else:
                row.append(tuple(round(total[k] / total[3]) for k in range(3))
                           + (round(alpha * 255),))
        rows.append(row)
    return rows


def svg_icon():
    """The icon as the desktop's scalable version: the disc, its navy ring and the red cross in
    a 256-unit square, nothing drawn behind them."""
    def hex_colour(c):
        return '#%02x%02x%02x' % c[:3]
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <circle cx="128" cy="128" r="128" fill="{hex_colour(NAVY)}"/>
  <circle cx="128" cy="128" r="112" fill="{hex_colour(WHITE)}"/>
  <rect x="94.5" y="47.5" width="67" height="161" fill="{hex_colour(RED)}"/>
  <rect x="47.5" y="94.5" width="161" height="67" fill="{hex_colour(RED)}"/>
</svg>
'''


def cursor():
    """A small red heart outlined in black; the hot spot is its centre (16, 16)."""
    size = 32

    def inside(x, y, scale):
        u = (x - 16) / scale
        v = (16 - y) / scale + 0.2
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if inside(x, y, 9.0):
                row.append(DARK_RED if not inside(x, y, 7.5) else RED)
            elif inside(x, y, 10.5):
                row.append(BLACK)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def write_ico(path, pngs):
    """A Windows icon holding the given PNG files as they are (each entry a PNG image, which
    Windows reads from Vista on), for the program file and its Start-menu shortcut."""
    images = []
    for png in pngs:
        with open(png, 'rb') as f:
            data = f.read()
        width, height = struct.unpack('>II', data[16:24])
        images.append((width, height, data))
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b''
    for width, height, data in images:
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data),
                               offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(header + entries + b''.join(data for _, _, data in images))


if __name__ == '__main__':
    write_png('resources/norvane-32.png', icon(32))
    write_png('resources/norvane-16.png', icon(16))
    write_png('resources/cursor.png', cursor())
    # The icon theme's other sizes, drawn from the SVG's shapes.
    for size in (48, 64, 128, 256):
        write_png(f'resources/icons/norvane-{size}.png', smooth_icon(size))
    with open('resources/icons/norvane.svg', 'w', encoding='utf-8') as f:
        f.write(svg_icon())
    write_ico('resources/icons/norvane.ico',
              ['resources/norvane-16.png', 'resources/norvane-32.png'] +
              [f'resources/icons/norvane-{size}.png' for size in (48, 64, 128, 256)])
