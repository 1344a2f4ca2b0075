#!/usr/bin/env python3
"""Draws the designer's component pictures and writes them as 1-bit BMP files.

    lib/component/led/LED<shape>_<state>_<size>.dat
        shape 0 round, 1 square; state 0 off, 1 on; size 8, 12, 16, 24, 32.
    lib/component/funckey/FUNCKEY<code>_<state>_<size>.dat
        one key face per key code of the panel models in lib/hardware;
        state 0 normal, 1 reversed, 2 hidden.
    lib/component/funckey/HAND_<state>_<size>.dat
        the pointing hand shown left of a key; state 0 normal, 1 reversed.

Every file is a plain Windows BMP: 14-byte file header, 40-byte information
header with a positive height (bottom row stored first) and the image size
filled in, a two-entry colour table (0 black = ink, 1 white = background),
rows padded to 4 bytes.

Run it again whenever a panel model gains a key:
    python3 lib/tools/make_components.py
"""

import glob
import math
import os
import struct
import sys
import xml.etree.ElementTree as ET

SIZES = (8, 12, 16, 24, 32)
ROUND, SQUARE = 0, 1
# The keypad-entry key has no picture: the designer outlines it and the image
# compiler gives it no picture list. Code 0 is "no key".
KEYS_WITHOUT_PICTURE = (0, 30)

LIB_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


# ---------------------------------------------------------------- canvas

