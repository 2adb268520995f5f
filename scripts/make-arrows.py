#!/usr/bin/env python3
"""Draws the five frames of the conversion window's turning arrow as 32 x 32 PNG files.

The arrow turns from pointing up to pointing down in steps of 45 degrees: up, up and right,
right, down and right, down. Each frame is a black arrow with a grey shadow on a transparent
background. Run from the repository root: python3 scripts/make-arrows.py. Needs only Python's
standard library; the results are committed under tools/conversion/arrows/, beside the window
that shows them.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('make_images', os.path.join(HERE, 'make-images.py'))
_images = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_images)
write_png = _images.write_png

SIZE = 32
BLACK = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
CLEAR = (0, 0, 0, 0)
SHADOW_OFFSET = (2, 2)
SAMPLES = 4  # per pixel and axis: a pixel is inked when most of it lies inside the arrow

# The arrow pointing right, centred on (0, 0), in pixels: a shaft and a head.
ARROW = [(-12, -3), (3, -3), (3, -9), (13, 0), (3, 9), (3, 3), (-12, 3)]


def rotated(points, degrees):
    """Turns the shape clockwise on the screen (y grows downwards)."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(x * c - y * s, x * s + y * c) for x, y in points]


def inside(polygon, x, y):
    result = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        xi, yi = polygon[i]
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def coverage(polygon, px, py):
    """Share of the pixel (px, py) that the polygon covers, the image centre being (0, 0)."""
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px - SIZE / 2 + (sx + 0.5) / SAMPLES
            y = py - SIZE / 2 + (sy + 0.5) / SAMPLES
            hits += inside(polygon, x, y)
    return hits / (SAMPLES * SAMPLES)


def frame(degrees):
    arrow = rotated(ARROW, degrees)
    dx, dy = SHADOW_OFFSET
    shadow = [(x + dx, y + dy) for x, y in arrow]
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            if coverage(arrow, px, py) >= 0.5:
                row.append(BLACK)
            elif coverage(shadow, px, py) >= 0.5:
                row.append(GREY)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


# Frame number and the direction it points to, clockwise from "right".
FRAMES = [(0, -90), (1, -45), (2, 0), (3, 45), (4, 90)]

if __name__ == '__main__':
    for number, degrees in FRAMES:
        write_png('tools/conversion/arrows/fleche%d.png' % number, frame(degrees))
