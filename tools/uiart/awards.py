"""Crowns of solved dates, medals of a month and rating stars."""

from icons import poly, star_points, WHITE

GOLD = ("#fff0a8", "#f6c23e", "#c98a12")          # light, body, edge
PLATINUM = ("#ffffff", "#cfdcf0", "#7f93b8")
EMPTY = ("#e2ddd3", "#cfc8bb", "#aaa292")
BRONZE = ("#f6c9a0", "#cd7f45", "#8c4f22")
SILVER = ("#ffffff", "#c7ccd6", "#7d8594")

CROWN = [(8, 48), (5, 19), (20, 31), (32, 10), (44, 31), (59, 19), (56, 48)]


def _crown(metal, gems):
    light, body, edge = metal

    def draw(svg):
        fill = svg.linear(0, 10, 0, 56, [(0, light), (0.55, body), (1, edge)])
        svg.path(poly(CROWN), fill, stroke=edge, stroke_width=2.5, stroke_linejoin="round")
        svg.path("M8 46H56V54A3 3 0 0 1 53 57H11A3 3 0 0 1 8 54Z", fill, stroke=edge, stroke_width=2.5,
                 stroke_linejoin="round")
        if gems:
            for (x, y), color in zip(((5, 19), (32, 10), (59, 19)), gems):
                svg.circle(x, y, 4.5, color, stroke=edge, stroke_width=1.5)
            for x, color in ((20, gems[0]), (32, gems[1]), (44, gems[2])):
                svg.circle(x, 51.5, 3, color)
            svg.path("M14 42L12 25L21 35Z", WHITE, opacity="0.4")
    return draw


def _medal(metal, ribbon, stars):
    light, body, edge = metal

    def draw(svg):
        a, b = ribbon
        svg.path("M14 2H28L38 34H24Z", a)
        svg.path("M50 2H36L26 34H40Z", b)
        svg.path("M14 2H28L29 5H15Z", "#000000", opacity="0.15")
        svg.circle(32, 53, 24, svg.linear(0, 29, 0, 77, [(0, light), (0.5, body), (1, edge)]),
                   stroke=edge, stroke_width=2.5)
        svg.circle(32, 53, 17.5, "none", stroke=light, stroke_width=2, opacity="0.8")
        size = {1: 10, 2: 7.5, 3: 6.5}[stars]
        spacing = size * 1.9
        for i in range(stars):
            x = 32 + (i - (stars - 1) / 2) * spacing
            y = 54 - (4 if stars == 3 and i == 1 else 0)
            svg.path(poly(star_points(x, y, size, size * 0.45)), edge, opacity="0.85")
        svg.path("M17 46A16 16 0 0 1 30 36", "none", stroke=WHITE, stroke_width=3, stroke_linecap="round",
                 opacity="0.55")
    return draw


def _star(filled):
    def draw(svg):
        pts = star_points(24, 26, 22, 10)
        if filled:
            svg.path(poly(pts), svg.linear(0, 4, 0, 46, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
                     stroke=GOLD[2], stroke_width=2, stroke_linejoin="round")
            svg.path("M24 12L27.5 21.5L20.5 21.5Z", WHITE, opacity="0.45")
        else:
            svg.path(poly(pts), EMPTY[1], stroke=EMPTY[2], stroke_width=2, stroke_linejoin="round")
    return draw


AWARDS = [
    ("Crown", 64, 64, _crown(GOLD, ("#e8413c", "#2f7de1", "#2fb36d")), "crown of a solved date"),
    ("Crown-Platinum", 64, 64, _crown(PLATINUM, ("#8e5bf0", "#35b6e8", "#8e5bf0")), "best date of the month"),
    ("Crown-Empty", 64, 64, _crown(EMPTY, None), "a date not solved yet"),
    ("Medal-Bronze", 64, 80, _medal(BRONZE, ("#3f7fd9", "#2c5fae"), 1), "10 solved dates of a month"),
    ("Medal-Silver", 64, 80, _medal(SILVER, ("#d9473f", "#ae2f2c"), 2), "20 solved dates of a month"),
    ("Medal-Gold", 64, 80, _medal(GOLD, ("#7a4fd0", "#5a36a8"), 3), "every date of a month solved"),
    ("Star", 48, 48, _star(True), "rating star, given"),
    ("Star-Empty", 48, 48, _star(False), "rating star, not given"),
]
