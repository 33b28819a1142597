"""Card backs: a light border around a panel filled with a geometric pattern or a small
picture, all drawn as shapes and clipped to the panel by computation."""

import math
import random

import geometry
import layout
import suits
from svg import Svg, dark, light, mix, rounded_rect_path

W, H = layout.CARD_W, layout.CARD_H
INSET = 5
PANEL = (INSET, INSET, W - INSET, H - INSET)  # x0, y0, x1, y1


class Back:
    """One back being drawn: its colours (ground, figure, accent, border) and clipped shapes."""

    def __init__(self, svg, colours, seed):
        self.svg = svg
        self.ground, self.figure, self.accent, self.border = colours
        self.rng = random.Random(seed)

    def polygon(self, points, rect=PANEL, **kw):
        clipped = geometry.clip_polygon(points, rect)
        if len(clipped) >= 3:
            self.svg.polygon(clipped, **kw)

    def line(self, a, b, rect=PANEL, **kw):
        seg = geometry.clip_line(a, b, rect)
        if seg:
            self.svg.line(seg[0][0], seg[0][1], seg[1][0], seg[1][1], **kw)

    def circle(self, cx, cy, r, **kw):
        x0, y0, x1, y1 = PANEL
        if cx - r >= x0 and cx + r <= x1 and cy - r >= y0 and cy + r <= y1:
            self.svg.circle(cx, cy, r, **kw)
        elif kw.get("fill", "") != "none":
            self.polygon(geometry.circle_points(cx, cy, r), **kw)


# --- geometric patterns ---

def diamonds(b):
    a, h = 7.5, 10
    for j in range(-1, 15):
        for i in range(-1, 8):
            cx, cy = INSET + 2 * a * i + (a if j % 2 else 0), INSET + h * j
            fill = b.figure if j % 2 else mix(b.figure, b.ground, 0.45)
            b.polygon([(cx, cy - h), (cx + a, cy), (cx, cy + h), (cx - a, cy)], fill=fill,
                      stroke=b.accent, stroke_width=0.5, stroke_opacity=0.6)


def lattice(b):
    step = 9
    for k in range(-20, 30):
        c = INSET + k * step
        b.line((c, INSET), (c + 118, INSET + 118), stroke=b.figure, stroke_width=1.4)
        b.line((c, INSET), (c - 118, INSET + 118), stroke=b.figure, stroke_width=1.4)
    for j in range(0, 28):
        for i in range(0, 20):
            x, y = INSET + i * step / 2 * 2 + (step / 2 if j % 2 else 0), INSET + j * step / 2
            if PANEL[0] + 1.5 < x < PANEL[2] - 1.5 and PANEL[1] + 1.5 < y < PANEL[3] - 1.5:
                b.svg.circle(x, y, 1.3, fill=b.accent)


def dots(b):
    for j in range(0, 20):
        for i in range(0, 14):
            x, y = 9 + i * 7.5 + (3.75 if j % 2 else 0), 9 + j * 7
            r = 1.6 + 0.9 * math.cos((x - W / 2) / 18) * math.cos((y - H / 2) / 22)
            b.circle(x, y, max(r, 0.6), fill=light(b.figure, 0.25))


def chevrons(b):
    band, amp, run = 12, 8, 11.5
    for j in range(-2, 14):
        y = INSET + j * band
        pts_top = [(INSET - run + i * run, y + (amp if i % 2 else 0)) for i in range(11)]
        pts = pts_top + [(x, yy + band / 2) for x, yy in reversed(pts_top)]
        b.polygon(pts, fill=b.figure if j % 2 else b.accent, opacity=1 if j % 2 else 0.85)


def waves(b):
    for j in range(-1, 24):
        y0 = INSET + j * 5.6
        pts = [(x, y0 + 2.6 * math.sin(x / 6.5 + j * 0.55)) for x in [INSET + t * 1.2 for t in range(0, 70)]]
        segs = [(a, c) for a, c in zip(pts, pts[1:])]
        kept = [geometry.clip_line(a, c, PANEL) for a, c in segs]
        run = [p for seg in kept if seg for p in seg[:1]] + ([kept[-1][1]] if kept and kept[-1] else [])
        if len(run) > 1:
            b.svg.polyline(run, fill="none", stroke=b.figure if j % 3 else b.accent, stroke_width=1.5,
                           stroke_linecap="round")


