#!/usr/bin/env python3
"""Writes the glyph pictures (SVG) from the stroke data below.

Every mark is a few pen strokes. A stroke is a list of points the pen passes
through; the curve through them is a Catmull-Rom spline written as one cubic
Bezier segment per pair of points, so the path data stays short. A point made
with corner() is a sharp turn of the pen (the curve restarts there). A bow()
stroke is one cubic segment between two points whose control points sit a
little off the straight line, which is how a careful hand draws a "straight"
bar. The irregularity of the hand is in where the points are placed, never in
extra points.

Coordinates below are picture units (the picture's size in pixels as the
sheets' proportions expect it), y downwards; the SVG writes them in tenths.

Usage:
  make_pictures.py OUTDIR          write every picture into OUTDIR
  make_pictures.py --check DIR     exit 1 unless DIR holds exactly what this
                                   script writes (the committed pictures)
  make_pictures.py --list          print the picture file names
"""

import math
import os
import sys

FELT = 9.0  # felt-tip pen: digits and signs
BRACKET = 7.0  # brackets are stretched wide on the sheet, so a slightly finer tip
THIN = 3.6  # thin pen: circled numbers, the name label
BOX = 2.8  # the answer box is stretched 2.5 to 5 times on the sheet

DIGIT_SIZE = (101, 142)

# The decimal point is a loop of this radius drawn with the felt tip: the
# dot's diameter is twice this plus the pen's width.
POINT_LOOP = 3.5

# The SVG view box is GRID times the picture's size, so that every coordinate
# in the path data is a whole number.
GRID = 10


class Corner(tuple):
    """A point where the pen turns sharply."""


def corner(x, y):
    return Corner((x, y))


class Bow:
    """One cubic segment from p0 to p1, its control points pushed sideways by
    b1 and b2 units (positive to the left of the direction of travel)."""

    def __init__(self, p0, p1, b1, b2=None):
        self.p0, self.p1 = p0, p1
        self.b1 = b1
        self.b2 = b1 if b2 is None else b2


class Closed(list):
    """A stroke that returns smoothly to its first point."""


# ---------------------------------------------------------------- geometry


def _catmull_rom(points, closed):
    """Cubic segments (p0, c1, c2, p1) through points."""
    n = len(points)
    segments = []
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[i]
        p1 = points[(i + 1) % n]
        if closed:
            pm = points[(i - 1) % n]
            p2 = points[(i + 2) % n]
        else:
            pm = points[i - 1] if i > 0 else _reflect(points[1], p0)
            p2 = points[i + 2] if i + 2 < n else _reflect(points[n - 2], p1)
        c1 = (p0[0] + (p1[0] - pm[0]) / 6.0, p0[1] + (p1[1] - pm[1]) / 6.0)
        c2 = (p1[0] - (p2[0] - p0[0]) / 6.0, p1[1] - (p2[1] - p0[1]) / 6.0)
        segments.append((p0, c1, c2, p1))
    return segments


def _reflect(p, about):
    """The end tangent of an open run: mirror the neighbour through the end,
    which makes the curve leave its end heading for the neighbour."""
    return (2 * about[0] - p[0], 2 * about[1] - p[1])


def stroke_segments(stroke):
    """The cubic segments of one stroke."""
    if isinstance(stroke, Bow):
        (x0, y0), (x1, y1) = stroke.p0, stroke.p1
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = dy / length, -dx / length  # left of travel (y downwards)
        c1 = (x0 + dx / 3 + nx * stroke.b1, y0 + dy / 3 + ny * stroke.b1)
        c2 = (x0 + 2 * dx / 3 + nx * stroke.b2, y0 + 2 * dy / 3 + ny * stroke.b2)
        return [((x0, y0), c1, c2, (x1, y1))]
    if isinstance(stroke, Closed):
        return _catmull_rom([tuple(p) for p in stroke], True)
    # Split into runs at the corners; each corner ends one run and starts the next.
    runs, run = [], []
    for p in stroke:
        run.append(tuple(p))
        if isinstance(p, Corner) and len(run) > 1:
            runs.append(run)
            run = [tuple(p)]
    runs.append(run)
    segments = []
    for r in runs:
        if len(r) >= 2:
            segments.extend(_catmull_rom(r, False))
    return segments


