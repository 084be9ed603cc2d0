#!/usr/bin/env python3
"""Draws the program's artwork into resources/images/.

    scripts/draw-artwork.py            # writes toolbar.png, drawkeep.svg, drawkeep-48.png, drawkeep-256.png

The toolbar strip is pixel art: eleven 16x15 buttons in toolbar order (New, Open, Close,
Drawings, Graphics, Statistics, Wheeling, Pool Manager, Print, Print Preview, About), written
as a PNG by this script alone. The program icon is one list of shapes that is written both as
SVG and as ImageMagick drawing commands, so the PNG sizes are rendered from the same drawing
as the SVG. Needs Python 3 and ImageMagick's `convert`; the output is committed, so only a
change of the artwork needs them.
"""

import math
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

IMAGES = pathlib.Path(__file__).resolve().parent.parent / "resources" / "images"

BUTTON_WIDTH = 16
BUTTON_HEIGHT = 15

PALETTE = {
    ".": None,
    "k": (0, 0, 0),
    "w": (255, 255, 255),
    "l": (192, 192, 192),
    "g": (128, 128, 128),
    "d": (64, 64, 64),
    "y": (255, 224, 96),
    "o": (200, 152, 0),
    "r": (208, 32, 32),
    "R": (128, 0, 0),
    "b": (40, 96, 200),
    "B": (16, 40, 128),
    "G": (32, 144, 48),
    "c": (176, 224, 248),
    "n": (120, 72, 24),
}


class Button:
    """One 16x15 button image; None is a transparent pixel."""

    def __init__(self, rows=None):
        self.pixels = [[None] * BUTTON_WIDTH for _ in range(BUTTON_HEIGHT)]
        if rows:
            self.paint(rows)

    def paint(self, rows, left=0, top=0):
        for y, row in enumerate(rows):
            for x, key in enumerate(row):
                if key != ".":
                    self.put(left + x, top + y, PALETTE[key])

    def put(self, x, y, colour):
        if 0 <= x < BUTTON_WIDTH and 0 <= y < BUTTON_HEIGHT:
            self.pixels[y][x] = colour

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            t = i / steps if steps else 0
            self.put(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour)


def grid(text):
    return [row.strip() for row in text.strip("\n").split("\n")]


def check_rows(name, rows):
    if len(rows) != BUTTON_HEIGHT or any(len(row) != BUTTON_WIDTH for row in rows):
        sys.exit(f"{name}: every button is {BUTTON_WIDTH}x{BUTTON_HEIGHT} pixels")


NEW = grid("""
..kkkkkkk.....y.
..kwwwwwkk...yyy
..kwwwwwklk...y.
..kwwwwwkllk....
..kwwwwwkkkkk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kwwwwwwwwwk...
..kkkkkkkkkkk...
""")

OPEN = grid("""
................
................
.kkkk...........
kooook..........
koooookkkkkkk...
kooooooooooook..
koookkkkkkkkkkkk
kookyyyyyyyyyyk.
kookyyyyyyyyyk..
kokyyyyyyyyyyk..
kokyyyyyyyyyk...
kkyyyyyyyyyyk...
kkkkkkkkkkkk....
................
................
""")

CLOSE_WINDOW = grid("""
kkkkkkkkkkkkk...
kbbbbbbbbbbbk...
kbbbbbbbbbbbk...
kkkkkkkkkkkkk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kwwwwwwwwwwwk...
kkkkkkkkkkkkk...
................
................
................
""")


DRAWINGS = grid("""
.kkkkkkkkkkkkk..
.kwwwwwwwwwwwk..
.kwrrwddddddwk..
.kwrrwwwwwwwwk..
.kwwwwwwwwwwwk..
.kwbbwddddddwk..
.kwbbwwwwwwwwk..
.kwwwwwwwwwwwk..
.kwGGwddddddwk..
.kwGGwwwwwwwwk..
.kwwwwwwwwwwwk..
.kwoowddddddwk..
.kwoowwwwwwwwk..
.kwwwwwwwwwwwk..
.kkkkkkkkkkkkk..
""")