def rays(b):
    cx, cy, n = W / 2, H / 2, 28
    for i in range(0, n, 2):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        b.polygon([(cx, cy), (cx + 200 * math.cos(a0), cy + 200 * math.sin(a0)),
                   (cx + 200 * math.cos(a1), cy + 200 * math.sin(a1))], fill=b.figure)


def hexagons(b):
    r = 7
    dx, dy = r * math.sqrt(3), r * 1.5
    for j in range(-1, 20):
        for i in range(-1, 10):
            cx, cy = INSET + i * dx + (dx / 2 if j % 2 else 0), INSET + j * dy
            pts = [(cx + r * math.cos(math.pi / 6 + k * math.pi / 3), cy + r * math.sin(math.pi / 6 + k * math.pi / 3))
                   for k in range(6)]
            inner = [(cx + (x - cx) * 0.72, cy + (y - cy) * 0.72) for x, y in pts]
            b.polygon(inner, fill=b.figure if (i + j) % 3 else b.accent)


def checker(b):
    s = 8.2
    for j in range(0, 16):
        for i in range(0, 11):
            if (i + j) % 2 == 0:
                x, y = INSET + i * s, INSET + j * s
                b.polygon([(x, y), (x + s, y), (x + s, y + s), (x, y + s)], fill=b.figure)
    for j in range(0, 16):
        for i in range(0, 11):
            x, y = INSET + (i + 0.5) * s, INSET + (j + 0.5) * s
            if (i + j) % 2 and y < PANEL[3] - 2 and x < PANEL[2] - 2:
                b.svg.circle(x, y, 1.2, fill=b.accent)


def scales(b):
    r = 7
    for j in range(20, -2, -1):
        for i in range(-1, 9):
            cx, cy = INSET + i * 2 * r + (r if j % 2 else 0), INSET + j * r * 0.9
            b.polygon(geometry.circle_points(cx, cy, r), fill=mix(b.figure, b.ground, 0.15 * (j % 3)),
                      stroke=b.accent, stroke_width=0.7)


def frames(b):
    for k in range(0, 9):
        d = 4 + k * 4.6
        x0, y0, x1, y1 = PANEL[0] + d, PANEL[1] + d, PANEL[2] - d, PANEL[3] - d
        if x1 - x0 < 4:
            break
        b.svg.path(rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 3), fill="none",
                   stroke=b.figure if k % 2 else b.accent, stroke_width=1.6 if k % 2 else 0.8)


def stripes(b):
    w = 7
    for k in range(-20, 20):
        x = INSET + k * 2 * w
        b.polygon([(x, INSET), (x + w, INSET), (x + w + 130, INSET + 130), (x + 130, INSET + 130)], fill=b.figure)
    for k in range(-20, 20):
        x = INSET + k * 2 * w + w * 1.5
        b.line((x, INSET), (x + 130, INSET + 130), stroke=b.accent, stroke_width=0.6)


def argyle(b):
    a, h = 13.7, 19.7
    for j in range(0, 8):
        for i in range(0, 4):
            cx, cy = INSET + a + 2 * a * i + (a if j % 2 else 0), INSET + h * j
            b.polygon([(cx, cy - h), (cx + a, cy), (cx, cy + h), (cx - a, cy)],
                      fill=b.figure if (i + j) % 2 else mix(b.figure, b.ground, 0.5))
    for k in range(-12, 12):
        c = INSET + k * 2 * a
        b.line((c, INSET), (c + 2 * a * 6, INSET + 2 * h * 6), stroke=b.accent, stroke_width=0.7,
               stroke_dasharray="2 1.6")
        b.line((c, INSET), (c - 2 * a * 6, INSET + 2 * h * 6), stroke=b.accent, stroke_width=0.7,
               stroke_dasharray="2 1.6")