def transform_segments(segments, fn):
    return [tuple(fn(p) for p in seg) for seg in segments]


# ---------------------------------------------------------------- writing


def num(v):
    """A coordinate in whole tenths of a unit. Short whole numbers keep the
    page description of a printed sheet small, and a tenth of a unit is far
    finer than any printer shows."""
    text = str(int(math.floor(v * GRID + 0.5)))
    return "0" if text == "-0" else text


def path_data(strokes_segments):
    parts = []
    for segments in strokes_segments:
        start = segments[0][0]
        parts.append(f"M{num(start[0])} {num(start[1])}")
        pen = start
        for p0, c1, c2, p1 in segments:
            if p0 != pen:
                parts.append(f"M{num(p0[0])} {num(p0[1])}")
            parts.append(
                "C" + " ".join(num(c) for pt in (c1, c2, p1) for c in pt)
            )
            pen = p1
    return "".join(parts)


def svg(size, inks):
    """inks: list of (pen width, list of strokes as segment lists)."""
    w, h = size
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w * GRID} {h * GRID}">'
    ]
    for width, strokes in inks:
        lines.append(
            f'<path fill="none" stroke="#000" stroke-width="{width * GRID:g}" '
            f'stroke-linecap="round" stroke-linejoin="round" d="{path_data(strokes)}"/>'
        )
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- the hand

# Digits in the 101 x 142 frame. Pen centre lines run from about y 15 to 128,
# so with the felt tip the ink fills rows 10 to 133; x is centred on 50.5.
DIGITS = {
    0: [
        Closed([(54, 15.5), (37, 24), (28, 56), (30.5, 100), (40, 121), (54, 128.5),
                (67, 122), (74.5, 92), (74, 44), (66, 22)]),
    ],
    1: [
        [(44, 33), corner(57.5, 15), (56.5, 72), (55.5, 128.5)],
    ],
    2: [
        [(27.5, 38), (37, 21), (53, 15), (69, 22.5), (73, 42), (64, 64),
         (46, 90), corner(26, 127.5), (52, 126.5), (78, 127.5)],
    ],
    3: [
        [(28, 30), (41, 17), (58, 15.5), (71, 26), (70, 45), (58, 61),
         corner(45, 67.5), (63, 70), (75, 86), (74, 110), (60, 126), (42, 128.5),
         (26.5, 119)],
    ],
    4: [
        [(55, 15), (41, 52), corner(25.5, 93.5), (51, 93), (77.5, 94)],
        [(62.5, 44), (62, 86), (61.5, 128.5)],
    ],
    5: [
        [(34, 16), corner(30.5, 64), (47, 57), (66, 62), (76.5, 84), (72.5, 111),
         (56, 127.5), (38, 128), (25, 117)],
        Bow((34, 16), (74, 15), 1.2, 0.4),
    ],
    6: [
        [(69, 15), (52, 22), (36, 46), (27.5, 80), (31, 110), (47, 127.5),
         (65, 123), (75, 101), (69.5, 78), (52, 71), (38, 77), (30.5, 101)],
    ],
    7: [
        [(25.5, 18.5), (51, 16.5), corner(77, 16), (62, 50), (50, 90), (45.5, 128.5)],
    ],
    8: [
        Closed([(53, 15), (35, 22), (33, 42), (48, 61), (68, 79), (75, 104),
                (63, 124), (45, 128.5), (29, 116), (29.5, 93), (48, 72), (66, 52),
                (70, 31)]),
    ],
    9: [
        Closed([(52, 15.5), (34, 22), (27.5, 41), (37, 59), (56, 63), (71, 51),
                (73, 31), (65, 19)]),
        Bow((74.5, 20), (69.5, 128.5), -0.8, 1.5),
    ],
}

