"""The game's own icon, 128 x 128 units: two fanned cards, an ace of spades in front, on a
rounded green table tile. The desktop entry and the installed icon theme use it."""

from icons import rounded, spade, WHITE

SIZE = 128


def _card(svg, angle, face):
    with svg.group(transform=f"rotate({angle} 64 108)"):
        svg.path(rounded(36, 24, 56, 80, 8), "#000000", opacity="0.25", transform="translate(2 3)")
        if face:
            svg.path(rounded(36, 24, 56, 80, 8), "#fffdf7", stroke="#c9c1ae", stroke_width=1.5)
            svg.path(spade(64, 62, 15), "#1b1f2a")
            svg.path(spade(45, 41, 4), "#1b1f2a")
        else:
            svg.path(rounded(36, 24, 56, 80, 8), "#fffdf7", stroke="#c9c1ae", stroke_width=1.5)
            svg.path(rounded(41, 29, 46, 70, 5), svg.linear(0, 29, 0, 99, [(0, "#d8453f"), (1, "#8a1d27")]))
            svg.path(rounded(45, 33, 38, 62, 3), "none", stroke=WHITE, stroke_width=1.5, opacity="0.5")


def draw(svg):
    svg.path(rounded(0, 0, SIZE, SIZE, 28), svg.linear(0, 0, 0, SIZE, [(0, "#2f9a5e"), (1, "#145a37")]))
    svg.path(rounded(0, 0, SIZE, 64, 28), WHITE, opacity="0.08")
    _card(svg, -14, False)
    _card(svg, 8, True)
    svg.path(rounded(1.5, 1.5, 125, 125, 26.5), "none", stroke=WHITE, stroke_width=3, opacity="0.18")