class Canvas:
    """A width x height grid of dots; True is ink."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.dots = [[False] * width for _ in range(height)]

    def set(self, x, y, ink=True):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.dots[y][x] = ink

    def get(self, x, y):
        return self.dots[y][x]

    def invert(self):
        self.dots = [[not d for d in row] for row in self.dots]


def write_bmp(path, canvas):
    stride = (canvas.width + 31) // 32 * 4
    rows = []
    for y in reversed(range(canvas.height)):
        row = bytearray(stride)
        for x in range(canvas.width):
            if not canvas.get(x, y):  # white, colour index 1
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 1, 0,
                       len(pixels), 2835, 2835, 2, 2)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


# ---------------------------------------------------------------- lamps

def lamp_round(size, lit):
    """A ring; when lit, filled, with a small highlight near the top left."""
    c = Canvas(size, size)
    r = size / 2.0
    ring = max(1.0, size / 10.0)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if d <= r - 0.25 and (lit or d > r - 0.25 - ring):
                c.set(x, y)
    if lit and size >= 16:
        hr = size / 10.0
        hx, hy = r - size / 5.0, r - size / 5.0
        for y in range(size):
            for x in range(size):
                if math.hypot(x + 0.5 - hx, y + 0.5 - hy) <= hr:
                    c.set(x, y, False)
    elif not lit and size >= 12:
        # a centre dot tells an unlit lamp from an empty ring
        cr = size / 10.0
        for y in range(size):
            for x in range(size):
                if math.hypot(x + 0.5 - r, y + 0.5 - r) <= cr:
                    c.set(x, y)
    return c


def lamp_square(size, lit):
    """A frame; when lit, filled, with a light corner mark at the top left."""
    c = Canvas(size, size)
    border = max(1, size // 10)
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            if lit or edge < border:
                c.set(x, y)
    if lit and size >= 16:
        m = size // 5
        for i in range(m):
            c.set(border + 1 + i, border + 1, False)
            c.set(border + 1, border + 1 + i, False)
    elif not lit and size >= 12:
        lo, hi = size // 2 - size // 10, size // 2 + size // 10
        for y in range(lo, hi):
            for x in range(lo, hi):
                c.set(x, y)
    return c


# ---------------------------------------------------------------- key faces

# A 3 x 5 dot font of our own for the key labels; '#' is ink.
MINI_FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "G": [".##", "#..", "#.#", "#.#", ".##"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "J": ["..#", "..#", "..#", "#.#", ".#."],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"],
    "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "P": ["##.", "#.#", "##.", "#..", "#.."],
    "Q": [".#.", "#.#", "#.#", "##.", ".##"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "W": ["#.#", "#.#", "###", "###", "#.#"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    "Z": ["###", "..#", ".#.", "#..", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."],
    "-": ["...", "...", "###", "...", "..."],
    ".": ["...", "...", "...", "...", ".#."],
    "/": ["..#", "..#", ".#.", "#..", "#.."],
}
# Key names drawn as an arrow: the focus keys up and down, the screen keys
# previous and next.
ARROW_WORDS = {"LEFT": "<", "RIGHT": ">", "UP": "^", "DOWN": "v", "PREV": "<", "NEXT": ">"}
ARROWS = "<>^v"


def key_label(code, name):
    """An arrow for the arrow keys, else the characters of the key's name that
    the mini font can draw, else the key code."""
    word = (name or "").strip().upper()
    if word in ARROW_WORDS:
        return ARROW_WORDS[word]
    label = "".join(ch for ch in word if ch in MINI_FONT)
    return label or str(code)


def label_candidates(label):
    """The label, then (for names such as F10) its number alone, then ever
    shorter heads of it."""
    yield label
    digits = label.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    if digits and digits != label:
        yield digits
    for n in range(len(label) - 1, 0, -1):
        yield label[:n]


def fit_label(label, inner):
    """The first candidate and the largest scale that fit a square inner area;
    glyphs are 3 x 5 dots with one dot between them, and at scale 1 a label
    may drop the gaps to fit."""
    for text in label_candidates(label):
        n = len(text)
        for gap in (1, 0):
            width = 3 * n + gap * (n - 1)
            scale = min(inner // width, inner // 5)
            if scale >= 1 and (gap == 1 or scale == 1):
                return text, scale, gap
    return label[:1], 1, 0


def draw_arrow(c, arrow, x0, y0, w, h, ink):
    """A solid triangle pointing left, right, up or down, centred in the area."""
    span = max(3, (min(w, h) * 3 // 5) | 1)   # odd, so the tip is one dot
    depth = (span + 1) // 2
    for i in range(depth):
        half = i if arrow in "<^" else depth - 1 - i
        for j in range(span // 2 - half, span // 2 + half + 1):
            along = x0 + (w - depth) // 2 + i
            across = y0 + (h - span) // 2 + j
            if arrow in "<>":
                c.set(along, across, ink)
            else:
                c.set(x0 + (w - span) // 2 + j, y0 + (h - depth) // 2 + i, ink)


def draw_label(c, label, x0, y0, w, h, ink):
    if label in ARROWS:
        draw_arrow(c, label, x0, y0, w, h, ink)
        return
    text, scale, gap = fit_label(label, min(w, h))
    tw = (3 * len(text) + gap * (len(text) - 1)) * scale
    th = 5 * scale
    left = x0 + (w - tw) // 2
    top = y0 + (h - th) // 2
    for i, ch in enumerate(text):
        gx = left + i * (3 + gap) * scale
        for row, bits in enumerate(MINI_FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    for dy in range(scale):
                        for dx in range(scale):
                            c.set(gx + col * scale + dx, top + row * scale + dy, ink)


def rounded_outline(c, size, border, dotted):
    corner = max(1, size // 8)
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            cx = min(x, size - 1 - x)
            cy = min(y, size - 1 - y)
            if cx + cy < corner:  # cut corner
                continue
            if edge < border or cx + cy < corner + border:
                if not dotted or (x + y) % 2 == 0:
                    c.set(x, y)


def key_face(size, label, state):
    c = Canvas(size, size)
    border = 1 if size < 24 else 2
    rounded_outline(c, size, border, dotted=(state == 2))
    if state == 1:
        fill = Canvas(size, size)
        rounded_outline(fill, size, size, dotted=False)
        c = fill
    inner = size - 2 * border - (2 if size >= 12 else 0)
    offset = (size - inner) // 2
    draw_label(c, label, offset, offset, inner, inner, ink=(state != 1))
    return c


# ---------------------------------------------------------------- hand

# A hand pointing right, index finger out, at 16 x 16 dots; '#' is ink.
HAND_16 = [
    "................",
    "................",
    ".....########...",
    "....#........#..",
    "...#..........#.",
    "..#...#########.",
    ".#...#..........",
    ".#....#####.....",
    ".#...#.....#....",
    ".#....#####.....",
    ".#...#.....#....",
    ".#....#####.....",
    "..#..#.....#....",
    "...########.....",
    "................",
    "................",
]
HAND_8 = [
    "........",
    "..#####.",
    ".#.....#",
    "#..#####",
    "#.#.....",
    "#..###..",
    ".#.#..#.",
    "..####..",
]


def hand(size, state):
    art = HAND_8 if size == 8 else HAND_16
    n = len(art)
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            if art[y * n // size][x * n // size] == "#":
                c.set(x, y)
    if state == 1:
        c.invert()
    return c


# ---------------------------------------------------------------- models

def model_keys(hardware_dir):
    """Key code -> key name over every panel model file, first name kept."""
    keys = {}
    for path in sorted(glob.glob(os.path.join(hardware_dir, "*.CFG")) +
                       glob.glob(os.path.join(hardware_dir, "*.cfg"))):
        root = ET.parse(path).getroot()
        for node in root.iter("key"):
            if "id" not in node.attrib:
                continue
            code = int(node.attrib["id"])
            keys.setdefault(code, node.attrib.get("text", ""))
    return {k: v for k, v in keys.items() if k not in KEYS_WITHOUT_PICTURE}


def main():
    keys = model_keys(os.path.join(LIB_DIR, "hardware"))
    if not keys:
        sys.exit("no panel model with keys in lib/hardware")
    led_dir = os.path.join(LIB_DIR, "component", "led")
    key_dir = os.path.join(LIB_DIR, "component", "funckey")
    os.makedirs(led_dir, exist_ok=True)
    os.makedirs(key_dir, exist_ok=True)
    for size in SIZES:
        for state in (0, 1):
            write_bmp(os.path.join(led_dir, "LED%d_%d_%d.dat" % (ROUND, state, size)),
                      lamp_round(size, state == 1))
            write_bmp(os.path.join(led_dir, "LED%d_%d_%d.dat" % (SQUARE, state, size)),
                      lamp_square(size, state == 1))
            write_bmp(os.path.join(key_dir, "HAND_%d_%d.dat" % (state, size)), hand(size, state))
        for code, name in sorted(keys.items()):
            label = key_label(code, name)
            for state in (0, 1, 2):
                write_bmp(os.path.join(key_dir, "FUNCKEY%d_%d_%d.dat" % (code, state, size)),
                          key_face(size, label, state))


if __name__ == "__main__":
    main()
