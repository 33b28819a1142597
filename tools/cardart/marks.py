"""Pile outlines, lock marks and the face-style samples of the options screen."""

import math

import glyphs
import layout
import suits
from compose import Composer
from svg import Svg, dark, light, rounded_rect_path

W, H = layout.CARD_W, layout.CARD_H


def outline(svg):
    svg.path(rounded_rect_path(1, 1, W - 2, H - 2, layout.CORNER - 1), fill="#ffffff", fill_opacity=0.1,
             stroke="#ffffff", stroke_opacity=0.55, stroke_width=1.5)


def empty():
    svg = Svg(W, H)
    outline(svg)
    return svg


def foundation():
    svg = Svg(W, H)
    outline(svg)
    svg.group(opacity=0.4)
    glyphs.draw(svg, "A", (W / 2 - 20, H / 2 - 24, 40, 48), "#ffffff", 9)
    svg.end()
    return svg


def stock_empty():
    svg = Svg(W, H)
    outline(svg)
    cx, cy, r = W / 2, H / 2, 16
    start, stop = math.radians(-50), math.radians(-115)
    x0, y0 = cx + r * math.cos(start), cy + r * math.sin(start)
    x1, y1 = cx + r * math.cos(stop), cy + r * math.sin(stop)
    tangent = (-math.sin(stop), math.cos(stop))  # the way round the arc runs at its end
    normal = (math.cos(stop), math.sin(stop))
    svg.group(opacity=0.5)
    svg.path(f"M{x0:.2f} {y0:.2f}A{r} {r} 0 1 1 {x1:.2f} {y1:.2f}", fill="none", stroke="#ffffff",
             stroke_width=5)
    # the head starts where the butt end of the stroke stops, so the two never overlap
    svg.polygon([(x1 + tangent[0] * 8, y1 + tangent[1] * 8), (x1 + normal[0] * 7, y1 + normal[1] * 7),
                 (x1 - normal[0] * 7, y1 - normal[1] * 7)], fill="#ffffff")
    svg.end()
    return svg


def lock(badge):
    """A padlock with a round badge: "play" (unlocked by watching a video) or "heart"."""
    w, h = layout.LOCK_SIZE
    svg = Svg(w, h)
    svg.ellipse(w / 2, h - 3, 15, 2.6, fill="#000000", opacity=0.25)
    steel = svg.linear([(0, "#f4f6f8"), (0.5, "#b9c1cb"), (1, "#7c8692")], x1=0, y1=0, x2=1, y2=0)
    svg.path("M11 22V15C11 8.9 15 5 20 5C25 5 29 8.9 29 15V22", fill="none", stroke="#4b525c", stroke_width=6.4)
    svg.path("M11 22V15C11 8.9 15 5 20 5C25 5 29 8.9 29 15V22", fill="none", stroke=steel, stroke_width=4)
    body = svg.linear([(0, "#ffe08a"), (0.55, "#f5b92e"), (1, "#c98712")])
    svg.path(rounded_rect_path(5, 19, 30, 24, 5), fill=body, stroke="#8a5a0c", stroke_width=1.2)
    svg.path("M8 22.5H32", stroke="#fff4c8", stroke_width=1, stroke_linecap="round", opacity=0.8)
    svg.circle(20, 31, 8, fill="#ffffff", stroke="#8a5a0c", stroke_width=1)
    if badge == "play":
        svg.polygon([(17.6, 26.8), (17.6, 35.2), (24.6, 31)], fill="#e5383b", stroke="#e5383b", stroke_width=1.2,
                    stroke_linejoin="round")
    else:
        svg.group(transform="translate(14.5 25.8) scale(0.11)")
        suits.draw(svg, "Hearts", fill="#e5383b")
        svg.end()
    return svg


def style_sample(atlas, style):
    """A small fan of three faces of one style, for the face chooser."""
    w, h = layout.STYLE_PREVIEW_SIZE
    svg = Svg(w, h)
    composer = Composer(atlas)
    scale = 0.74
    pivot_x, pivot_y = w / 2, h + 50
    for angle, (suit, rank) in zip((-15, 0, 15), (("Diamonds", 7), ("Spades", 1), ("Hearts", 13))):
        base = (f"rotate({angle} {pivot_x} {pivot_y}) translate({w / 2 - W * scale / 2:.2f} 18) "
                f"scale({scale})")
        svg.group(transform=base)
        svg.path(rounded_rect_path(1.5, 2.5, W, H, layout.CORNER), fill="#000000", opacity=0.22)
        svg.end()
        composer.card(svg, style, suit, rank, base)
    return svg


def all_sprites(atlas):
    return [("Card-Empty", empty()), ("Card-Foundation", foundation()), ("Card-Stock-Empty", stock_empty()),
            ("Card-Lock", lock("play")), ("Card-Lock2", lock("heart")),
            ("Card-Style-01", style_sample(atlas, 0)), ("Card-Style-02", style_sample(atlas, 1))]