def triangles(b):
    s = 11.7
    hh = s * math.sqrt(3) / 2
    for j in range(0, 14):
        for i in range(-1, 10):
            x, y = INSET + i * s + (s / 2 if j % 2 else 0), INSET + j * hh
            shade = (i * 7 + j * 3) % 4
            b.polygon([(x, y + hh), (x + s / 2, y), (x + s, y + hh)], fill=mix(b.figure, b.accent, 0.18 * shade))


def plaid(b):
    for x, w, c, o in ((14, 10, b.figure, 0.6), (40, 14, b.figure, 0.6), (70, 10, b.figure, 0.6),
                       (30, 2, b.accent, 0.9), (58, 2, b.accent, 0.9)):
        b.polygon([(x, INSET), (x + w, INSET), (x + w, H - INSET), (x, H - INSET)], fill=c, opacity=o)
    for y, h, c, o in ((14, 10, b.figure, 0.55), (42, 14, b.figure, 0.55), (76, 10, b.figure, 0.55),
                       (104, 12, b.figure, 0.55), (33, 2, b.accent, 0.9), (66, 2, b.accent, 0.9), (96, 2, b.accent, 0.9)):
        b.polygon([(INSET, y), (W - INSET, y), (W - INSET, y + h), (INSET, y + h)], fill=c, opacity=o)


def stars(b):
    for j in range(0, 10):
        for i in range(0, 6):
            x = 12 + i * 14 + (7 if j % 2 else 0) + b.rng.uniform(-2.5, 2.5)
            y = 11 + j * 12 + b.rng.uniform(-2.5, 2.5)
            size = b.rng.uniform(1.6, 3.4)
            if not (PANEL[0] + size < x < PANEL[2] - size and PANEL[1] + size < y < PANEL[3] - size):
                continue
            b.polygon(geometry.star_points(x, y, size, size * 0.45), fill=b.figure if b.rng.random() < 0.7 else b.accent)


def quatrefoil(b):
    r = 6.8
    for j in range(0, 12):
        for i in range(0, 8):
            cx, cy = INSET + 2 + i * r * 1.7, INSET + 2 + j * r * 1.7
            if PANEL[0] <= cx - r and cx + r <= PANEL[2] and PANEL[1] <= cy - r and cy + r <= PANEL[3]:
                b.svg.circle(cx, cy, r, fill="none", stroke=b.figure, stroke_width=1)
    for j in range(0, 12):
        for i in range(0, 8):
            cx, cy = INSET + 2 + (i + 0.5) * r * 1.7, INSET + 2 + (j + 0.5) * r * 1.7
            if cx < PANEL[2] - 3 and cy < PANEL[3] - 3:
                b.svg.circle(cx, cy, 1.2, fill=b.accent)


def weave(b):
    s = 10
    for j in range(0, 13):
        for i in range(0, 9):
            x, y = INSET + i * s, INSET + j * s
            if (i + j) % 2:
                for k in range(3):
                    b.polygon([(x + 1, y + 1 + k * 3), (x + s - 1, y + 1 + k * 3), (x + s - 1, y + 3 + k * 3),
                               (x + 1, y + 3 + k * 3)], fill=b.figure)
            else:
                for k in range(3):
                    b.polygon([(x + 1 + k * 3, y + 1), (x + 3 + k * 3, y + 1), (x + 3 + k * 3, y + s - 1),
                               (x + 1 + k * 3, y + s - 1)], fill=mix(b.figure, b.accent, 0.35))


def rosette(b):
    svg, cx, cy = b.svg, W / 2, H / 2
    for k, (rx, ry, c) in enumerate(((40, 14, b.figure), (32, 10, b.accent), (22, 7, light(b.figure, 0.3)))):
        for i in range(12):
            svg.ellipse(cx, cy, rx, ry, fill="none", stroke=c, stroke_width=0.8,
                        transform=f"rotate({i * 15 + k * 7.5:.1f} {cx} {cy})")
    svg.circle(cx, cy, 8, fill=b.accent)
    svg.circle(cx, cy, 4, fill=b.ground)
    for x, y, a in ((PANEL[0], PANEL[1], 0), (PANEL[2], PANEL[1], 90), (PANEL[2], PANEL[3], 180), (PANEL[0], PANEL[3], 270)):
        for i in range(5):
            t0 = math.radians(a + i * 18)
            t1 = math.radians(a + i * 18 + 9)
            b.polygon([(x, y), (x + 22 * math.cos(t0), y + 22 * math.sin(t0)), (x + 22 * math.cos(t1), y + 22 * math.sin(t1))],
                      fill=b.figure)


