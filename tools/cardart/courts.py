"""Court pictures: a stylised jack, queen and king for each suit, in the suit's colours.
Drawn in a 120 x 176 frame; the classic face shows the whole frame, the large-index face a
head-and-shoulders crop of the same figure."""

import layout
import suits
from svg import Svg, dark, light, mix, rounded_rect_path

FRAME_W, FRAME_H = 120, 176
CROP_TOP, CROP_SIZE = 10, 120  # head-and-shoulders square of the large-index face

PALETTES = {
    #            robe       trim       accent     panel      hair of queen and jack
    "Diamonds": ("#c8202f", "#f2b632", "#2d5fa8", "#fbefe4", ("#d9a441", "#a0522d")),
    "Hearts":   ("#a8183f", "#f0c24e", "#6e3fa3", "#fcecef", ("#7a2e17", "#c77a2e")),
    "Spades":   ("#28323f", "#c9d1dc", "#c8202f", "#edf0f4", ("#2b2320", "#4a3426")),
    "Clubs":    ("#1f4632", "#e0b040", "#1e2329", "#eef3ec", ("#5a3a22", "#8c6239")),
}
# diamonds and clubs of the four-colour faces, robed in their suit's colour
FOUR_COLOUR_PALETTES = {
    "Diamonds": (suits.BLUE, "#f2b632", "#c8202f", "#e8f0fb", ("#d9a441", "#a0522d")),
    "Clubs":    ("#1d8a52", "#e0b040", "#1e2329", "#e9f5ee", ("#5a3a22", "#8c6239")),
}
SKIN, SKIN_SHADE = "#f7d8bd", "#e6b592"
GOLD, GOLD_DARK = "#f2c14e", "#b07d18"
INK = "#2a2226"
OUTLINE = 1.6  # stroke weight of the figure's contour, in frame units