GRAPHICS = grid("""
................
k...............
k.........rr....
k.........rr....
k.....bb..rr....
k.....bb..rr....
k.....bb..rr.GG.
k.....bb..rr.GG.
k.oo..bb..rr.GG.
k.oo..bb..rr.GG.
k.oo..bb..rr.GG.
k.oo..bb..rr.GG.
k.oo..bb..rr.GG.
kkkkkkkkkkkkkkkk
................
""")

STATISTICS = grid("""
................
..BBBBBBBBBBB...
..BBBBBBBBBBB...
...BBB.....BB...
....BBB.........
.....BBB........
......BBB.......
.......BBB......
......BBB.......
.....BBB........
....BBB.........
...BBB.....BB...
..BBBBBBBBBBB...
..BBBBBBBBBBB...
................
""")

PRINT = grid("""
....kkkkkkkk....
....kwwwwwwk....
....kwddddwk....
....kwwwwwwk....
..kkkkkkkkkkkk..
.kllllllllllllk.
.klllllllllGGlk.
.kllllllllllllk.
.kggggggggggggk.
.kkkkkkkkkkkkkk.
.kgkwwwwwwwwkgk.
...kwddddddwk...
...kwwwwwwwwk...
...kkkkkkkkkk...
................
""")

PREVIEW_PAGE = grid("""
kkkkkkkkkk......
kwwwwwwwwk......
kwddddddwk......
kwwwwwwwwk......
kwddddwwwk......
kwwwwwwwwk......
kwddwwwwwk......
kwwwwwwwwk......
kwdwwwwwwk......
kwwwwwwwwk......
kwwwwwwwwk......
kwwwwwwwwk......
kwwwwwwwwk......
kkkkkkkkkk......
................
""")


def wheel():
    """A wheel of fortune: eight coloured sectors, a rim and a hub."""
    button = Button()
    sectors = [PALETTE[key] for key in "rybGrybG"]
    centre_x, centre_y, radius = 7.5, 7.0, 7.0
    for y in range(BUTTON_HEIGHT):
        for x in range(BUTTON_WIDTH):
            dx, dy = x + 0.5 - centre_x, y + 0.5 - centre_y
            distance = math.hypot(dx, dy)
            if distance > radius:
                continue
            if distance > radius - 1.2:
                button.put(x, y, PALETTE["k"])
            elif distance < 1.6:
                button.put(x, y, PALETTE["k"])
            else:
                angle = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
                button.put(x, y, sectors[int(angle * 8) % 8])
    return button


def coins():
    """Two stacks of gold coins: the money of the pools."""
    button = Button()

    def coin(centre_x, centre_y, half_width, half_height, thickness):
        for y in range(BUTTON_HEIGHT):
            for x in range(BUTTON_WIDTH):
                nx = (x + 0.5 - centre_x) / half_width
                top = (y + 0.5 - centre_y) / half_height
                bottom = (y + 0.5 - centre_y - thickness) / half_height
                inside_top = nx * nx + top * top <= 1.0
                inside_side = abs(nx) <= 1.0 and centre_y <= y + 0.5 <= centre_y + thickness
                if inside_top:
                    edge = nx * nx + top * top > 0.5
                    button.put(x, y, PALETTE["o" if edge else "y"])
                elif inside_side or nx * nx + bottom * bottom <= 1.0:
                    button.put(x, y, PALETTE["n"])

    for level in range(5):
        coin(5.0, 12.0 - level * 2.2, 4.6, 1.8, 1.2)
    for level in range(3):
        coin(11.5, 12.0 - level * 2.2, 4.1, 1.8, 1.2)
    return button


def close():
    """A window with a red cross over its corner."""
    button = Button(CLOSE_WINDOW)
    for x0, y0, x1, y1 in ((8, 7, 14, 13), (14, 7, 8, 13)):
        for offset in (0, 1):
            button.line(x0 + offset, y0, x1 + offset, y1, PALETTE["r"])
    return button


