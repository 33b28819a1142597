"""App icons of the five games of the more-games list, this game first: rounded squares,
128 x 128 units, named by package id as the game loads them ("Ads/" + package id)."""

import math

from icons import poly, rounded, spade, star_points, WHITE
from svgdoc import num


def _tile(svg, top, bottom):
    svg.path(rounded(0, 0, 128, 128, 28), svg.linear(0, 0, 0, 128, [(0, top), (1, bottom)]))
    svg.path(rounded(0, 0, 128, 64, 28), WHITE, opacity="0.08")


def _rim(svg):
    svg.path(rounded(1.5, 1.5, 125, 125, 26.5), "none", stroke=WHITE, stroke_width=3, opacity="0.18")


def tolvaren(svg):
    """This game: two cards fanned before a mountain range at dusk."""
    _tile(svg, "#f0a25a", "#2b3f73")
    svg.path(poly([(0, 96), (26, 62), (40, 74), (62, 44), (86, 70), (100, 58), (128, 86), (128, 128), (0, 128)]),
             "#34497c", opacity="0.9")
    svg.path(poly([(0, 108), (30, 86), (54, 100), (80, 80), (128, 104), (128, 128), (0, 128)]), "#1c2a52")
    svg.circle(94, 30, 10, "#ffe6b0", opacity="0.9")
    for angle, x, mark in ((-14, 40, "heart"), (10, 62, "spade")):
        with svg.group(transform=f"rotate({angle} {x + 20} 104)"):
            with svg.group(transform="translate(2 3)"):
                svg.path(rounded(x, 34, 44, 62, 7), "#000000", opacity="0.25")
            svg.path(rounded(x, 34, 44, 62, 7), svg.linear(0, 34, 0, 96, [(0, "#ffffff"), (1, "#eef1f6")]),
                     stroke="#c9d1de", stroke_width=1.5)
            if mark == "spade":
                svg.path(spade(x + 22, 64, 11), "#1e2733")
            else:
                with svg.group(transform=f"translate({x + 22} 64)"):
                    svg.path("M0 -6C0 -14 -12 -14 -12 -5C-12 3 -3 8 0 13C3 8 12 3 12 -5C12 -14 0 -14 0 -6Z", "#d8453f")
    _rim(svg)


def mahjong(svg):
    _tile(svg, "#d8453f", "#8a1d27")
    svg.path(rounded(34, 22, 64, 88, 12), "#23754b")
    svg.path(rounded(30, 16, 64, 88, 12), svg.linear(0, 16, 0, 104, [(0, "#fffdf6"), (1, "#ece3cf")]),
             stroke="#cbbfa5", stroke_width=2)
    rings = [("#2f64c8", 9), ("#d8453f", 5.5), ("#2f64c8", 2.5)]
    spots = [(47, 34), (77, 34), (62, 60), (47, 86), (77, 86)]
    for x, y in spots:
        for color, r in rings:
            svg.circle(x, y, r, color if r != 5.5 or (x, y) == (62, 60) else "#2fa36a")
        svg.circle(x, y, 9, "none", stroke="#ffffff", stroke_width=1, opacity="0.5")
    _rim(svg)


def sudoku(svg):
    _tile(svg, "#4a7fe8", "#1f3c8f")
    svg.path(rounded(20, 22, 88, 88, 10), "#000000", opacity="0.18")
    svg.path(rounded(20, 18, 88, 88, 10), "#f7f9ff")
    for cell in ((0, 0), (1, 1), (2, 2)):
        svg.rect(20 + cell[0] * 29.3 + 2, 18 + cell[1] * 29.3 + 2, 25.3, 25.3, "#dce6ff")
    for i in range(1, 9):
        t = 20 + i * 88 / 9
        heavy = i % 3 == 0
        width = 2.5 if heavy else 0.8
        color = "#2c4fa8" if heavy else "#9fb3e0"
        svg.add("line", x1=num(t), y1="18", x2=num(t), y2="106", stroke=color, stroke_width=width)
        svg.add("line", x1="20", y1=num(t), x2="108", y2=num(t), stroke=color, stroke_width=width)
    digits = ["M27 26L30 24V35", "M55 25H62L57 35", "M89 24L86 31H93M91 28V35", "M30 54L33 52V63",
              "M84 53H90L86 58C91 58 92 63 87 64C85 64 84 63 84 62", "M55 83H61L57 93"]
    for d in digits:
        svg.path(d, "none", stroke="#1f3c8f", stroke_width=2.8, stroke_linecap="round", stroke_linejoin="round")
    svg.path("M85 82L87 86L91 87L87 89L85 93L83 89L79 87L83 86Z", "#f0a92a")
    _rim(svg)