def fans(b):
    r, w = 8.5, 17
    for j in range(16, -2, -1):
        for i in range(-1, 7):
            cx, cy = INSET + i * w + (w / 2 if j % 2 else 0), INSET + j * r * 0.9
            for k, rr in enumerate((r, r * 0.75, r * 0.5, r * 0.25)):
                half = [(cx + rr * math.cos(a), cy - rr * math.sin(a)) for a in [math.pi * t / 16 for t in range(17)]]
                b.polygon(half, fill=b.figure if k % 2 == 0 else b.accent, opacity=1 if k % 2 == 0 else 0.9)


def octagons(b):
    c = 13.7
    R = c / 2 / math.cos(math.pi / 8)
    for j in range(0, 11):
        for i in range(0, 7):
            cx, cy = INSET + i * c, INSET + j * c
            b.polygon([(cx + R * math.cos(math.pi / 8 + k * math.pi / 4) * 0.93, cy + R * math.sin(math.pi / 8 + k * math.pi / 4) * 0.93)
                       for k in range(8)], fill=light(b.figure, 0.12), stroke=dark(b.ground, 0.35), stroke_width=0.8)
            d = c / 2 - R * math.sin(math.pi / 8) * 0.2
            x, y = cx + c / 2, cy + c / 2
            b.polygon([(x, y - d * 0.42), (x + d * 0.42, y), (x, y + d * 0.42), (x - d * 0.42, y)], fill=b.accent)


def bargello(b):
    shades = [mix(b.figure, b.accent, t) for t in (0, 0.3, 0.6, 0.3)]
    def crest(x):
        u = (x - INSET) / 10.25 % 2
        return 7 * (u if u < 1 else 2 - u)
    xs = [INSET + t * 10.25 / 4 for t in range(0, 33)]
    for k in range(-4, 36):
        top = [(x, INSET + k * 4 + crest(x)) for x in xs]
        bottom = [(x, y + 4) for x, y in reversed(top)]
        b.polygon(top + bottom, fill=shades[k % 4])


def pinwheel(b):
    c = 13.7
    for j in range(0, 10):
        for i in range(0, 6):
            x, y = INSET + i * c, INSET + j * c
            corners = [(x, y), (x + c, y), (x + c, y + c), (x, y + c)]
            mid = (x + c / 2, y + c / 2)
            for k in range(4):
                a, e = corners[k], corners[(k + 1) % 4]
                half = ((a[0] + e[0]) / 2, (a[1] + e[1]) / 2)
                b.polygon([mid, a, half], fill=b.figure if (i + j) % 2 else b.accent)
                b.polygon([mid, half, e], fill=mix(b.figure, b.ground, 0.6))


def snowflakes(b):
    for j in range(0, 8):
        for i in range(0, 5):
            x = 14 + i * 16 + (8 if j % 2 else 0) + b.rng.uniform(-2, 2)
            y = 13 + j * 15 + b.rng.uniform(-2, 2)
            r = b.rng.uniform(3.5, 5.5)
            if not (PANEL[0] + r < x < PANEL[2] - r and PANEL[1] + r < y < PANEL[3] - r):
                continue
            spin = b.rng.uniform(0, 60)
            colour = b.figure if b.rng.random() < 0.75 else b.accent
            b.svg.group(stroke=colour, stroke_width=0.8, stroke_linecap="round",
                        transform=f"rotate({spin:.1f} {x:.2f} {y:.2f})")
            for k in range(6):
                a = math.pi * k / 3
                ex, ey = x + r * math.cos(a), y + r * math.sin(a)
                b.svg.line(x, y, ex, ey)
                for side in (-1, 1):
                    bx, by = x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a)
                    b.svg.line(bx, by, bx + r * 0.35 * math.cos(a + side * 0.8), by + r * 0.35 * math.sin(a + side * 0.8))
            b.svg.end()


