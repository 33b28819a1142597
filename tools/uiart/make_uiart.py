#!/usr/bin/env python3
"""Writes the interface sprites of the "ui" atlas: icons, bars, dialog pieces, switches, awards,
particle sparks and soft glow; then lists them in SPRITES.md. Also writes the icons of the
more-games list into the assets' "Ads" folder, one per package id.
Every shape is placed by hand, so the output has no randomness and needs no seed."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "backdrops"))

import awards  # noqa: E402
import glows  # noqa: E402
import icons  # noqa: E402
import promo  # noqa: E402
import svgdoc  # noqa: E402
import widgets  # noqa: E402

TOOL = "tools/uiart/make_uiart.py"
DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "atlas", "ui")
DEFAULT_ADS_OUT = os.path.join(HERE, "..", "..", "assets", "Ads")

# Suit order is the game's: Diamonds, Hearts, Spades, Clubs. Red suits glow warm; black suits,
# which would vanish as dark sparks on a dark table, glow in cool silver and violet.
SPARKS = [("Particle-Diamonds", "#ff7a3d"), ("Particle-Hearts", "#ff3f6a"),
          ("Particle-Spades", "#8fb4ff"), ("Particle-Clubs", "#b89cff")]

SVG_SPRITES = (
    [(name, icons.SIZE, icons.SIZE, draw, note) for name, draw, note in icons.ICONS]
    + [
        ("Bar-Top", 720, 80, widgets.bar_top, "top bar strip; stretch to the screen width"),
        ("Bar-Bottom", 720, 120, widgets.bar_bottom, "bottom bar strip; stretch to the screen width"),
        ("Dialog-Panel", 600, 400, widgets.dialog_panel, "light dialog panel; corners within the outer 24 units"),
        ("Dialog-Dim", 16, 16, widgets.dialog_dim, "black square behind dialogs; the game sets its alpha"),
        ("List-Fade", 240, 48, widgets.list_fade, "panel-coloured fade over a list's far end: more below"),
        ("Button-Primary", 240, 80, widgets.button_primary, "the one clear action of a dialog"),
        ("Button-Secondary", 240, 80, widgets.button_secondary, "other dialog buttons"),
        ("Toggle-On", 96, 48, widgets.toggle(True), "switch, on"),
        ("Toggle-Off", 96, 48, widgets.toggle(False), "switch, off"),
        ("Checkbox-On", 48, 48, widgets.checkbox(True), "check box, ticked"),
        ("Checkbox-Off", 48, 48, widgets.checkbox(False), "check box, empty"),
        ("Tab-On", 200, 64, widgets.tab(True), "selected tab"),
        ("Tab-Off", 200, 64, widgets.tab(False), "other tab"),
        ("Progress-Back", 400, 24, widgets.progress_back, "progress bar track"),
        ("Progress-Fill", 400, 24, widgets.progress_fill, "progress bar fill; scale its width"),
        ("Select-Frame", 120, 170, widgets.select_frame, "frame around the chosen theme"),
        ("Date-Cell", 72, 64, widgets.date_cell("plain"), "calendar date"),
        ("Date-Cell-Today", 72, 64, widgets.date_cell("today"), "calendar date: the selected one"),
        ("Date-Cell-Solved", 72, 64, widgets.date_cell("solved"), "calendar date: solved"),
        ("New-Mark", 64, 32, widgets.new_mark, "red \"new\" badge"),
    ]
    + [(name, w, h, draw, note) for name, w, h, draw, note in awards.AWARDS]
)

PNG_SPRITES = ([(name, 64, 64, glows.spark(color), f"foundation burst spark ({name.split('-')[1].lower()})")
                for name, color in SPARKS]
               + [("Glow-Soft", 128, 128, glows.soft, "white soft glow; tint and scale it")])


def sprites_md(rows):
    lines = [f"<!-- made by {TOOL} -->", "# The \"ui\" atlas", "",
             "Sizes in UI units (PNG: pixels; the game scales them to the size it needs).", "",
             "| Sprite | File | Size | Use |", "|---|---|---|---|"]
    lines += [f"| {name} | {file} | {w} x {h} | {note} |" for name, file, w, h, note in rows]
    return "\n".join(lines) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder to write into (default: assets/atlas/ui)")
    parser.add_argument("--ads-out", default=DEFAULT_ADS_OUT, help="folder of the more-games icons (default: assets/Ads)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    rows = []
    for name, w, h, draw, note in SVG_SPRITES:
        svg = svgdoc.Svg(w, h, TOOL)
        draw(svg)
        svgdoc.write(os.path.join(args.out, name + ".svg"), svg)
        rows.append((name, name + ".svg", w, h, note))
    for name, w, h, pixel, note in PNG_SPRITES:
        glows.write_png(os.path.join(args.out, name + ".png"), w, h, pixel, TOOL)
        rows.append((name, name + ".png", w, h, note))
    with open(os.path.join(args.out, "SPRITES.md"), "w", encoding="utf-8") as f:
        f.write(sprites_md(rows))
    for name, file, w, h, _ in rows:
        print(f"wrote {file:24s} {w} x {h}")
    os.makedirs(args.ads_out, exist_ok=True)
    for package, draw, _ in promo.PROMOS:
        svg = svgdoc.Svg(128, 128, TOOL)
        draw(svg)
        svgdoc.write(os.path.join(args.ads_out, package + ".svg"), svg)
        print(f"wrote {package + '.svg':24s} 128 x 128")
    print(f"make_uiart: {len(rows)} sprites and SPRITES.md in {os.path.relpath(args.out)}, "
          f"{len(promo.PROMOS)} icons in {os.path.relpath(args.ads_out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
