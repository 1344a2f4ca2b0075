#!/usr/bin/env python3
"""Draws the simulator's two skins, sk5820.bmp and sk5820e.bmp.

Each skin is a 24-bit BMP of the panel: a light face inside a dark,
left-right symmetric outline (the simulator cuts its window to that outline),
the LCD window where the simulator draws the display, and labelled key faces
at the key rectangles the simulator hit-tests.

Run it from this folder: python3 make_skins.py
"""
import struct

WIDTH, HEIGHT = 720, 380
RADIUS = 24
LCD_X, LCD_STORED_Y, LCD_W, LCD_H = 93, 138, 384, 128  # 192 x 64 dots at 2 x 2

OUTLINE = (40, 40, 48)
FACE = (214, 218, 222)
BEZEL = (60, 64, 72)
LCD = (84, 188, 13)
KEY_FACE = (236, 238, 240)
KEY_EDGE = (70, 74, 82)
LABEL = (30, 30, 36)

# Our own 5 x 7 letters for the key labels ("#" = ink).
FONT = {
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'F': ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'M': ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    'N': ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'R': ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'V': ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'X': ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    '<': ["...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."],
    '>': [".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."],
    '0': [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    '1': ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    '2': [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    '3': ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    '4': ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    '5': ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    '6': ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    '7': ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    '8': [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    '9': [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
}

# (x, y, width, height, label) in window coordinates, as the simulator's
# skin table gives the key rectangles.
BOTTOM_ROW = [
    (64, 300, 92, 44, "SET"), (168, 300, 68, 44, "PREV"), (236, 300, 78, 44, "NEXT"),
    (314, 300, 78, 44, "<"), (392, 300, 68, 44, ">"), (486, 300, 86, 44, "ESC"),
    (580, 300, 82, 44, "ENT"),
]
KEYPAD = [(603, 226, 40, 40, "ALM"), (652, 226, 40, 40, "F1")] + [
    (554 + 49 * (i % 3), 79 + 49 * (i // 3), 40, 40, "F%d" % (i + 2)) for i in range(9)
] + [(554, 226, 40, 40, "F11")]
SKINS = {
    "sk5820.bmp": BOTTOM_ROW + KEYPAD,
    "sk5820e.bmp": BOTTOM_ROW + [(642, 240, 50, 30, "ALM"), (642, 78, 50, 30, "F1"),
                                 (572, 128, 100, 100, "ENT")],
}


def inside_outline(x, y, inset=0):
    """Whether (x, y) lies inside the rounded panel shape shrunk by inset."""
    left, top, right, bottom = inset, inset, WIDTH - 1 - inset, HEIGHT - 1 - inset
    r = RADIUS - inset
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + r), right - r)
    cy = min(max(y, top + r), bottom - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def draw_skin(keys):
    pixels = [[FACE] * WIDTH for _ in range(HEIGHT)]

    def fill(x0, y0, w, h, colour):
        for y in range(max(y0, 0), min(y0 + h, HEIGHT)):
            row = pixels[y]
            for x in range(max(x0, 0), min(x0 + w, WIDTH)):
                row[x] = colour

    def text(label, cx, cy, scale):
        w = (6 * len(label) - 1) * scale
        x0, y0 = cx - w // 2, cy - 7 * scale // 2
        for i, ch in enumerate(label):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == '#':
                        fill(x0 + (6 * i + col) * scale, y0 + row * scale, scale, scale, LABEL)

    for y in range(HEIGHT):
        for x in range(WIDTH):
            if not inside_outline(x, y):
                pixels[y][x] = (255, 255, 255)
            elif not inside_outline(x, y, 4):
                pixels[y][x] = OUTLINE

    lcd_top = HEIGHT - LCD_STORED_Y - LCD_H
    fill(LCD_X - 8, lcd_top - 8, LCD_W + 16, LCD_H + 16, BEZEL)
    fill(LCD_X, lcd_top, LCD_W, LCD_H, LCD)
    text("KM510", LCD_X + 30, lcd_top - 30, 2)

    for x, y, w, h, label in keys:
        fill(x, y, w, h, KEY_EDGE)
        fill(x + 2, y + 2, w - 4, h - 4, KEY_FACE)
        text(label, x + w // 2, y + h // 2, 2 if 6 * len(label) * 2 < w - 4 else 1)
    return pixels


def write_bmp(path, pixels):
    row_size = (WIDTH * 24 + 31) // 32 * 4
    body = bytearray()
    for row in reversed(pixels):  # stored bottom row first
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        body += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(body), 3000, 3000, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


if __name__ == "__main__":
    for name, keys in SKINS.items():
        write_bmp(name, draw_skin(keys))
