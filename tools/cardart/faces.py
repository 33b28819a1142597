"""Face bases, rank glyphs and suit pips of both face styles, with the four-colour pips and
glyphs of diamonds and clubs."""

import glyphs
import layout
import suits
from svg import Svg, rounded_rect_path

RANK_WEIGHT = {0: 11, 1: 12}  # stroke weight of the index, in em units
FACE_FILL = {0: ("#fffefb", "#f7f3ea"), 1: ("#ffffff", "#f4f5f2")}
FACE_EDGE = {0: "#bdb6a6", 1: "#b4b8b2"}


def front(style):
    svg = Svg(layout.CARD_W, layout.CARD_H)
    top, bottom = FACE_FILL[style]
    paper = svg.linear([(0, top), (1, bottom)])
    svg.path(rounded_rect_path(0.5, 0.5, layout.CARD_W - 1, layout.CARD_H - 1, layout.CORNER - 0.5),
             fill=paper, stroke=FACE_EDGE[style], stroke_width=1)
    svg.path(rounded_rect_path(1.5, 1.5, layout.CARD_W - 3, layout.CARD_H - 3, layout.CORNER - 1.5),
             fill="none", stroke="#ffffff", stroke_width=1, opacity=0.8)
    return svg


# Ink of the rank glyphs by the colour word in their names; Blue and Green are the diamonds
# and clubs of the four-colour faces.
INK = {"Red": suits.RED, "Black": suits.BLACK, "Blue": suits.BLUE, "Green": suits.GREEN}


def rank(style, colour, value):
    w, h = layout.native_size(style, "rank glyph")
    svg = Svg(w, h)
    glyphs.draw(svg, glyphs.rank_text(value), (0, 0, w, h), INK[colour], RANK_WEIGHT[style])
    return svg


def pip(style, suit, four=False):
    w, h = layout.native_size(style, "small pip")
    svg = Svg(w, h)
    svg.group(transform=f"scale({w / 100:.4f} {h / 100:.4f})")
    suits.draw(svg, suit, four=four)
    svg.end()
    return svg


def all_sprites():
    """(sprite name, Svg) for every face base, rank glyph and pip of both styles."""
    out = []
    for style in (0, 1):
        sfx = layout.STYLES[style]["suffix"]
        out.append(("Card-Front" + sfx, front(style)))
        for colour in INK:
            for value in range(1, 14):
                out.append((f"Card-{colour}-Num-{value:02d}{sfx}", rank(style, colour, value)))
        for suit in layout.SUITS:
            out.append((f"Card-Color-{suit}{sfx}", pip(style, suit)))
        for suit in layout.FOUR_COLOUR_SUITS:
            out.append((f"Card-Color-{suit}{layout.FOUR_COLOUR}{sfx}", pip(style, suit, four=True)))
    return out