def spider(svg):
    _tile(svg, "#6a3a96", "#21103a")
    web = []
    cx, cy = 20, 20
    for k in range(7):
        a = k * math.pi / 12
        web.append(f"M{cx} {cy}L{num(cx + 100 * math.cos(a))} {num(cy + 100 * math.sin(a))}")
    for r in (28, 52, 76, 98):
        pts = [(cx + r * math.cos(k * math.pi / 12), cy + r * math.sin(k * math.pi / 12)) for k in range(7)]
        web.append("M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts))
    svg.path("".join(web), "none", stroke=WHITE, stroke_width=1.5, opacity="0.3")
    svg.path("M76 0V52", "none", stroke=WHITE, stroke_width=1.5, opacity="0.7")
    legs = []
    for side in (-1, 1):
        for k, (dy, reach, drop) in enumerate(((-6, 22, -16), (-1, 27, -4), (4, 26, 10), (9, 20, 22))):
            kx, ky = 76 + side * reach * 0.6, 70 + dy - 10 + k * 2
            ex, ey = 76 + side * reach, 70 + dy + drop
            legs.append(f"M76 {70 + dy}L{num(kx)} {num(ky)}L{num(ex)} {num(ey)}")
    svg.path("".join(legs), "none", stroke="#120a1c", stroke_width=3.5, stroke_linecap="round",
             stroke_linejoin="round")
    svg.ellipse(76, 80, 13, 16, svg.radial(72, 74, 18, [(0, "#3a2a4a"), (1, "#120a1c")]))
    svg.circle(76, 60, 9, "#120a1c")
    svg.path("M76 72L72 79L76 88L80 79Z", "#d8453f")
    svg.circle(73, 58, 2, WHITE)
    svg.circle(79, 58, 2, WHITE)
    _rim(svg)


def gem(svg):
    _tile(svg, "#ee5a8c", "#7a1f6a")
    svg.circle(64, 66, 50, svg.radial(64, 66, 50, [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    top, girdle, tip = 36, 56, 104
    crown = [(40, top), (88, top), (106, girdle), (22, girdle)]
    facets = [
        ([(40, top), (52, top), (46, girdle), (22, girdle)], "#8ff0ff"),
        ([(52, top), (76, top), (64, girdle), (46, girdle)], "#d8fbff"),
        ([(76, top), (88, top), (106, girdle), (82, girdle)], "#5ad2ee"),
        ([(76, top), (82, girdle), (64, girdle)], "#a6f2ff"),
        ([(52, top), (64, girdle), (46, girdle)], "#bff6ff"),
        ([(22, girdle), (46, girdle), (64, tip)], "#3fb8e0"),
        ([(46, girdle), (82, girdle), (64, tip)], "#7fe2f6"),
        ([(82, girdle), (106, girdle), (64, tip)], "#2a93c8"),
    ]
    for pts, color in facets:
        svg.path(poly(pts), color)
    svg.path(poly(crown[:2] + [crown[2], (64, tip), crown[3]]), "none", stroke="#1f6d9a", stroke_width=2,
             stroke_linejoin="round")
    for x, y, s in ((100, 26, 9), (24, 92, 6), (104, 88, 5)):
        svg.path(poly(star_points(x, y, s, s * 0.25, 4)), WHITE, opacity="0.9")
    _rim(svg)


# (package id, drawing, note) in the game's catalogue order; the first id is the game's own
# default package identifier (the build setting TOLVAREN_PACKAGE_ID).
PROMOS = [
    ("net.tolvaren.solitaire", tolvaren, "this game (two cards before mountains)"),
    ("net.tolvaren.tiles", mahjong, "tile-matching game (tile)"),
    ("net.tolvaren.sudoku", sudoku, "number puzzle (grid)"),
    ("net.tolvaren.spider", spider, "two-deck card game (spider on its web)"),
    ("net.tolvaren.gems", gem, "match-three game (gem)"),
]
