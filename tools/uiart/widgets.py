"""Bars, panels, buttons, switches, tabs, progress bars, frames, calendar cells and the "new" badge.

Stretchable pieces keep their corners within the outer 24 units, so the game may scale them as
nine-slice sprites; the bars are straight strips with only vertical gradients."""

from icons import rounded, WHITE

ACCENT = "#2f9e6e"       # primary actions, switches on, today's date
PANEL = "#f7f4ee"
INK_SOFT = "#b9b1a4"


def bar_top(svg):
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, svg.linear(0, 0, 0, h, [(0, "#000000", 0.62), (1, "#000000", 0.42)]))
    svg.rect(0, h - 2, w, 2, WHITE, opacity="0.12")


def bar_bottom(svg):
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, svg.linear(0, 0, 0, h, [(0, "#000000", 0.42), (1, "#000000", 0.66)]))
    svg.rect(0, 0, w, 2, WHITE, opacity="0.14")


def dialog_panel(svg):
    w, h = svg.width, svg.height
    svg.path(rounded(0, 2, w, h - 2, 24), "#000000", opacity="0.18")
    svg.path(rounded(0, 0, w, h - 3, 24), svg.linear(0, 0, 0, h, [(0, "#fdfbf7"), (1, "#ece6db")]))
    svg.path(rounded(1.5, 1.5, w - 3, h - 6, 22.5), "none", stroke=WHITE, stroke_width=3, opacity="0.9")


def list_fade(svg):
    # The panel's own colour where a list window ends, clear at the top: rows fade out under it.
    w, h = svg.width, svg.height
    svg.rect(0, 0, w, h, svg.linear(0, 0, 0, h, [(0, "#efeae1", 0), (0.7, "#efeae1", 0.92), (1, "#efeae1", 1)]))


def dialog_dim(svg):
    svg.rect(0, 0, svg.width, svg.height, "#000000")


def _button(svg, top, bottom, lip, rim):
    w, h = svg.width, svg.height
    svg.path(rounded(0, 4, w, h - 4, 22), lip)
    svg.path(rounded(0, 0, w, h - 6, 22), svg.linear(0, 0, 0, h - 6, [(0, top), (1, bottom)]))
    svg.path(rounded(3, 3, w - 6, (h - 6) * 0.45, 18), WHITE, opacity="0.16")
    svg.path(rounded(1, 1, w - 2, h - 8, 21), "none", stroke=rim, stroke_width=2, opacity="0.6")


def button_primary(svg):
    _button(svg, "#3fbf86", ACCENT, "#17603f", "#7fe0b2")


def button_secondary(svg):
    _button(svg, "#ffffff", "#e9e4da", "#b8ae9d", "#ffffff")


def toggle(on):
    def draw(svg):
        w, h = svg.width, svg.height
        r = h / 2
        track = svg.linear(0, 0, 0, h, [(0, "#2d8f63"), (1, "#3fbf86")] if on else [(0, "#a9a398"), (1, "#c9c3b8")])
        svg.path(rounded(0, 0, w, h, r), track)
        x = w - r if on else r
        svg.circle(x, r + 1.5, r - 5, "#000000", opacity="0.18")
        svg.circle(x, r, r - 5, "#ffffff")
        if on:
            svg.path(f"M{r - 6} {r}L{r} {r + 6}L{r + 9} {r - 6}", "none", stroke=WHITE,
                     stroke_width=4, stroke_linecap="round", stroke_linejoin="round", opacity="0.9")
    return draw


def checkbox(on):
    def draw(svg):
        s = svg.width
        if on:
            svg.path(rounded(2, 2, s - 4, s - 4, 10), svg.linear(0, 0, 0, s, [(0, "#3fbf86"), (1, ACCENT)]))
            svg.path("M13 25L21 33L36 16", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
                     stroke_linejoin="round")
        else:
            svg.path(rounded(2.5, 2.5, s - 5, s - 5, 10), "#ffffff", stroke=INK_SOFT, stroke_width=3)
    return draw


def tab(on):
    def draw(svg):
        w, h = svg.width, svg.height
        shape = (f"M0 {h}V18A18 18 0 0 1 18 0H{w - 18}A18 18 0 0 1 {w} 18V{h}Z")
        if on:
            svg.path(shape, svg.linear(0, 0, 0, h, [(0, "#ffffff"), (1, PANEL)]))
            svg.rect(18, h - 6, w - 36, 6, ACCENT)
        else:
            svg.path(shape, svg.linear(0, 0, 0, h, [(0, "#ddd6ca"), (1, "#cfc7b9")]))
    return draw


def progress_back(svg):
    w, h = svg.width, svg.height
    svg.path(rounded(0, 0, w, h, h / 2), "#000000", opacity="0.22")
    svg.path(rounded(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5), "none", stroke="#000000", stroke_width=1.5,
             opacity="0.15")


def progress_fill(svg):
    w, h = svg.width, svg.height
    svg.path(rounded(0, 0, w, h, h / 2), svg.linear(0, 0, 0, h, [(0, "#ffd86b"), (1, "#f0a92a")]))
    svg.path(rounded(4, 2.5, w - 8, h * 0.35, h * 0.17), WHITE, opacity="0.45")


def select_frame(svg):
    w, h = svg.width, svg.height
    svg.path(rounded(3, 3, w - 6, h - 6, 14), "none", stroke="#ffd86b", stroke_width=6, opacity="0.35")
    svg.path(rounded(5, 5, w - 10, h - 10, 12), "none", stroke="#ffd86b", stroke_width=4)
    svg.path(rounded(8, 8, w - 16, h - 16, 9), "none", stroke=WHITE, stroke_width=1.5, opacity="0.7")


def date_cell(kind):
    fills = {"plain": ("#ffffff", "#f1ede5", "#e0d9cc"),
             "today": ("#e6f7ee", "#d3efe0", ACCENT),
             "solved": ("#fff6da", "#fcebb8", "#e8c25a")}
    top, bottom, edge = fills[kind]

    def draw(svg):
        w, h = svg.width, svg.height
        svg.path(rounded(1.5, 1.5, w - 3, h - 3, 12), svg.linear(0, 0, 0, h, [(0, top), (1, bottom)]),
                 stroke=edge, stroke_width=3 if kind != "plain" else 1.5)
    return draw


def new_mark(svg):
    w, h = svg.width, svg.height
    svg.path(rounded(0, 0, w, h, h / 2), svg.linear(0, 0, 0, h, [(0, "#ff5a4e"), (1, "#d9302c")]))
    svg.path(rounded(3, 2, w - 6, h * 0.42, h * 0.2), WHITE, opacity="0.18")
    # N, E and W as strokes, centred in the 64 x 32 badge
    svg.path("M10 22V10L20 22V10M36 10H28V22H36M28 16H34M42 10L45 22L48.5 13L52 22L55 10", "none",
             stroke=WHITE, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
