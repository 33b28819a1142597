"""Writes LAYOUT.md: the geometry of both face styles and the size of every other card
sprite, from the same numbers (layout.py) that the preview composes with."""

import os

import backs
import layout


def _row(cells):
    return "| " + " | ".join(cells) + " |"


def text():
    out = ["<!-- made by tools/cardart/make_cards.py from tools/cardart/layout.py -->",
           "# Card atlas layout", "",
           f"The card is {layout.CARD_W} x {layout.CARD_H} UI units with corners of radius {layout.CORNER}. "
           "Sizes are in UI units. A centre is where the sprite's centre sits relative to the card's "
           "centre, x to the right and y up. Every SVG's viewBox is its size in the file (\"drawn at\"); "
           "a sprite drawn smaller than that is scaled down, never up.", ""]
    for style, title in ((0, "Face style 0 (classic)"), (1, "Face style 1 (large index, names end in \"-s2\")")):
        out += [f"## {title}", "", _row(["Widget", "Sprite", "Size (w x h)", "Centre (x, y)", "Drawn at"]),
                _row(["---"] * 5)]
        for role, pattern, (w, h), (x, y) in layout.STYLES[style]["widgets"]:
            nw, nh = layout.native_size(style, role)
            out.append(_row([role, f"`{pattern}`", f"{w} x {h}", f"({x}, {y})", f"{nw} x {nh}"]))
        out.append("")
    out += ["`{colour}` is Red for Diamonds and Hearts and Black for Spades and Clubs; `{rank:02d}` is "
            "01 to 13; `{court}` is Jack (11), Queen (12) or King (13); `{suit}` is Diamonds, Hearts, "
            "Spades or Clubs. Widgets are listed bottom to top.", "",
            "## Other card sprites", "",
            _row(["Sprite", "Size (w x h)", "Centre (x, y)", "Notes"]), _row(["---"] * 4)]
    sw, sh = layout.SHADOW_SIZE
    hw, hh = layout.HINT_SIZE
    lw, lh = layout.LOCK_SIZE
    pw, ph = layout.STYLE_PREVIEW_SIZE
    scale = layout.PNG_SCALE
    first, last = min(backs.DESIGNS), max(backs.DESIGNS)
    rows = [
        (f"`Card-Back-BG-{first:02d}` ... `Card-Back-BG-{last:02d}` (no 12)", "92 x 128", "(0, 0)",
         f"{len(backs.DESIGNS)} backs; the ones a video unlocks (05-08, 14-17) are the pictures and richest patterns"),
        ("`Card-Shadow-Front`, `Card-Shadow-Back` (PNG)", f"{sw} x {sh}",
         f"({layout.SHADOW_CENTRE[0]}, {layout.SHADOW_CENTRE[1]})",
         f"behind the card; PNG of {sw * scale} x {sh * scale} pixels"),
        ("`Card-Hint-Frame` (PNG)", f"{hw} x {hh}", "(0, 0)", f"glow hugging the card's edge; {hw * scale} x {hh * scale} pixels"),
        ("`Card-Empty`, `Card-Foundation`, `Card-Stock-Empty`", "92 x 128", "(0, 0)", "faint outlines of empty piles"),
        ("`Card-Lock`, `Card-Lock2`", f"{lw} x {lh}", "(0, 0)", "over a card back in the chooser"),
        ("`Card-Style-01`, `Card-Style-02`", f"{pw} x {ph}", "-", "face-style samples for the face chooser"),
    ]
    out += [_row(list(r)) for r in rows]
    out += ["", "Regenerate with `python3 tools/cardart/make_cards.py`; check the composition with "
            "`python3 tools/cardart/preview_faces.py`.", ""]
    return "\n".join(out)


def save(folder):
    path = os.path.join(folder, "LAYOUT.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text())
    return path