def preview():
    """A page under a magnifying glass."""
    button = Button(PREVIEW_PAGE)
    centre_x, centre_y, radius = 9.5, 8.0, 3.8
    for y in range(BUTTON_HEIGHT):
        for x in range(BUTTON_WIDTH):
            distance = math.hypot(x + 0.5 - centre_x, y + 0.5 - centre_y)
            if distance <= radius - 1.1:
                button.put(x, y, PALETTE["c"])
            elif distance <= radius:
                button.put(x, y, PALETTE["k"])
    button.put(8, 6, PALETTE["w"])
    for offset in (0, 1):
        button.line(12 + offset, 11, 15, 14 - offset, PALETTE["n"])
    return button


def about():
    """A blue disc with a white "i"."""
    button = Button()
    centre_x, centre_y, radius = 8.0, 7.5, 7.3
    for y in range(BUTTON_HEIGHT):
        for x in range(BUTTON_WIDTH):
            distance = math.hypot(x + 0.5 - centre_x, y + 0.5 - centre_y)
            if distance <= radius - 1.0:
                button.put(x, y, PALETTE["b"])
            elif distance <= radius:
                button.put(x, y, PALETTE["B"])
    for y in (3, 4):
        for x in (7, 8):
            button.put(x, y, PALETTE["w"])
    for y in range(6, 12):
        for x in (7, 8):
            button.put(x, y, PALETTE["w"])
    button.put(6, 6, PALETTE["w"])
    for x in range(6, 10):
        button.put(x, 11, PALETTE["w"])
    return button


def toolbar_buttons():
    drawn = [("New", NEW), ("Open", OPEN), ("Close", CLOSE_WINDOW), ("Drawings", DRAWINGS),
             ("Graphics", GRAPHICS), ("Statistics", STATISTICS), ("Print", PRINT),
             ("Print Preview", PREVIEW_PAGE)]
    for name, rows in drawn:
        check_rows(name, rows)
    return [Button(NEW), Button(OPEN), close(), Button(DRAWINGS), Button(GRAPHICS),
            Button(STATISTICS), wheel(), coins(), Button(PRINT), preview(), about()]