SIGNS = {
    # plus: rows 27 to 118, its bar at the height of the minus sign
    "plus": [
        Bow((51.5, 31.5), (50, 113.5), -1.5, 0.5),
        Bow((15, 70), (86, 68.5), 1.2, 0.2),
    ],
    # minus: one bar at rows 65 to 72
    "minus": [
        Bow((15.5, 69), (85.5, 68), 0.6, 0.2),
    ],
    # multiplication: rows 36 to 104
    "times": [
        Bow((22, 41), (79.5, 99.5), 1.5, 0.5),
        Bow((79, 40.5), (22.5, 99), -1.0, 0.4),
    ],
    # division: rows 36 to 104, two dots and a bar
    "divide": [
        Bow((48.5, 41.5), (51.5, 45), 0.3),
        Bow((16.5, 70.5), (85, 69), 1.0, 0.3),
        Bow((49.5, 95), (52.5, 98.5), -0.3),
    ],
    # equals: rows 57 to 88
    "equals": [
        Bow((19, 62), (82.5, 61), 1.0, 0.2),
        Bow((18, 84), (83, 83), 0.4, 1.0),
    ],
}


# The felt-tip digits are drawn a little wider than their design, so that the
# digits of one number, printed in adjacent cells, read as one number.
DIGIT_WIDEN = 1.12


def digit_strokes(d):
    def widen(p):
        return (50.5 + (p[0] - 50.5) * DIGIT_WIDEN, p[1])

    return [transform_segments(stroke_segments(s), widen) for s in DIGITS[d]]


def sign_strokes(name):
    return [stroke_segments(s) for s in SIGNS[name]]


def decimal_point():
    # A round dot on the digits' baseline, horizontally centred in the 34 x 142
    # frame: a tight little loop of the felt tip, so small that the pen's own
    # width fills it. Centred on (17, 126), its ink covers about rows 118 to
    # 134 and columns 9 to 25: its bottom level with the digits' (row 133),
    # nearly twice a digit stroke across so that it still reads as a point at
    # the answers' size, and far too small beside a digit to read as a blob
    # or, being round, as a comma.
    cx, cy, r = 17.0, 126.0, POINT_LOOP
    loop = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (-100, -10, 80, 170)]
    return [stroke_segments(Closed(loop))]


def parenthesis(opening):
    # 35 x 113, a tall thin arc nearly filling the frame.
    pts = [(27.5, 4.5), (14, 22), (8, 56), (13.5, 91), (27, 108.5)]
    if not opening:
        pts = [(7.5, 4.5), (21, 23), (27, 57), (21, 92), (8, 108.5)]
    return [stroke_segments(pts)]


def name_label():
    """名前 with a thin pen, side by side, filling 264 x 106."""
    mei = [
        [(55, 5), (43, 21), (24, 37)],
        [(41, 20), corner(88, 17.5), (72, 42), (46, 64), (12, 84)],
        Bow((40, 39), (55, 52), -1.2),
        Bow((47, 61), (48, 101), 1.0),
        [(47, 61), corner(104, 59), (102.5, 101)],
        Bow((48.5, 98.5), (101.5, 97.5), 0.8),
    ]
    mae = [
        Bow((25, 5), (33, 18), 0.8),
        Bow((85, 4), (73, 18), -0.8),
        Bow((5, 27), (117, 24.5), 1.6, 0.4),
        [(19, 38), (19.5, 76), (13, 101)],
        [(19, 38), corner(60, 37), (61, 90), corner(59.5, 100), (51, 95)],
        Bow((20.5, 56), (59, 55), 0.6),
        Bow((20.5, 73), (59.5, 72.5), 0.4),
        Bow((82, 41), (82.5, 82), -0.6),
        [(106, 35), (106.5, 80), corner(105.5, 101), (95, 93)],
    ]
    strokes = []
    for s in mei:
        strokes.append(transform_segments(stroke_segments(s), lambda p: (p[0] - 2, p[1])))
    for s in mae:
        strokes.append(transform_segments(stroke_segments(s), lambda p: (p[0] + 141, p[1])))
    return strokes


def coffee_cup():
    """319 x 345: a steaming cup on its saucer (never printed)."""
    strokes = [
        # rim
        Closed([(48, 172), (100, 152), (150, 148), (200, 151), (246, 170),
                (198, 190), (146, 194), (96, 190)]),
        # body
        [(48, 174), (56, 238), (88, 286), (146, 302), (204, 286), (236, 238),
         (246, 172)],
        # handle
        [(240, 204), (282, 198), (293, 226), (272, 254), (226, 259)],
        # saucer
        [(58, 284), (24, 300), (46, 322), (156, 333), (268, 322), (292, 301),
         (252, 284)],
        # steam
        [(104, 132), (92, 108), (110, 86), (98, 58)],
        [(148, 128), (136, 100), (156, 72), (144, 38)],
        [(192, 132), (180, 106), (198, 84), (188, 56)],
    ]
    return [stroke_segments(s) for s in strokes]


