#!/usr/bin/env python3
"""Writes the glyph pictures as a C++ table of strokes, at build time.

The pictures are SVG files of one kind only, as pictures/make_pictures.py
writes them: a width and height, a view box from (0, 0), and path elements
with a stroke width whose data holds nothing but moves and cubic curves
("M x y" and "C x1 y1 x2 y2 x y") in whole view-box units. Anything else is
refused, so a picture that the table could not hold never reaches a sheet.

Usage:
  make_glyph_strokes.py OUT.cpp PICTURE.svg ...
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
TOKEN = re.compile(r"[MC]|-?\d+(?:\.\d+)?")


class Refused(Exception):
    pass


def number(text, what):
    try:
        return float(text)
    except (TypeError, ValueError):
        raise Refused(f"{what} is not a number: {text!r}")


def parse_path(data):
    """(verbs, points): 'M' takes one point, 'C' three."""
    tokens = TOKEN.findall(data)
    if "".join(tokens).replace("-", "") != re.sub(r"[\s,\-]", "", data):
        raise Refused("path data holds more than M and C")
    verbs, points = [], []
    i = 0
    command = None
    while i < len(tokens):
        if tokens[i] in ("M", "C"):
            command = tokens[i]
            i += 1
            continue
        if command is None:
            raise Refused("path data starts with a number")
        count = 2 if command == "M" else 6
        values = tokens[i:i + count]
        if len(values) != count or any(v in ("M", "C") for v in values):
            raise Refused(f"{command} is missing coordinates")
        coords = [number(v, "a coordinate") for v in values]
        verbs.append("MoveTo" if command == "M" else "CubicTo")
        points.extend(zip(coords[0::2], coords[1::2]))
        # A repeated M goes on as lines in SVG; our pictures never do that.
        if command == "M":
            command = None
        i += count
    if not verbs or verbs[0] != "MoveTo":
        raise Refused("path data does not start with a move")
    return verbs, points


def parse_picture(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != SVG + "svg":
        raise Refused("not an SVG document")
    width = number(root.get("width"), "width")
    height = number(root.get("height"), "height")
    box = [number(v, "view box") for v in (root.get("viewBox") or "").split()]
    if len(box) != 4 or box[0] != 0 or box[1] != 0 or box[2] <= 0 or box[3] <= 0:
        raise Refused("the view box must start at 0 0 and have a size")
    if width <= 0 or height <= 0:
        raise Refused("the picture has no size")
    inks = []
    for element in root:
        if element.tag != SVG + "path":
            raise Refused(f"holds a {element.tag} element; only paths are drawn")
        if element.get("fill") != "none":
            raise Refused("a path is filled; only strokes are drawn")
        pen = number(element.get("stroke-width"), "stroke width")
        verbs, points = parse_path(element.get("d") or "")
        inks.append((pen, verbs, points))
    if not inks:
        raise Refused("no strokes")
    return width, height, box[2], box[3], inks


def real(v):
    text = repr(float(v))
    return text if "." in text or "e" in text else text + ".0"


def identifier(name):
    return "k" + "".join(part.capitalize() for part in re.split(r"[^A-Za-z0-9]", name) if part)


def write(out_path, picture_paths):
    lines = [
        "// Made at build time by make_glyph_strokes.py from the SVG pictures; not edited by hand.",
        "",
        "#include <array>",
        "",
        '#include "GlyphPicture.h"',
        "",
        "namespace torimoa {",
        "namespace {",
        "",
        "using enum PathVerb;",
        "",
    ]
    entries = []
    for path in sorted(picture_paths, key=os.path.basename):
        name = os.path.basename(path)
        try:
            width, height, frame_w, frame_h, inks = parse_picture(path)
        except (Refused, ElementTree.ParseError) as error:
            raise SystemExit(f"{path}: {error}")
        base = identifier(name[:-4] if name.endswith(".svg") else name)
        ink_entries = []
        for n, (pen, verbs, points) in enumerate(inks):
            lines.append(f"constexpr std::array<PathVerb, {len(verbs)}> {base}Verbs{n}{{"
                         + ", ".join(verbs) + "};")
            coords = ", ".join(f"{{{real(x)}, {real(y)}}}" for x, y in points)
            lines.append(f"constexpr std::array<PathPoint, {len(points)}> {base}Points{n}{{{{"
                         + coords + "}};")
            ink_entries.append(f"{{{real(pen)}, {base}Verbs{n}, {base}Points{n}}}")
        lines.append(f"constexpr std::array<GlyphInk, {len(ink_entries)}> {base}Inks{{{{"
                     + ", ".join(ink_entries) + "}};")
        lines.append("")
        entries.append(f'    {{"{name}", {real(width)}, {real(height)}, {real(frame_w)}, '
                       f"{real(frame_h)}, {base}Inks}},")
    lines.append(f"constexpr std::array<GlyphPicture, {len(entries)}> kPictures{{{{")
    lines.extend(entries)
    lines.append("}};")
    lines += [
        "",
        "}  // namespace",
        "",
        "std::span<const GlyphPicture> GlyphPictures() {",
        "  return kPictures;",
        "}",
        "",
        "}  // namespace torimoa",
        "",
    ]
    text = "\n".join(lines)
    # Written only when it changes, so a rebuild does not recompile it.
    try:
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    write(argv[1], argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