def meander(b):
    for j in range(0, 7):
        y = 12 + j * 16
        d = "".join(f"M{x + 4} {y + 3}V{y + 6}H{x + 8}V{y}H{x}V{y + 8}H{x + 10}" for x in range(6, 86, 10))
        b.svg.path(d, fill="none", stroke=b.figure if j % 2 else b.accent, stroke_width=1.3, stroke_linejoin="miter",
                   stroke_linecap="square")
        b.svg.line(INSET, y + 12, W - INSET, y + 12, stroke=b.accent, stroke_width=0.5, opacity=0.6)


def bubbles(b):
    for _ in range(34):
        r = b.rng.uniform(3, 9)
        x, y = b.rng.uniform(INSET + r, W - INSET - r), b.rng.uniform(INSET + r, H - INSET - r)
        b.svg.circle(x, y, r, fill=b.figure, fill_opacity=0.35, stroke=b.accent, stroke_width=0.7)
        b.svg.circle(x - r * 0.35, y - r * 0.35, r * 0.22, fill="#ffffff", opacity=0.5)


# --- pictures ---

def sky(b, top, bottom):
    b.svg.rect(INSET, INSET, W - 2 * INSET, H - 2 * INSET, fill=b.svg.linear([(0, top), (1, bottom)]))


def mountains(b):
    sky(b, "#f08a5d", "#fcdcaa")
    b.svg.circle(27, 32, 10, fill="#fff3c8")
    b.svg.circle(27, 32, 14, fill="#fff3c8", opacity=0.3)
    for pts, c in (([(5, 88), (24, 58), (36, 70), (56, 40), (76, 66), (87, 56), (87, 123), (5, 123)], "#b07aa1"),
                   ([(5, 98), (20, 80), (40, 96), (62, 70), (87, 92), (87, 123), (5, 123)], "#6a4c93"),
                   ([(5, 110), (30, 96), (52, 108), (74, 94), (87, 102), (87, 123), (5, 123)], "#3b2c5e")):
        b.polygon(pts, fill=c)
    b.polygon([(56, 40), (63, 49), (60, 47.5), (57, 51), (53.5, 47.5), (49, 50.5)], fill="#fbeff5")


def night(b):
    sky(b, "#0b1a3a", "#24407a")
    for _ in range(40):
        x, y = b.rng.uniform(8, 84), b.rng.uniform(8, 90)
        b.svg.circle(x, y, b.rng.uniform(0.3, 0.9), fill="#ffffff", opacity=b.rng.uniform(0.5, 1))
    b.svg.path("M60 22A16 16 0 1 0 70 50A13 13 0 1 1 60 22Z", fill="#f7e9b0")
    b.polygon([(5, 104), (24, 92), (46, 100), (70, 88), (87, 96), (87, 123), (5, 123)], fill="#15264d")
    b.polygon([(5, 112), (34, 104), (60, 112), (87, 106), (87, 123), (5, 123)], fill="#0c1731")


def sailboat(b):
    sky(b, "#8fd3f4", "#e9f7fd")
    b.svg.circle(24, 30, 9, fill="#fff6c9")
    b.svg.path("M48 26V84", stroke="#5b3a24", stroke_width=1.6)
    b.svg.path("M49 28C62 44 66 64 66 80H49Z", fill="#ffffff", stroke="#9aa7b8", stroke_width=0.6)
    b.svg.path("M47 34C38 48 34 64 33 80H47Z", fill="#f25c54", stroke="#b33d37", stroke_width=0.6)
    b.svg.path("M28 84H70L64 92H34Z", fill="#3d5a80")
    for j in range(6):
        y = 94 + j * 5
        pts = [(x, y + 1.6 * math.sin(x / 4 + j)) for x in range(5, 88, 2)]
        b.svg.polyline(pts, fill="none", stroke=mix("#2a6f97", "#013a63", j / 5), stroke_width=3.2)