class Figure:
    def __init__(self, svg, suit, kind, cropped, four=False):
        # the crop ends the figure at its own bottom edge: nothing may rely on the sprite's
        # edge to cut it, since a composed picture has no such edge
        self.svg, self.suit, self.kind, self.full, self.four = svg, suit, kind, not cropped, four
        self.bottom = CROP_TOP + CROP_SIZE if cropped else FRAME_H
        palettes = FOUR_COLOUR_PALETTES if four and suit in FOUR_COLOUR_PALETTES else PALETTES
        self.robe, self.trim, self.accent, self.panel, hair = palettes[suit]
        king_hair = {"Diamonds": "#9a6a45", "Hearts": "#ece7de", "Spades": "#b3aea5", "Clubs": "#d9a066"}[suit]
        self.hair = {"King": king_hair, "Queen": hair[0], "Jack": hair[1]}[kind]
        self.line = dict(stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round")

    def suit_mark(self, cx, cy, size, fill=None):
        s = size / 100
        self.svg.group(transform=f"translate({cx - size / 2:.2f} {cy - size / 2:.2f}) scale({s:.4f})")
        suits.draw(self.svg, self.suit, fill=fill, four=self.four)
        self.svg.end()

    # --- the figure, back to front ---

    def panel_fill(self, x, y, w, h, r):
        svg = self.svg
        svg.path(rounded_rect_path(x, y, w, h, r),
                 fill=svg.linear([(0, light(self.panel, 0.5)), (1, mix(self.panel, self.robe, 0.12))]))
        svg.ellipse(60, 70, 52, 60, fill=svg.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))

    def back_hair(self):
        svg = self.svg
        if self.kind == "Queen":
            end = ("22 132C40 138 80 138 98 132" if self.full else f"24 {self.bottom}H96")
            svg.path(f"M34 66C30 90 28 112 {end}C92 112 90 90 86 66C84 46 36 46 34 66Z", fill=self.hair, **self.line)
        elif self.kind == "King":
            svg.path("M38 70C34 88 36 102 42 112H78C84 102 86 88 82 70Z", fill=dark(self.hair, 0.12), **self.line)

    def robe_body(self):
        svg = self.svg
        cloth = svg.linear([(0, light(self.robe, 0.18)), (1, dark(self.robe, 0.25))])
        if self.full:
            svg.path("M12 176C13 146 22 124 44 114L60 110L76 114C98 124 107 146 108 176Z", fill=cloth, **self.line)
            svg.path("M30 176C31 156 35 140 42 130M90 176C89 156 85 140 78 130", fill="none",
                     stroke=dark(self.robe, 0.4), stroke_width=1.2, opacity=0.7)
        else:
            b = self.bottom
            svg.path(f"M18 {b}C19 126 26 119 44 114L60 110L76 114C94 119 101 126 102 {b}Z", fill=cloth, **self.line)
        # front panel of the garment with the suit on the chest
        under = light(self.trim, 0.55) if self.kind != "Jack" else light(self.accent, 0.25)
        side = 4 * (self.bottom - 114) / 62
        svg.path(f"M46 114L60 110L74 114L{74 - side:.2f} {self.bottom}H{46 + side:.2f}Z", fill=under, **self.line)
        if self.full:
            svg.path("M56 138H64V176H56Z", fill=self.trim, stroke=dark(self.trim, 0.35), stroke_width=0.8)
            for y in (146, 157, 168):
                svg.circle(60, y, 2.2, fill=light(self.trim, 0.6), stroke=dark(self.trim, 0.4), stroke_width=0.8)

    def robe_motifs(self):
        if not self.full:
            return
        left = (42, 44) if self.kind == "Queen" else (34, 40)
        for x, y in ((left[0], 156), (left[1], 170), (80, 170), (86, 156)):
            self.svg.group(opacity=0.6)
            self.suit_mark(x, y, 7, fill=self.trim)
            self.svg.end()

    def chest_mark(self):
        if self.full:
            self.suit_mark(60, 130, 13)

    def collar(self):
        svg = self.svg
        if self.kind == "King":
            # ermine collar across the shoulders
            svg.path("M26 128C34 114 46 108 60 108C74 108 86 114 94 128C84 122 72 120 60 120"
                     "C48 120 36 122 26 128Z", fill="#fbfaf6", **self.line)
            for x, y in ((40, 117), (52, 113), (68, 113), (80, 117)):
                svg.path(f"M{x} {y - 2.5}L{x + 1.6} {y + 1.5}L{x} {y + 3}L{x - 1.6} {y + 1.5}Z", fill=INK)
        elif self.kind == "Queen":
            svg.path("M44 112C50 122 70 122 76 112", fill="none", stroke=GOLD_DARK, stroke_width=1.2)
            for i in range(7):
                t = i / 6
                x = 46 + 28 * t
                y = 113 + 8 * (1 - (2 * t - 1) ** 2)
                svg.circle(x, y, 1.9, fill="#fffdf6", stroke="#b9b1a2", stroke_width=0.6)
        else:
            svg.path("M42 114L60 124L78 114L74 108H46Z", fill=self.trim, **self.line)
            svg.path("M60 124V114", stroke=dark(self.trim, 0.4), stroke_width=1)

    def neck_and_face(self):
        svg = self.svg
        svg.path("M52 92H68V112C64 116 56 116 52 112Z", fill=SKIN_SHADE, **self.line)
        if self.kind != "Queen":
            svg.ellipse(41.5, 77, 4, 6, fill=SKIN, **self.line)
            svg.ellipse(78.5, 77, 4, 6, fill=SKIN, **self.line)
        skin = svg.radial([(0, light(SKIN, 0.3)), (1, SKIN)], cx=0.45, cy=0.4, r=0.65)
        svg.path("M60 52C72 52 79 62 79 76C79 91 70 100 60 100C50 100 41 91 41 76C41 62 48 52 60 52Z",
                 fill=skin, **self.line)

    def features(self):
        svg = self.svg
        for x in (52.5, 67.5):
            svg.ellipse(x, 75, 2.3, 2.8, fill=INK)
            svg.circle(x + 0.8, 74, 0.8, fill="#ffffff")
        brow = dict(fill="none", stroke=dark(self.hair, 0.45),
                    stroke_width=1.4, stroke_linecap="round")
        svg.path("M48 69C50 67 54 67 56 68", **brow)
        svg.path("M64 68C66 67 70 67 72 69", **brow)
        svg.path("M60 76C59 81 58 84 61 85", fill="none", stroke=SKIN_SHADE, stroke_width=1.3, stroke_linecap="round")
        svg.circle(49, 84, 3.5, fill="#f08a8a", opacity=0.35)
        svg.circle(71, 84, 3.5, fill="#f08a8a", opacity=0.35)
        if self.kind == "Queen":
            svg.path("M55 90C58 92 62 92 65 90C62 94 58 94 55 90Z", fill="#c8374a", stroke="#a02638", stroke_width=0.6)
        elif self.kind == "Jack":
            svg.path("M55 90C58 92.5 62 92.5 65 90", fill="none", stroke="#a0403c", stroke_width=1.4, stroke_linecap="round")

    def front_hair(self):
        svg = self.svg
        hair = dict(fill=self.hair, **self.line)
        if self.kind == "King":
            # beard and moustache
            svg.path("M42 80C42 96 50 108 60 110C70 108 78 96 78 80C74 88 70 92 66 93C62 90 58 90 54 93"
                     "C50 92 46 88 42 80Z", **hair)
            svg.path("M51 89C55 85 58 86 60 88C62 86 65 85 69 89C66 91 62 90 60 89C58 90 54 91 51 89Z",
                     fill=dark(self.hair, 0.2), stroke=INK, stroke_width=0.8)
            svg.path("M57 96C59 97 61 97 63 96", fill="none", stroke="#a0403c", stroke_width=1.2, stroke_linecap="round")
            svg.path("M41 70C40 62 44 56 50 56H70C76 56 80 62 79 70C76 64 72 62 68 62H52C48 62 44 64 41 70Z", **hair)
        elif self.kind == "Queen":
            svg.path("M40 78C38 60 47 50 60 50C73 50 82 60 80 78C78 70 74 62 66 60C62 64 56 66 48 66"
                     "C44 68 42 72 40 78Z", **hair)
        else:
            svg.path("M40 82C37 62 46 52 60 52C74 52 83 62 80 82C78 76 77 70 74 66C68 68 56 68 50 64"
                     "C46 68 43 74 40 82Z", **hair)

    def headwear(self):
        svg = self.svg
        metal = svg.linear([(0, light(GOLD, 0.35)), (1, GOLD_DARK)])
        gold = dict(fill=metal, **self.line)
        if self.kind == "King":
            svg.path("M42 54C42 38 50 32 60 32C70 32 78 38 78 54Z", fill=self.robe, **self.line)
            svg.path("M40 58L36 26L48 40L54 20L60 34L66 20L72 40L84 26L80 58Z", **gold)
            svg.path("M40 52H80V60H40Z", **gold)
            for x, c in ((48, self.accent), (60, "#c8202f" if self.suit in ("Spades", "Clubs") else "#2e9e6a"),
                         (72, self.accent)):
                svg.circle(x, 56, 2.6, fill=c, stroke=INK, stroke_width=0.8)
            for x, y in ((36, 26), (54, 20), (66, 20), (84, 26)):
                svg.circle(x, y, 2.6, fill="#fffdf6", stroke=INK, stroke_width=0.8)
        elif self.kind == "Queen":
            svg.path("M44 54L44 40L52 47L60 32L68 47L76 40L76 54Z", **gold)
            svg.path("M43 51H77V57H43Z", **gold)
            svg.circle(60, 32, 2.6, fill="#fffdf6", stroke=INK, stroke_width=0.8)
            svg.circle(44, 40, 2, fill="#fffdf6", stroke=INK, stroke_width=0.8)
            svg.circle(76, 40, 2, fill="#fffdf6", stroke=INK, stroke_width=0.8)
            svg.circle(60, 54, 2.4, fill=self.accent, stroke=INK, stroke_width=0.8)
        else:
            # a plumed cap
            svg.path("M76 44C86 30 98 22 106 22C98 30 92 38 84 50Z", fill=light(self.trim, 0.3), **self.line)
            svg.path("M80 47C88 38 96 32 102 30", fill="none", stroke=dark(self.trim, 0.4), stroke_width=1)
            cap = svg.linear([(0, light(self.accent, 0.2)), (1, dark(self.accent, 0.25))])
            svg.path("M36 62C32 46 44 34 62 34C80 34 90 44 86 60C76 56 48 56 36 62Z", fill=cap, **self.line)
            svg.path("M37 60C48 54 76 54 86 58L86 64C74 60 48 60 37 66Z", fill=self.trim, **self.line)

    def attribute(self):
        svg = self.svg
        hand = dict(fill=SKIN, **self.line)
        if self.kind == "King" and self.suit in ("Spades", "Clubs"):
            # an upright sword, blade above the hand
            steel = svg.linear([(0, "#f6f8fa"), (0.5, "#c3cad3"), (1, "#8a949f")], x2=1, y2=0)
            guard = min(self.bottom, 128)
            svg.path(f"M96 24L100 34V{guard}H92V34Z", fill=steel, **self.line)
            svg.path(f"M96 34V{guard - 4}", stroke="#8a949f", stroke_width=0.8)
            if self.full:
                svg.rect(84, 128, 24, 5, rx=2, fill=GOLD, **self.line)
                svg.rect(93.5, 133, 5, 18, fill="#6b3f1f", **self.line)
                svg.circle(96, 154, 4, fill=GOLD, **self.line)
                svg.ellipse(96, 142, 7.5, 6.5, **hand)
        elif self.kind == "King":
            svg.rect(93, 50, 5, self.bottom - 50, fill=svg.linear([(0, light(GOLD, 0.3)), (1, GOLD_DARK)], x2=1, y2=0),
                     **self.line)
            svg.circle(95.5, 44, 8, fill=GOLD, **self.line)
            self.suit_mark(95.5, 44, 10, fill=suits.colour_of(self.suit, self.four))
            if self.full:
                svg.ellipse(95.5, 142, 7.5, 6.5, **hand)
        elif self.kind == "Queen":
            # a rose held at the waist, or raised to the shoulder where the crop would hide it
            up = 0 if self.full else 28
            stem = "M30 176C32 158 34 144 36 130" if self.full else f"M29 {self.bottom}C30 120 32 112 35 {130 - up}"
            svg.path(stem, fill="none", stroke="#3f7a3a", stroke_width=2.4)
            svg.path(f"M34 {150 - up}C26 {148 - up} 22 {142 - up} 22 {138 - up}C28 {138 - up} 33 {142 - up} 34 {150 - up}Z",
                     fill="#4f9a46", stroke=INK, stroke_width=0.8)
            petal = self.trim if self.suit in ("Spades", "Clubs") else "#e8486a"
            for a, b in ((36, 122), (30, 127), (42, 127), (33, 133), (39, 133)):
                svg.circle(a, b - up, 5.2, fill=petal, stroke=INK, stroke_width=0.9)
            svg.circle(36, 128 - up, 3.6, fill=dark(petal, 0.25))
            svg.ellipse(37, 146 - up, 7, 6, **hand)
        elif self.kind == "Jack" and self.suit in ("Diamonds", "Hearts"):
            # a round shield on the left arm, raised to the chest in the head-and-shoulders crop
            cx, cy, r = (31, 150, 19) if self.full else (30, 110, 15)
            svg.circle(cx, cy, r, fill=svg.radial([(0, light(self.accent, 0.35)), (1, dark(self.accent, 0.2))],
                                                  cx=0.4, cy=0.35, r=0.7), stroke=GOLD_DARK, stroke_width=2.4)
            svg.circle(cx, cy, r, fill="none", stroke=INK, stroke_width=0.8)
            svg.circle(cx, cy, r - 4, fill="none", stroke=GOLD, stroke_width=1)
            self.suit_mark(cx, cy, r - 4, fill=light(self.trim, 0.3))
        elif self.kind == "Jack":
            svg.rect(20.5, 48, 4, self.bottom - 48, fill="#8a5a2b", **self.line)
            svg.path("M22.5 20L30 38L22.5 50L15 38Z", fill=svg.linear([(0, "#f4f6f8"), (1, "#9aa3ad")]), **self.line)
            svg.path("M22.5 44C30 44 34 50 34 58C30 54 26 53 22.5 53Z", fill="#d6dbe0", **self.line)
            if self.full:
                svg.ellipse(22.5, 140, 7, 6.5, **hand)

    def draw(self):
        self.back_hair()
        self.robe_body()
        self.robe_motifs()
        self.collar()
        self.chest_mark()
        self.neck_and_face()
        self.front_hair()
        self.features()
        self.headwear()
        self.attribute()


