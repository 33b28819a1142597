"""Rank letters and digits drawn as stroked paths on an 80-unit-high em, so that every index
on every card shares one stroke weight. Each glyph is (advance width, list of path data)."""

EM = 80

GLYPHS = {
    "A": (50, ["M5 75L21.5 5H28.5L45 75", "M12 52H38"]),
    "J": (42, ["M14 5H36V53C36 67 29 75 19 75C12 75 7 71 5 65"]),
    "Q": (52, ["M26 5C13 5 6 19 6 40C6 61 13 75 26 75C39 75 46 61 46 40C46 19 39 5 26 5Z",
               "M30 57L46 78"]),
    "K": (48, ["M8 5V75", "M42 5L9 47", "M21 33L44 75"]),
    "1": (34, ["M7 18L22 5V75"]),
    "2": (46, ["M6 22C6 11 14 5 23 5C33 5 40 12 40 22C40 36 28 46 7 75H42"]),
    "3": (46, ["M6 14C10 8 16 5 23 5C32 5 39 11 39 20C39 30 32 36 20 36",
               "M20 36C33 36 41 43 41 54C41 67 33 75 22 75C15 75 9 72 5 66"]),
    "4": (48, ["M33 76V5H31L5 54V56H45"]),
    "5": (46, ["M39 5H12L9 37C13 33 18 31 23 31C34 31 41 39 41 52C41 66 33 75 22 75C15 75 9 72 5 66"]),
    "6": (46, ["M37 9C33 6 29 5 25 5C13 5 7 19 7 42C7 64 14 75 24 75C34 75 41 66 41 55"
               "C41 44 34 36 24 36C16 36 10 41 7 49"]),
    "7": (46, ["M5 5H41V7L17 75"]),
    "8": (46, ["M23 5C14 5 8 11 8 20C8 29 14 35 23 35C32 35 38 29 38 20C38 11 32 5 23 5Z",
               "M23 35C12 35 6 43 6 54C6 66 13 75 23 75C33 75 40 66 40 54C40 43 34 35 23 35Z"]),
    "9": (46, ["M9 71C13 74 17 75 21 75C33 75 39 61 39 38C39 16 32 5 22 5C12 5 5 14 5 25"
               "C5 36 12 44 22 44C30 44 36 39 39 31"]),
    "0": (44, ["M22 5C11 5 5 19 5 40C5 61 11 75 22 75C33 75 39 61 39 40C39 19 33 5 22 5Z"]),
}

# "10" is two glyphs where every other rank has one: a narrow one, and a zero as wide as the
# box leaves room for at the height of the other ranks, so that it is as tall and as bold.
TEN_ONE = (20, ["M2 16L15 5V75"])
TEN_GAP = 6


def ten(room):
    """The glyphs of "10" for a box room em units wide; the zero is never wider than a
    single zero."""
    advance = max(30.0, min(GLYPHS["0"][0], room - TEN_ONE[0] - TEN_GAP))
    right = advance - 5
    mid = advance / 2
    bend = (mid - 5) * 0.65  # how far the curve's handles reach in from the sides, as in "0"
    bowl = (f"M{mid:.2f} 5C{mid - bend:.2f} 5 5 19 5 40C5 61 {mid - bend:.2f} 75 {mid:.2f} 75"
            f"C{mid + bend:.2f} 75 {right:.2f} 61 {right:.2f} 40C{right:.2f} 19 {mid + bend:.2f} 5 {mid:.2f} 5Z")
    return [TEN_ONE, (advance, [bowl])]


RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}


def rank_text(rank):
    return RANK_TEXT.get(rank, str(rank))


def layout(text, room, gap=2):
    """The glyphs of text placed side by side: ([(x offset, paths)], total width); room is
    the box's width in em units."""
    placed, x = [], 0
    glyphs = ten(room) if text == "10" else [GLYPHS[ch] for ch in text]
    gap = TEN_GAP if text == "10" else gap
    for i, (advance, paths) in enumerate(glyphs):
        placed.append((x, paths))
        x += advance + (gap if i + 1 < len(glyphs) else 0)
    return placed, x


def draw(svg, text, box, colour, weight):
    """Draws text centred in box (x, y, w, h) of svg, as large as fits, with the stroke weight
    given in em units."""
    bx, by, bw, bh = box
    placed, width = layout(text, bw * (EM + weight) / bh - weight)
    scale = min(bh / (EM + weight), bw / (width + weight))
    ox = bx + (bw - width * scale) / 2
    oy = by + (bh - EM * scale) / 2
    svg.group(transform=f"translate({ox:.3f} {oy:.3f}) scale({scale:.4f})", fill="none", stroke=colour,
              stroke_width=weight, stroke_linejoin="round", stroke_linecap="butt")
    for x, paths in placed:
        if x:
            svg.group(transform=f"translate({x} 0)")
        for d in paths:
            svg.path(d)
        if x:
            svg.end()
    svg.end()