def forest(b):
    sky(b, "#cfe8d5", "#f3faf2")
    b.svg.circle(66, 30, 10, fill="#fffbe6")
    for row, (base, col, size) in enumerate(((80, "#9cc5a4", 11), (98, "#5f9c73", 14), (118, "#2f6b4b", 17))):
        # the nearer ground hides the feet of the row behind
        b.polygon([(INSET, base - size * 0.45), (W - INSET, base - size * 0.6), (W - INSET, H - INSET), (INSET, H - INSET)],
                  fill=col)
        for i in range(-1, 7):
            x = INSET + i * size * 1.25 + (size * 0.6 if row % 2 else 0) + b.rng.uniform(-1.5, 1.5)
            h = size * b.rng.uniform(2.3, 2.8)
            b.polygon([(x - 0.9, base), (x + 0.9, base), (x + 0.9, base - 3), (x - 0.9, base - 3)], fill=dark(col, 0.5))
            b.polygon([(x, base - h), (x + size * 0.55, base - h * 0.45), (x - size * 0.55, base - h * 0.45)], fill=dark(col, 0.12))
            b.polygon([(x, base - h * 0.75), (x + size * 0.75, base - 2.5), (x - size * 0.75, base - 2.5)], fill=dark(col, 0.12))
    b.polygon([(5, 120), (87, 117), (87, 123), (5, 123)], fill="#1e4d36")


def flower(b):
    sky(b, "#fde2e4", "#fad2e1")
    svg, cx, cy = b.svg, W / 2, 56
    svg.path(f"M{cx} {cy}C{cx - 4} 80 {cx + 6} 100 {cx} 123", fill="none", stroke="#4f9a46", stroke_width=2.5)
    svg.path(f"M{cx} 96C{cx - 18} 90 {cx - 24} 98 {cx - 28} 104C{cx - 14} 108 {cx - 6} 104 {cx} 96Z", fill="#5aa84f")
    svg.path(f"M{cx + 1} 84C{cx + 16} 76 {cx + 24} 82 {cx + 28} 88C{cx + 16} 94 {cx + 8} 90 {cx + 1} 84Z", fill="#5aa84f")
    for i in range(10):
        svg.ellipse(cx, cy - 14, 6.5, 14, fill="#e5567a" if i % 2 else "#f07f9c", transform=f"rotate({i * 36} {cx} {cy})")
    svg.circle(cx, cy, 7, fill="#f7c548")
    for i in range(8):
        a = 2 * math.pi * i / 8
        svg.circle(cx + 3.8 * math.cos(a), cy + 3.8 * math.sin(a), 1, fill="#c98a1b")


def dunes(b):
    sky(b, "#ffd194", "#ffefd1")
    b.svg.circle(30, 40, 12, fill="#fff3c4")
    for pts, c in (([(5, 86), (30, 72), (60, 80), (87, 70), (87, 123), (5, 123)], "#e9a15a"),
                   ([(5, 100), (22, 92), (52, 96), (87, 84), (87, 123), (5, 123)], "#d4803a"),
                   ([(5, 114), (40, 104), (70, 110), (87, 106), (87, 123), (5, 123)], "#b5622a")):
        b.polygon(pts, fill=c)
    b.svg.path("M66 92V80M66 84C62 84 62 80 62 78M66 86C70 86 70 82 70 80", fill="none", stroke="#5b7f3a",
               stroke_width=2, stroke_linecap="round")


def medallion(b, kind):
    svg, cx, cy = b.svg, W / 2, H / 2
    svg.ellipse(cx, cy, 20, 26, fill=b.ground, stroke=b.accent, stroke_width=1.6)
    svg.ellipse(cx, cy, 16.5, 22.5, fill="none", stroke=b.accent, stroke_width=0.6)
    if kind == "suits":
        for (dx, dy), suit in zip(((0, -9), (9, 0), (0, 9), (-9, 0)), layout.SUITS):
            svg.group(transform=f"translate({cx + dx - 5} {cy + dy - 5}) scale(0.1)")
            suits.draw(svg, suit, fill=b.accent)
            svg.end()
    else:
        svg.polygon(geometry.star_points(cx, cy, 12, 5), fill=b.accent)