def answer_box():
    """152 x 76: an outline along the edges, one stroke round."""
    return [stroke_segments([
        (4.5, 4.5), (76, 3.6), corner(148, 4), (148.3, 38), corner(147.6, 72),
        (76, 72.6), corner(3.8, 71.8), (4.2, 38), (4.5, 4.5)])]
    # The pen goes round once; the first and last point meet at the top left.


def _wobble(seed, i):
    """Small, repeatable irregularity in -1 .. 1 for circle points."""
    x = (seed * 7919 + i * 104729 + 12345) % 65521
    x = (x * x + 17) % 65521
    return (x / 65520.0) * 2.0 - 1.0


def circle_strokes():
    """A thin closed circle of about 93 units across, centred in 101 x 142
    (rows 24 to 118). Every circled number has the same circle, as a stamp
    would: on a printed sheet the repeated path costs almost nothing."""
    cx, cy, r = 50.5, 71.0, 45.4
    pts = []
    steps = 8
    for i in range(steps):
        a = math.radians(-75 - i * 360.0 / steps)
        rr = r + 0.8 * _wobble(3, i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [stroke_segments(Closed(pts))]


def small_digit(d, left, top, width, height):
    """Digit d of the felt-tip set, drawn small into the box, pen centre lines
    running from its design box (x 25 to 77, y 15 to 128.5)."""
    sx = width / 52.0
    sy = height / 113.5

    def fn(p):
        return (left + (p[0] - 25) * sx, top + (p[1] - 15) * sy)

    return [transform_segments(stroke_segments(s), fn) for s in DIGITS[d]]


def circled_number(n):
    strokes = circle_strokes()
    if n < 10:
        strokes += small_digit(n, 37, 44, 27, 54)
    else:
        strokes += small_digit(n // 10, 25, 45, 22, 52)
        strokes += small_digit(n % 10, 54, 45, 22, 52)
    return strokes


# ---------------------------------------------------------------- the set


def pictures():
    """File name -> SVG text."""
    out = {}
    for d in range(10):
        out[f"digit-{d}.svg"] = svg(DIGIT_SIZE, [(FELT, digit_strokes(d))])
    out["decimal-point.svg"] = svg((34, 142), [(FELT, decimal_point())])
    for name in ("plus", "minus", "times", "divide", "equals"):
        out[f"{name}.svg"] = svg(DIGIT_SIZE, [(FELT, sign_strokes(name))])
    out["parenthesis-open.svg"] = svg((35, 113), [(BRACKET, parenthesis(True))])
    out["parenthesis-close.svg"] = svg((35, 113), [(BRACKET, parenthesis(False))])
    out["name-label.svg"] = svg((264, 106), [(THIN, name_label())])
    out["coffee-cup.svg"] = svg((319, 345), [(FELT, coffee_cup())])
    out["answer-box.svg"] = svg((152, 76), [(BOX, answer_box())])
    for n in range(1, 31):
        out[f"circled-{n:02d}.svg"] = svg(DIGIT_SIZE, [(THIN, circled_number(n))])
    return out


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(sorted(pictures())))
        return 0
    if len(argv) == 3 and argv[1] == "--check":
        directory = argv[2]
        expected = pictures()
        present = {f for f in os.listdir(directory) if f.endswith(".svg")}
        ok = True
        for name in sorted(set(expected) | present):
            if name not in present:
                print(f"missing: {name}")
                ok = False
            elif name not in expected:
                print(f"not made by this script: {name}")
                ok = False
            else:
                with open(os.path.join(directory, name), encoding="utf-8") as f:
                    if f.read() != expected[name]:
                        print(f"differs from the stroke data: {name}")
                        ok = False
        if not ok:
            print("run: make_pictures.py " + directory)
        return 0 if ok else 1
    if len(argv) == 2 and not argv[1].startswith("-"):
        os.makedirs(argv[1], exist_ok=True)
        for name, text in pictures().items():
            with open(os.path.join(argv[1], name), "w", encoding="utf-8") as f:
                f.write(text)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
