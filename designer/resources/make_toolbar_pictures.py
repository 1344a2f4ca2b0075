#!/usr/bin/env python3
"""Draws the designer's toolbar and project tree pictures and writes them as XPM strips.

Each strip holds one picture per toolbar button (per tree image), left to right, on the
light-grey key colour (192, 192, 192) that the program treats as transparent.
The strips are C source (XPM), included by the program; run this script again
after changing a picture:

    python3 make_toolbar_pictures.py
"""

import os

PALETTE = {
    '.': '#C0C0C0',  # key colour, transparent
    'k': '#000000',
    'w': '#FFFFFF',
    'd': '#808080',
    'b': '#000080',
    'c': '#0080FF',
    'r': '#C00000',
    'g': '#008000',
    'l': '#54BC0D',  # panel LCD green
    'y': '#FFE000',
}


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [['.'] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def box(self, x0, y0, x1, y1, c, fill):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, fill)
        self.frame(x0, y0, x1, y1, c)

    def glyph(self, x, y, rows, c):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == '#':
                    self.dot(x + dx, y + dy, c)


# 3 x 5 letters for the few pictures that carry one.
LETTERS = {
    'A': ['.#.', '#.#', '###', '#.#', '#.#'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'D': ['##.', '#.#', '#.#', '#.#', '##.'],
    '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['##.', '..#', '.#.', '#..', '###'],
    '3': ['##.', '..#', '.#.', '..#', '##.'],
    'F': ['###', '#..', '##.', '#..', '#..'],
    'C': ['.##', '#..', '#..', '#..', '.##'],
    'S': ['.##', '#..', '.#.', '..#', '##.'],
}


def text(p, x, y, s, c):
    for i, ch in enumerate(s):
        p.glyph(x + 4 * i, y, LETTERS[ch], c)


def page(p, x0, y0, x1, y1):
    p.box(x0, y0, x1, y1, 'k', 'w')
    p.line(x1 - 3, y0, x1, y0 + 3, 'd')


# Pictures of the main and element toolbars, 18 x 16.
def new_project(p):
    page(p, 4, 1, 13, 14)
    p.hline(6, 11, 5, 'd'); p.hline(6, 11, 8, 'd'); p.hline(6, 9, 11, 'd')

def open_project(p):
    p.box(1, 5, 12, 14, 'k', 'y')
    p.box(1, 3, 6, 5, 'k', 'y')
    p.line(4, 14, 8, 8, 'k'); p.hline(8, 16, 8, 'k'); p.line(16, 8, 12, 14, 'k')
    p.line(13, 2, 16, 5, 'b'); p.hline(14, 16, 5, 'b')

def save_project(p):
    p.box(2, 1, 15, 14, 'k', 'b')
    p.box(5, 1, 12, 6, 'k', 'w')
    p.box(5, 9, 12, 14, 'k', 'd')
    p.vline(10, 2, 5, 'k')

def cut(p):
    p.line(6, 1, 11, 9, 'k'); p.line(11, 1, 6, 9, 'k')
    p.frame(3, 10, 6, 13, 'b'); p.frame(11, 10, 14, 13, 'b')

def copy(p):
    page(p, 2, 1, 9, 10)
    page(p, 7, 5, 15, 14)
    p.hline(9, 13, 9, 'd'); p.hline(9, 13, 11, 'd')

def paste(p):
    p.box(2, 3, 12, 14, 'k', 'y')
    p.box(5, 1, 9, 4, 'k', 'd')
    page(p, 8, 7, 16, 15)

def delete(p):
    p.line(4, 3, 13, 12, 'r'); p.line(5, 3, 14, 12, 'r')
    p.line(13, 3, 4, 12, 'r'); p.line(14, 3, 5, 12, 'r')

def lamp(p):
    for y, (a, b) in enumerate([(7, 10), (5, 12), (4, 13), (4, 13), (4, 13), (4, 13), (5, 12), (7, 10)]):
        p.hline(a, b, 3 + y, 'y')
    p.frame(6, 11, 11, 12, 'k'); p.hline(7, 10, 14, 'k')
    p.dot(6, 5, 'w'); p.dot(7, 4, 'w')

def function_key(p):
    p.box(2, 2, 15, 13, 'k', 'd')
    p.box(3, 3, 13, 11, 'w', 'w')
    p.frame(4, 4, 13, 11, 'k')
    text(p, 6, 5, 'F', 'b'); p.glyph(10, 5, LETTERS['1'], 'b')

def static_text(p):
    text(p, 3, 3, 'A', 'k'); text(p, 8, 3, 'T', 'k'); text(p, 12, 3, 'S', 'k')
    p.hline(2, 15, 10, 'k'); p.hline(2, 11, 13, 'd')

def dynamic_text(p):
    p.box(1, 2, 16, 12, 'k', 'w')
    text(p, 3, 4, 'D', 'b'); text(p, 7, 4, 'T', 'b')
    p.line(12, 4, 15, 7, 'r'); p.line(15, 7, 12, 10, 'r')

def register(p):
    p.box(1, 3, 16, 12, 'k', 'l')
    p.glyph(3, 5, LETTERS['1'], 'k'); p.glyph(7, 5, LETTERS['2'], 'k'); p.glyph(11, 5, LETTERS['3'], 'k')

def bar(p):
    p.vline(2, 1, 14, 'k'); p.hline(2, 16, 14, 'k')
    p.box(4, 8, 6, 13, 'k', 'g'); p.box(8, 4, 10, 13, 'k', 'c'); p.box(12, 10, 14, 13, 'k', 'r')

def trend(p):
    p.vline(2, 1, 14, 'k'); p.hline(2, 16, 14, 'k')
    pts = [(3, 11), (6, 6), (9, 9), (12, 3), (15, 7)]
    for (a, b), (c, d) in zip(pts, pts[1:]):
        p.line(a, b, c, d, 'r')

def picture(p):
    p.box(1, 2, 16, 13, 'k', 'c')
    p.line(2, 12, 7, 6, 'g'); p.line(7, 6, 11, 10, 'g'); p.line(10, 9, 12, 7, 'g'); p.line(12, 7, 15, 11, 'g')
    p.box(11, 3, 13, 5, 'y', 'y')

def ascii_string(p):
    p.box(1, 3, 16, 12, 'k', 'w')
    text(p, 3, 5, 'A', 'k'); text(p, 7, 5, 'S', 'k'); text(p, 11, 5, 'C', 'k')

def event_list(p):
    p.box(1, 1, 16, 14, 'k', 'w')
    for y in (4, 7, 10):
        p.dot(3, y, 'r'); p.dot(4, y, 'r'); p.hline(6, 14, y, 'k')
    p.hline(2, 15, 2, 'b')

def new_frame(p):
    p.box(1, 2, 14, 12, 'k', 'l')
    p.hline(3, 8, 5, 'k'); p.hline(3, 11, 8, 'k')
    p.hline(13, 17, 13, 'g'); p.vline(15, 11, 15, 'g')

def copy_frame(p):
    p.box(1, 1, 11, 9, 'k', 'l')
    p.box(6, 6, 16, 14, 'k', 'l')
    p.hline(8, 13, 9, 'k'); p.hline(8, 14, 11, 'k')

def delete_frame(p):
    p.box(1, 2, 14, 12, 'k', 'l')
    p.hline(3, 8, 5, 'k')
    p.line(11, 9, 16, 14, 'r'); p.line(16, 9, 11, 14, 'r')

def element_labels(p):
    p.box(2, 6, 15, 14, 'k', 'l')
    p.box(2, 1, 11, 5, 'k', 'y')
    text(p, 3, 1, 'A', 'k'); text(p, 7, 1, 'T', 'k')

def global_settings(p):
    p.box(5, 5, 12, 10, 'k', 'd')
    for x, y in [(8, 1), (8, 14), (1, 7), (16, 7), (3, 3), (13, 3), (3, 12), (13, 12)]:
        p.box(x - 1 if x > 8 else x, y, (x - 1 if x > 8 else x) + 1, y + 1, 'k', 'k')
    p.frame(7, 6, 10, 9, 'w')

def alarm(p):
    p.line(8, 1, 1, 14, 'k'); p.line(9, 1, 16, 14, 'k'); p.hline(1, 16, 14, 'k')
    for y in range(3, 14):
        a = 8 - (y - 1) * 7 // 13
        b = 9 + (y - 1) * 7 // 13
        p.hline(a + 1, b - 1, y, 'y')
    p.vline(8, 5, 10, 'r'); p.vline(9, 5, 10, 'r'); p.dot(8, 12, 'r'); p.dot(9, 12, 'r')

def language(p):
    p.box(1, 1, 10, 9, 'k', 'w'); text(p, 3, 3, 'A', 'b')
    p.box(7, 6, 16, 14, 'k', 'y'); p.glyph(10, 8, LETTERS['S'], 'r')

def data_transfer(p):
    p.box(1, 2, 5, 13, 'k', 'c'); p.box(12, 2, 16, 13, 'k', 'c')
    p.hline(6, 11, 5, 'k'); p.line(9, 3, 11, 5, 'k'); p.line(11, 5, 9, 7, 'k')
    p.hline(6, 11, 10, 'k'); p.line(8, 8, 6, 10, 'k'); p.line(6, 10, 8, 12, 'k')

def comm_settings(p):
    p.box(1, 4, 6, 11, 'k', 'd'); p.box(11, 4, 16, 11, 'k', 'd')
    p.hline(6, 11, 7, 'b'); p.hline(6, 11, 8, 'b')
    p.dot(3, 6, 'g'); p.dot(13, 6, 'g')

def swap_ports(p):
    p.box(1, 1, 6, 5, 'k', 'd'); p.box(11, 10, 16, 14, 'k', 'd')
    p.hline(7, 14, 3, 'b'); p.line(12, 1, 14, 3, 'b'); p.vline(14, 3, 8, 'b')
    p.hline(3, 10, 12, 'r'); p.line(5, 14, 3, 12, 'r'); p.vline(3, 7, 12, 'r')

def simulate(p):
    p.box(1, 1, 16, 14, 'k', 'd')
    p.box(3, 3, 14, 9, 'k', 'l')
    p.hline(5, 10, 5, 'k')
    for x in (3, 7, 11):
        p.box(x, 11, x + 2, 12, 'k', 'w')

def download(p):
    p.box(5, 10, 16, 14, 'k', 'd'); p.box(7, 11, 14, 12, 'k', 'l')
    p.vline(4, 1, 7, 'g'); p.vline(5, 1, 7, 'g')
    p.line(1, 5, 4, 8, 'g'); p.line(8, 5, 5, 8, 'g')


# Pictures of the alignment toolbar, 16 x 15.
def arrow(p, direction):
    cx, cy = 7, 7
    for i in range(5):
        if direction == 'left':
            p.vline(3 + i, cy - i, cy + i, 'b')
        elif direction == 'right':
            p.vline(11 - i, cy - i, cy + i, 'b')
        elif direction == 'up':
            p.hline(cx - i, cx + i, 3 + i, 'b')
        else:
            p.hline(cx - i, cx + i, 11 - i, 'b')

def nudge(direction):
    return lambda p: arrow(p, direction)

def to_front(p):
    p.box(1, 1, 9, 9, 'k', 'd'); p.box(5, 5, 14, 13, 'k', 'c')

def to_back(p):
    p.box(5, 5, 14, 13, 'k', 'd'); p.box(1, 1, 9, 9, 'k', 'c')

def align(edge):
    def draw(p):
        if edge in ('left', 'centre', 'right'):
            x = {'left': 2, 'centre': 7, 'right': 13}[edge]
            p.vline(x, 0, 14, 'k')
            for y0, w in ((2, 9), (8, 5)):
                x0 = {'left': 3, 'centre': 7 - w // 2, 'right': 12 - w + 1}[edge]
                p.box(x0, y0, x0 + w - 1, y0 + 4, 'k', 'c')
        else:
            y = {'top': 1, 'middle': 7, 'bottom': 13}[edge]
            p.hline(0, 15, y, 'k')
            for x0, h in ((2, 9), (9, 5)):
                y0 = {'top': 2, 'middle': 7 - h // 2, 'bottom': 12 - h + 1}[edge]
                p.box(x0, y0, x0 + 4, y0 + h - 1, 'k', 'c')
    return draw

def space_horizontal(p):
    for x in (1, 6, 11):
        p.box(x, 4, x + 3, 10, 'k', 'c')
    p.hline(5, 5, 13, 'r'); p.hline(10, 10, 13, 'r')

def space_vertical(p):
    for y in (1, 6, 11):
        p.box(4, y, 10, y + 2, 'k', 'c')
    p.vline(13, 4, 5, 'r'); p.vline(13, 9, 10, 'r')

def centre(horizontal, vertical):
    def draw(p):
        p.frame(0, 0, 15, 14, 'd')
        p.box(5, 4, 10, 10, 'k', 'c')
        if horizontal:
            p.vline(7, 1, 13, 'r')
        if vertical:
            p.hline(1, 14, 7, 'r')
    return draw


MAIN = [new_project, open_project, save_project, cut, copy, paste, delete,
        lamp, function_key, static_text, dynamic_text, register, bar, trend, picture, ascii_string, event_list,
        new_frame, copy_frame, delete_frame, element_labels,
        global_settings, alarm, language, data_transfer, comm_settings, swap_ports, simulate, download]
ALIGN = [nudge('left'), nudge('right'), nudge('up'), nudge('down'), to_front, to_back,
         align('left'), align('centre'), align('right'), align('top'), align('middle'), align('bottom'),
         space_horizontal, space_vertical, centre(True, False), centre(False, True), centre(True, True)]


# Pictures of the project tree, 16 x 16, by image index.
def tree_item(p):
    p.box(4, 4, 11, 11, 'k', 'w')

def port(p):
    p.box(3, 4, 12, 11, 'k', 'd')
    for x in (5, 8, 11):
        p.dot(x - 1, 7, 'w'); p.dot(x - 1, 8, 'w')
    p.vline(7, 11, 15, 'b'); p.vline(8, 11, 15, 'b')

def frame_item(p):
    p.box(1, 3, 14, 12, 'k', 'l')
    p.hline(3, 8, 6, 'k'); p.hline(3, 11, 9, 'k')

def frames_root(p):
    p.box(3, 1, 15, 9, 'k', 'l')
    p.box(1, 5, 13, 14, 'k', 'l')
    p.hline(3, 8, 8, 'k'); p.hline(3, 10, 11, 'k')


TREE = [tree_item, comm_settings, port, global_settings, alarm, frame_item,
        lamp, function_key, static_text, dynamic_text, register, bar, trend, picture, ascii_string,
        language, frames_root, new_frame, event_list]


def strip(name, painters, w, h):
    pictures = []
    for draw in painters:
        p = Picture(w, h)
        draw(p)
        pictures.append(p)
    rows = [''.join(''.join(p.px[y]) for p in pictures) for y in range(h)]
    lines = ['/* XPM */', '/* Generated by make_toolbar_pictures.py; do not edit. */',
             'static const char* const %s[] = {' % name,
             '"%d %d %d 1",' % (w * len(pictures), h, len(PALETTE))]
    lines += ['"%s c %s",' % (k, v) for k, v in PALETTE.items()]
    lines += ['"%s",' % r for r in rows[:-1]] + ['"%s"' % rows[-1], '};', '']
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, name + '.xpm'), 'w') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    strip('main_toolbar', MAIN, 18, 16)
    strip('align_toolbar', ALIGN, 16, 15)
    strip('tree_icons', TREE, 16, 16)