# The catalogue, in order (12 is never shown and has no sprite). Colours: ground, figure,
# accent, border. The backs a video unlocks (5-8, 14-17) are the pictures and the richest patterns.
BLUE = ("#1d4a8a", "#2f68b8", "#f2c14e", "#f6f3ea")
RED = ("#8e1a28", "#bb2c3c", "#f2c14e", "#f7f1e8")
GREEN = ("#1a5235", "#2c7a4e", "#e8d18a", "#f3f3ea")
PURPLE = ("#40235f", "#6a3f9c", "#f0c75e", "#f5f1f7")
TEAL = ("#0d5257", "#1a8088", "#f4e3b2", "#eef6f5")
ORANGE = ("#9c4114", "#d0692a", "#fde3b5", "#fbf3ea")
NAVY = ("#141d33", "#27375c", "#d4a940", "#efe8d6")
BLACK = ("#17171b", "#2e2e36", "#d4a940", "#ece6d6")
PINK = ("#9b2c5e", "#c9508a", "#fbd4e4", "#fbf1f5")
BROWN = ("#4e3220", "#7a5234", "#e9c98e", "#f4ede2")
SKY = ("#2a6fb0", "#5a9ad6", "#ffffff", "#f3f7fb")
SLATE = ("#38424f", "#5a6777", "#e6b655", "#f1f1ef")
WHITE_BORDER = "#ffffff"

DESIGNS = {
    1: (lattice, BLUE, None), 2: (diamonds, RED, None), 3: (dots, GREEN, "suits"), 4: (chevrons, PURPLE, None),
    5: (mountains, ORANGE, None), 6: (night, NAVY, None), 7: (sailboat, SKY, None), 8: (forest, GREEN, None),
    9: (waves, TEAL, None), 10: (rays, RED, "star"), 11: (hexagons, SLATE, None),
    13: (checker, BLACK, "suits"), 14: (flower, PINK, None), 15: (dunes, ORANGE, None), 16: (rosette, NAVY, None),
    17: (stars, PURPLE, None), 18: (scales, TEAL, None), 19: (frames, BLUE, "suits"), 20: (stripes, BROWN, None),
    21: (argyle, GREEN, None), 22: (triangles, SKY, None), 23: (plaid, RED, None), 24: (quatrefoil, PINK, "star"),
    25: (weave, BROWN, None), 26: (fans, NAVY, None), 27: (octagons, RED, None), 28: (bargello, TEAL, None),
    29: (pinwheel, ORANGE, None), 30: (snowflakes, SKY, None), 31: (meander, SLATE, None), 32: (scales, PURPLE, "star"),
    33: (frames, BLACK, None), 34: (bubbles, PINK, None), 35: (triangles, GREEN, "suits"), 36: (stars, NAVY, "star"),
}


def back(number, seed):
    pattern, colours, centre = DESIGNS[number]
    svg = Svg(W, H)
    b = Back(svg, colours, seed=seed * 1000 + number)
    r = layout.CORNER
    svg.path(rounded_rect_path(0.5, 0.5, W - 1, H - 1, r - 0.5), fill=b.border)
    svg.rect(INSET, INSET, W - 2 * INSET, H - 2 * INSET, rx=2.5,
             fill=svg.linear([(0, light(b.ground, 0.08)), (1, dark(b.ground, 0.12))]))
    pattern(b)
    if centre:
        medallion(b, centre)
    # the border is laid over the panel's edge so that every shape ends cleanly inside it
    svg.path(rounded_rect_path(0.5, 0.5, W - 1, H - 1, r - 0.5) + rounded_rect_path(INSET, INSET, W - 2 * INSET, H - 2 * INSET, 2.5),
             fill=b.border, fill_rule="evenodd")
    svg.path(rounded_rect_path(INSET - 0.5, INSET - 0.5, W - 2 * INSET + 1, H - 2 * INSET + 1, 3), fill="none",
             stroke=dark(b.ground, 0.1), stroke_width=1)
    svg.path(rounded_rect_path(0.5, 0.5, W - 1, H - 1, r - 0.5), fill="none", stroke=dark(b.border, 0.3), stroke_width=1)
    return svg


def all_sprites(seed):
    return [(f"Card-Back-BG-{n:02d}", back(n, seed)) for n in sorted(DESIGNS)]