def write_png(path, width, height, rgba_rows):
    """An 8-bit RGBA PNG, written without any imaging library."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def draw_toolbar():
    buttons = toolbar_buttons()
    rows = []
    for y in range(BUTTON_HEIGHT):
        row = []
        for button in buttons:
            for colour in button.pixels[y]:
                row.extend((0, 0, 0, 0) if colour is None else (*colour, 255))
        rows.append(row)
    write_png(IMAGES / "toolbar.png", BUTTON_WIDTH * len(buttons), BUTTON_HEIGHT, rows)


# The icon on a 256x256 canvas: a slip of paper with marked numbers behind three balls.
# Each shape: (kind, geometry, fill, stroke, stroke width, opacity).
ICON_SHAPES = [
    ("rect", (16, 16, 224, 224, 44), "#1f4e8c", "#143561", 6, 1.0),
    ("rect", (22, 22, 212, 100, 40), "#2b63ad", None, 0, 1.0),
    ("rect", (52, 38, 152, 116, 10), "#fbfbf4", "#9aa4b0", 3, 1.0),
]
for column in range(5):
    for row in range(3):
        marked = (column, row) in ((1, 0), (3, 1), (0, 2), (4, 2))
        ICON_SHAPES.append(("rect", (66 + column * 26, 50 + row * 28, 20, 20, 3),
                            "#e8eef6", "#d8322b" if marked else "#8fa3bf", 3, 1.0))
        if marked:
            x, y = 66 + column * 26, 50 + row * 28
            ICON_SHAPES.append(("path", f"M {x + 4} {y + 4} L {x + 16} {y + 16} "
                                        f"M {x + 16} {y + 4} L {x + 4} {y + 16}",
                                None, "#d8322b", 4, 1.0))
# Each ball carries a numeral of straight strokes, so that no font is involved.
NUMERALS = {
    "1": "M {a} {b} L {c} {d} L {c} {e}",
    "4": "M {f} {e} L {f} {d} L {g} {h} L {i} {h}",
    "7": "M {g} {d} L {i} {d} L {j} {e}",
}
# The side balls turn their labels outwards, clear of the front ball.
for centre_x, centre_y, colour, outline, numeral, turn in (
        (78, 178, "#f4c430", "#b8860b", "4", -14), (178, 178, "#d8322b", "#8e1b16", "1", 14),
        (128, 164, "#2e9e4a", "#1b6630", "7", 0)):
    label_x, label_y = centre_x + turn, centre_y + 3
    ICON_SHAPES += [
        ("circle", (centre_x, centre_y, 46), colour, outline, 5, 1.0),
        ("ellipse", (centre_x - 20, centre_y - 26, 12, 7), "#ffffff", None, 0, 0.5),
        ("circle", (label_x, label_y, 22), "#ffffff", outline, 3, 1.0),
        ("path", NUMERALS[numeral].format(a=label_x - 5, b=label_y - 8, c=label_x + 1,
                                          d=label_y - 12, e=label_y + 12, f=label_x + 4,
                                          g=label_x - 8, h=label_y + 4, i=label_x + 8,
                                          j=label_x - 2),
         None, "#1b1b1b", 4, 1.0),
    ]


def svg_shape(kind, geometry, fill, stroke, width, opacity):
    paint = f'fill="{fill or "none"}"'
    if stroke:
        paint += f' stroke="{stroke}" stroke-width="{width}"'
        if kind == "path":
            paint += ' stroke-linecap="round" stroke-linejoin="round"'
    if opacity < 1.0:
        paint += f' opacity="{opacity}"'
    if kind == "rect":
        x, y, w, h, radius = geometry
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" {paint}/>'
    if kind == "circle":
        x, y, radius = geometry
        return f'<circle cx="{x}" cy="{y}" r="{radius}" {paint}/>'
    if kind == "ellipse":
        x, y, rx, ry = geometry
        return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {paint}/>'
    return f'<path d="{geometry}" {paint}/>'


def mvg_shape(kind, geometry, fill, stroke, width, opacity):
    lines = ["push graphic-context", f"fill {fill or 'none'}",
             f"stroke {stroke or 'none'}", f"stroke-width {width}"]
    if opacity < 1.0:
        # The plain "opacity" of IM6 would also paint a "none" fill.
        lines += [f"fill-opacity {opacity}", f"stroke-opacity {opacity}"]
    if kind == "rect":
        x, y, w, h, radius = geometry
        lines.append(f"roundrectangle {x},{y} {x + w},{y + h} {radius},{radius}")
    elif kind == "circle":
        x, y, radius = geometry
        lines.append(f"circle {x},{y} {x + radius},{y}")
    elif kind == "ellipse":
        x, y, rx, ry = geometry
        lines.append(f"ellipse {x},{y} {rx},{ry} 0,360")
    else:
        lines += ["stroke-linecap round", "stroke-linejoin round", f"path '{geometry}'"]
    lines.append("pop graphic-context")
    return "\n".join(lines)


def draw_icon():
    body = "\n  ".join(svg_shape(*shape) for shape in ICON_SHAPES)
    (IMAGES / "drawkeep.svg").write_text(
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="0 0 256 256">\n'
        f"  {body}\n</svg>\n")
    for size in (48, 256):
        scale = size / 256
        commands = [f"viewbox 0 0 {size} {size}", f"affine {scale},0,0,{scale},0,0"]
        commands += [mvg_shape(*shape) for shape in ICON_SHAPES]
        with tempfile.NamedTemporaryFile("w", suffix=".mvg") as mvg:
            mvg.write("\n".join(commands) + "\n")
            mvg.flush()
            subprocess.run(["convert", "-background", "none", f"mvg:{mvg.name}",
                            "-strip", f"PNG32:{IMAGES / f'drawkeep-{size}.png'}"], check=True)


def main():
    IMAGES.mkdir(parents=True, exist_ok=True)
    draw_toolbar()
    draw_icon()


if __name__ == "__main__":
    main()