def picture(suit, kind, cropped, four=False):
    """The court picture of kind ("Jack", "Queen", "King") for suit. cropped gives the
    square head-and-shoulders picture of the large-index face; four the four-colour one."""
    if cropped:
        size = 68
        svg = Svg(size, size)
        s = size / CROP_SIZE
        svg.group(transform=f"scale({s:.4f}) translate(0 {-CROP_TOP})")
        box = (1, CROP_TOP + 1, FRAME_W - 2, CROP_SIZE - 2, 12)
    else:
        svg = Svg(FRAME_W / 2, FRAME_H / 2)
        svg.group(transform="scale(0.5)")
        box = (1, 1, FRAME_W - 2, FRAME_H - 2, 8)
    figure = Figure(svg, suit, kind, cropped, four)
    figure.panel_fill(*box)
    svg.path(rounded_rect_path(box[0] + 3, box[1] + 3, box[2] - 6, box[3] - 6, box[4] - 3), fill="none",
             stroke=figure.trim, stroke_width=1, opacity=0.9)
    figure.draw()
    if not cropped:
        for x in (12, 108):
            figure.suit_mark(x, 13, 12)
    svg.path(rounded_rect_path(*box), fill="none", stroke=dark(figure.robe, 0.1), stroke_width=2)
    svg.end()
    return svg


def all_sprites():
    out = []
    for sfx, cropped in (("", False), ("-s2", True)):
        for kind in ("Jack", "Queen", "King"):
            for suit in ("Diamonds", "Hearts", "Spades", "Clubs"):
                out.append((f"Card-Texture-{kind}{suit}{sfx}", picture(suit, kind, cropped)))
            for suit in layout.FOUR_COLOUR_SUITS:
                out.append((f"Card-Texture-{kind}{suit}{layout.FOUR_COLOUR}{sfx}", picture(suit, kind, cropped, True)))
    return out
