"""The backdrop scenes. Each draws into a W x W document, back to front.

The horizon sits a little below the middle and the brightest light off the centre line, so that
any centred crop (portrait 9:16, landscape 16:9, square) keeps sky, light and land, while the
middle, where the cards lie, stays calm and mid-dark."""

import math
import random

import shapes
from shapes import W
from svgdoc import mix, shade


def sky(svg, stops, bottom=W, height=W):
    svg.rect(0, 0, W, height, svg.linear(0, 0, 0, bottom, stops))


def glow(svg, x, y, r, color, strength, squash=1.0, height=W):
    """Soft light around a sun or moon; squash < 1 flattens it along the horizon."""
    transform = None if squash == 1 else f"translate(0 {y * (1 - squash):.1f}) scale(1 {squash})"
    fill = svg.radial(x, y, r, [(0, color, strength), (0.35, color, strength * 0.45), (1, color, 0)],
                      transform)
    if height >= y + r * squash:
        svg.ellipse(x, y, r, r * squash, fill)
    else:  # the light is cut at the horizon (a reflection is drawn below it)
        left, top = max(0, x - r), max(0, y - r * squash)
        svg.rect(left, top, min(W, x + r) - left, height - top, fill)


def haze(svg, y, h, color, strength):
    """A horizontal band of mist, densest at y."""
    svg.rect(0, y - h, W, 2 * h, svg.linear(0, y - h, 0, y + h,
                                            [(0, color, 0), (0.5, color, strength), (1, color, 0)]))


def cumulus(svg, discs, lit, dark, opacity=1.0, shift=-0.06, squash=1.0):
    """A cloud with volume: a shaded underside and a lit top drawn from the same puffs; shift
    moves the lit part towards the sun, squash < 1 flattens the cloud about its base."""
    base = max(y + r for _, y, r in discs)
    transform = None if squash == 1 else f"translate(0 {base * (1 - squash):.1f}) scale(1 {squash})"
    with svg.group(opacity=f"{opacity:.2f}", transform=transform):
        svg.path(shapes.puffs(discs), dark)
        svg.path(shapes.puffs(discs, shrink=0.84, lift=0.18, shift=shift), lit)


def streaks(svg, rng, count, y0, y1, wmin, wmax, thick, color, opacity):
    """Long flat clouds across the sky."""
    svg.path("".join(shapes.streak(rng.uniform(60, W - 60), rng.uniform(y0, y1), rng.uniform(wmin, wmax),
                                   thick * rng.uniform(0.6, 1.3)) for _ in range(count)),
             color, opacity=f"{opacity:.2f}")


def layered(svg, layers, far, near, mist=None, shadow=None):
    """Ridges from far to near; colour moves from the haze colour to the near colour. A vertical
    gradient on each layer darkens it downwards; `shadow` = (rng, summits per layer) shades flanks."""
    n = len(layers)
    for i, pts in enumerate(layers):
        t = i / max(1, n - 1)
        c = mix(far, near, t ** 0.8)
        top = min(y for _, y in pts)
        svg.path(shapes.area(pts), svg.linear(0, top, 0, top + 420, [(0, c), (1, shade(c, 0.78))]))
        if shadow and shadow[1][i]:
            flank(svg, shadow[0], pts, shadow[1][i], shade(c, 0.8), 0.6)
        if mist and i < n - 1:
            haze(svg, max(y for _, y in pts) - 20, 70, mist, 0.4 * (1 - t))


def flank(svg, rng, pts, summits, color, strength):
    """Shaded right-hand flanks of the given summits, fading out towards the foot."""
    top = min(shapes.height_at(pts, x) for x in summits)
    foot = max(shapes.height_at(pts, x) for x in summits) + 240
    svg.path(shapes.shadow_faces(rng, pts, summits),
             svg.linear(0, top, 0, foot, [(0, color, strength), (0.7, color, strength * 0.7), (1, color, 0)]))


def calm(svg, veil, tint):
    """Calm the table for white cards: every colour drawn from here on is mixed towards a dusky
    tint. Drawing a translucent veil over the finished picture would look the same, but would
    cost the rasteriser one more pass over the whole screen."""
    svg.tone = (tint, veil) if veil > 0 else None


def sun(svg, x, y, r, color):
    """A sun or moon in its full light: its colours are left out of the calming tint, which
    is fine for a small bright disc and keeps it from looking grey."""
    tone, svg.tone = svg.tone, None
    svg.circle(x, y, r * 3, svg.radial(x, y, r * 3, [(0, color, 0.5), (0.4, color, 0.15), (1, color, 0)]))
    svg.circle(x, y, r, color)
    svg.tone = tone


def trees_on(svg, rng, pts, count, hmin, hmax, color, kind="pine", x0=0, x1=W, sink=6):
    d = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        y = shapes.height_at(pts, x) + sink
        h = rng.uniform(hmin, hmax)
        d.append(shapes.pine(rng, x, y, h) if kind == "pine" else shapes.round_tree(rng, x, y, h))
    svg.path("".join(d), color)


def mirror(svg, horizon, draw, opacity):
    """Draw part of the scene again upside down about the horizon (a still-water reflection).
    `draw` must keep above the horizon, or the copy would cover the sky."""
    with svg.group(opacity=f"{opacity:.2f}", transform=f"translate(0 {2 * horizon}) scale(1 -1)"):
        draw()


# ----------------------------------------------------------------------------------------------

def mountains_dawn(svg, rng):
    calm(svg, 0.22, "#140a2a")
    sky(svg, [(0, "#161d45"), (0.3, "#35366b"), (0.48, "#7c5585"), (0.58, "#d2857f"), (0.64, "#f2b27c")],
        bottom=1440)
    glow(svg, 1010, 770, 780, "#ffd9a0", 0.9, squash=0.7)
    streaks(svg, rng, 12, 300, 680, 220, 560, 14, "#f4b19c", 0.45)
    streaks(svg, rng, 6, 220, 420, 300, 600, 10, "#9a7fb0", 0.35)
    layers = [
        shapes.ridge(rng, 900, 70, 0.55, peaks=((380, 300, 170), (700, 180, 120), (1300, 260, 150))),
        shapes.ridge(rng, 960, 60, 0.52, peaks=((160, 160, 140), (560, 90, 120), (1480, 130, 120))),
        shapes.ridge(rng, 1050, 50, 0.5, peaks=((780, 130, 180), (1250, 80, 150))),
        shapes.ridge(rng, 1160, 40, 0.48, peaks=((150, 90, 160), (950, 50, 200))),
        shapes.ridge(rng, 1290, 35, 0.45, peaks=((1420, 130, 180),)),
    ]
    layered(svg, layers, "#b08aaa", "#15182f", mist="#f0b7a4",
            shadow=(rng, [[380, 700, 1300], [160, 1480], [780], [], []]))
    trees_on(svg, rng, layers[3], 60, 28, 52, "#22213d")
    trees_on(svg, rng, layers[4], 70, 50, 110, "#101226")
    sun(svg, 1010, 770, 36, "#fff3d6")


def lake_dusk(svg, rng):
    calm(svg, 0.25, "#140a2a")
    horizon = 930
    far = shapes.ridge(rng, horizon - 30, 35, 0.5, peaks=((1120, 170, 220), (260, 80, 160)))
    near = shapes.ridge(rng, horizon - 4, 14, 0.45, peaks=((1440, 120, 150), (60, 110, 130)))
    trees = [(rng.random(), x0, x1) for x0, x1 in ((0, 380), (1150, W))]
    cloud_seed = rng.random()

    def upper():
        sky(svg, [(0, "#141a3c"), (0.35, "#3e3a72"), (0.55, "#9a5a7c"), (0.62, "#e28d6a")],
            bottom=horizon, height=horizon)
        glow(svg, 560, horizon - 10, 700, "#ffc489", 0.85, squash=0.6, height=horizon)
        sun(svg, 560, horizon - 12, 40, "#ffe6bc")
        streaks(svg, random.Random(cloud_seed), 12, 300, 760, 220, 600, 16, "#e9967f", 0.5)
        svg.path(shapes.area(far, horizon), "#6a4e78")
        svg.path(shapes.area(near, horizon), "#392d51")
        for seed, x0, x1 in trees:
            trees_on(svg, random.Random(seed), near, 45, 30, 75, "#292140", x0=x0, x1=x1, sink=2)

    upper()
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#7a4f70"), (1, "#1a1936")]))
    mirror(svg, horizon, upper, 0.6)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#1a1936", 0.1), (1, "#0e0f22", 0.8)]))
    svg.path(shapes.wave_lines(rng, 80, 430, horizon + 6, 690, 1300, 100, 5), "#ffd6a0", opacity="0.55")
    svg.path(shapes.wave_lines(rng, 140, 0, horizon + 16, W, W, 170, 4), "#c08aa8", opacity="0.2")
    shore = shapes.waves(rng, 1440, ((700, 30), (230, 12)))
    svg.path(shapes.smooth_area(shore), "#0f0f20")
    svg.path(shapes.grass(rng, 170, -20, 520, 1455, 170), "#0f0f20")
    svg.path(shapes.grass(rng, 130, 1120, W + 20, 1455, 150), "#0f0f20")


def desert_dunes(svg, rng):
    calm(svg, 0.46, "#24100c")
    sky(svg, [(0, "#1a2a5e"), (0.38, "#5a6698"), (0.56, "#e6a070"), (0.62, "#f2c28e")], bottom=1100)
    glow(svg, 1150, 600, 620, "#fff1cf", 0.75)
    streaks(svg, rng, 5, 350, 620, 300, 600, 8, "#fbe6cc", 0.5)
    far = shapes.waves(rng, 935, ((900, 22), (300, 9)))
    svg.path(shapes.smooth_area(far), "#d9b08e")
    haze(svg, 940, 50, "#f6d3a4", 0.6)
    dunes = [(990, "#d79a64", 40, 520), (1090, "#c78550", 55, 700), (1220, "#b46e3e", 70, 900),
             (1380, "#985631", 85, 1150)]
    for k, (base, color, amp, period) in enumerate(dunes):
        line = shapes.dune_line(rng, base, amp, period * rng.uniform(0.9, 1.1))
        svg.path(shapes.smooth_area(line), svg.linear(0, base - amp, 0, base + 260,
                                                      [(0, shade(color, 1.12)), (1, shade(color, 0.82))]))
        dune_faces(svg, line, color, amp, k)
        dune_ripples(svg, rng, line, color, amp, k)
    sun(svg, 1150, 600, 44, "#fff4dc")


def dune_faces(svg, line, color, amp, k):
    """Each crest sends a soft S-shaped edge down the dune: to its left the slip face in
    shade, to its right the face turned to the sun (which stands to the right). Both fade
    away from the edge, so only the crest line itself reads sharp."""
    for j, i, end in shapes.crests(line):
        (tx, ty), (cx, cy), (ex, ey) = line[j], line[i], line[end]
        dx, drop = cx - tx, amp * 2.4
        foot = (cx - dx * 0.55, cy + drop)
        c1, c2 = (cx + 2, cy + drop * 0.3), (cx - dx * 0.4, cy + drop * 0.6)
        spine = f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {foot[0]:.1f} {foot[1]:.1f}"
        back = f"C{c2[0]:.1f} {c2[1]:.1f} {c1[0]:.1f} {c1[1]:.1f} {cx:.1f} {cy:.1f}"
        def fade(rx, stops):  # light falling off from the crest, reaching nothing at the region's edges
            return svg.radial(cx, cy, drop, stops, f"translate({cx:.1f} {cy:.1f}) scale({rx / drop:.3f} 1) "
                                                   f"translate({-cx:.1f} {-cy:.1f})")

        svg.path(f"M{tx:.1f} {foot[1]:.1f}L{tx:.1f} {ty:.1f}" + shapes.curve(line[j:i + 1]) + spine + "Z",
                 fade(dx, [(0, shade(color, 0.64), 0.8), (0.55, shade(color, 0.7), 0.4), (1, shade(color, 0.72), 0)]))
        svg.path(f"M{cx:.1f} {cy:.1f}" + shapes.curve(line[i:end + 1]) + f"L{ex:.1f} {foot[1]:.1f}"
                 + f"L{foot[0]:.1f} {foot[1]:.1f}" + back + "Z",
                 fade(ex - cx, [(0, shade(color, 1.3), 0.7 - 0.05 * k), (0.5, shade(color, 1.25), 0.3), (1, shade(color, 1.2), 0)]))


def dune_ripples(svg, rng, line, color, amp, k):
    """Wind ripples: thin wavy lines that follow the dune's contour below the crests, closer
    together and fainter with distance."""
    d = []
    for n in range(6 + k * 3):
        depth = amp * (0.4 + n * (0.4 + 0.15 * k))
        x0 = rng.uniform(-40, W - 200)
        x1 = x0 + rng.uniform(180, 520)
        phase, period = rng.uniform(0, 6.3), rng.uniform(70, 110) * (1 + 0.4 * k)
        pts = [(x, shapes.height_at(line, x) + depth + 1.5 * (1 + k) * math.sin(x / period + phase))
               for x in range(int(x0), int(x1), 14)]
        if len(pts) > 2:
            d.append(f"M{pts[0][0]:.1f} {pts[0][1]:.1f}" + shapes.curve(pts))
    svg.path("".join(d), "none", stroke=shade(color, 0.76), stroke_width=f"{1.5 + 0.8 * k:.1f}",
             stroke_linecap="round", opacity=f"{0.32 + 0.05 * k:.2f}")


def misty_forest(svg, rng):
    calm(svg, 0.4, "#0a1a16")
    sky(svg, [(0, "#2f4a58"), (0.42, "#8ea596"), (0.62, "#d9d3b0")], bottom=1200)
    light = (1060, 500)
    glow(svg, *light, 640, "#fff0c4", 0.85)
    rays = []
    for i in range(8):
        a = math.pi / 2 + (i - 3.5) * 0.17 + rng.uniform(-0.04, 0.04)
        half = rng.uniform(0.02, 0.045)
        p1 = (light[0] + math.cos(a - half) * 2000, light[1] + math.sin(a - half) * 2000)
        p2 = (light[0] + math.cos(a + half) * 2000, light[1] + math.sin(a + half) * 2000)
        rays.append(f"M{light[0]} {light[1]}L{p1[0]:.0f} {p1[1]:.0f}L{p2[0]:.0f} {p2[1]:.0f}Z")
    svg.path("".join(rays), svg.linear(0, light[1], 0, 1500, [(0, "#fbf6dc", 0.3), (1, "#fbf6dc", 0)]))
    rows = [(820, "#9db1ab", 40, 80), (900, "#7c9590", 55, 110), (990, "#5a7470", 70, 150),
            (1100, "#3c5450", 95, 200), (1250, "#22352f", 130, 290)]
    for i, (base, color, hmin, hmax) in enumerate(rows):
        line = shapes.waves(rng, base, ((900, 30 + i * 6), (260, 10)))
        svg.path(shapes.smooth_area(line), color)
        trees_on(svg, rng, line, 90 - i * 12, hmin, hmax, color, x0=-30, x1=W + 30, sink=8)
        haze(svg, base + 30, 90, "#dfe6da", 0.55 - i * 0.08)
    floor = shapes.waves(rng, 1420, ((800, 20), (200, 8)))
    svg.path(shapes.smooth_area(floor), "#16221e")
    svg.path(shapes.grass(rng, 240, -20, W + 20, 1430, 80), "#16221e")
    sun(svg, *light, 30, "#fff6dc")


def sea_cliffs(svg, rng):
    calm(svg, 0.42, "#0c1430")
    horizon = 900
    sky(svg, [(0, "#1a4379"), (0.42, "#4f86b8"), (0.56, "#e8ae8c")], bottom=horizon + 10)
    glow(svg, 1040, horizon - 170, 640, "#ffe6bb", 0.75)
    for _ in range(5):  # wind-drawn banks, lit on the side of the low sun
        w = rng.uniform(380, 700)
        cumulus(svg, shapes.bank(rng, rng.uniform(150, 1450), rng.uniform(280, 600), w, 90),
                "#fff0e4", "#b79aa6", 0.85, shift=0.12, squash=0.55)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#4f86a8"), (0.4, "#2a5c7e"), (1, "#11344e")]))
    svg.path(shapes.wave_lines(rng, 70, 900, horizon + 6, 1180, 1200, 90, 5), "#ffe9c4", opacity="0.6")
    svg.path(shapes.wave_lines(rng, 220, 0, horizon + 10, W, W, 160, 5), "#a8d0e0", opacity="0.28")
    # headlands receding along the coast, lighter and bluer with distance
    capes = [(horizon + 6, 330, 130, "#8093a8"), (horizon + 40, 460, 260, "#5f6f80"),
             (W + 20, 700, 560, None)]
    for base, reach, height, color in capes[:2]:
        top = shapes.ridge(rng, base - height, 14, 0.5, levels=5, x0=-40, x1=reach)
        edge = [(reach + 60, base - height * 0.5), (reach + 90, base)]
        svg.path("M-40 " + f"{base:.0f}" + "".join(f"L{x:.0f} {y:.0f}" for x, y in top + edge) + "Z", color)
    face = [(-40, 560), (100, 545), (240, 575), (360, 610), (470, 680), (540, 760), (590, 880), (650, 990),
            (640, 1100), (700, 1250), (750, 1400), (770, W + 10)]
    svg.path("M-40 1570" + "".join(f"L{x} {y}" for x, y in face) + "Z",
             svg.linear(0, 540, 760, 1400, [(0, "#9a7658"), (0.5, "#5e4840"), (1, "#2c2426")]))
    cracks = []
    for _ in range(22):
        x = rng.uniform(40, 560)
        y = rng.uniform(640, 1350)
        cracks.append(f"M{x:.0f} {y:.0f}L{x + rng.uniform(-14, 14):.0f} {y + rng.uniform(90, 220):.0f}"
                      f"L{x + 8:.0f} {y:.0f}Z")
    svg.path("".join(cracks), "#231e21", opacity="0.5")
    cap = face[:6]
    svg.path(shapes.band([(x, y - 6) for x, y in cap], [(x, y + 22 - 10 * i) for i, (x, y) in enumerate(cap)]),
             "#4d6a3f")
    svg.path(shapes.grass(rng, 110, -40, 360, 575, 40), "#4d6a3f")
    svg.path(shapes.wave_lines(rng, 40, 600, 990, 800, 1420, 120, 7), "#eaf4f6", opacity="0.5")
    svg.path("M1180 905L1196 850L1215 842L1232 905Z", "#3b4656")
    beach = shapes.waves(rng, 1450, ((900, 40), (300, 12)))
    svg.path(shapes.smooth_area(beach), "#c2a07a")
    svg.path(shapes.smooth_area([(x, y + 34) for x, y in beach]), "#a3805c")
    svg.path(shapes.wave_lines(rng, 14, 720, 1435, W, 1460, 240, 5), "#f2f8f8", opacity="0.7")
    sun(svg, 1040, horizon - 170, 40, "#fff6de")


def snowy_peaks(svg, rng):
    calm(svg, 0.46, "#081a3c")
    sky(svg, [(0, "#133766"), (0.42, "#4779b2"), (0.6, "#a6c4de")], bottom=1000)
    glow(svg, 1200, 380, 560, "#ffffff", 0.45)
    back = shapes.ridge(rng, 930, 45, 0.55, peaks=((140, 230, 150), (1500, 210, 150)))
    svg.path(shapes.area(back), "#a7bfd8")
    flank(svg, rng, back, [140, 1500], "#8aa3c4", 0.7)
    peaks = shapes.ridge(rng, 1010, 60, 0.58, peaks=((420, 460, 200), (820, 560, 230), (1220, 420, 190)))
    svg.path(shapes.area(peaks), svg.linear(0, 450, 0, 1050, [(0, "#f4f8fc"), (1, "#cbdaea")]))
    flank(svg, rng, peaks, [420, 820, 1220], "#6f8dbd", 1.0)
    haze(svg, 1010, 90, "#e4edf6", 0.55)
    hills = [shapes.waves(rng, 1110, ((800, 30), (300, 10))), shapes.waves(rng, 1270, ((900, 40), (250, 12)))]
    svg.path(shapes.smooth_area(hills[0]), svg.linear(0, 1080, 0, 1300, [(0, "#dce8f2"), (1, "#a3b9d1")]))
    trees_on(svg, rng, hills[0], 70, 40, 80, "#2c485c")
    svg.path(shapes.smooth_area(hills[1]), svg.linear(0, 1220, 0, W, [(0, "#c4d4e4"), (1, "#8099b6")]))
    trees_on(svg, rng, hills[1], 40, 90, 200, "#1a3246")
    svg.path(shapes.stars(rng, 220, 0, 0, W, W, 2, 5), "#ffffff", opacity="0.5")


def aurora_night(svg, rng):
    calm(svg, 0.0, "#0a0e22")
    horizon = 1040
    hills = shapes.ridge(rng, horizon - 60, 50, 0.5, peaks=((300, 160, 220), (1200, 220, 200)))
    star_seed, tree_seed = rng.random(), rng.random()
    curtains = []
    for k, (color, strength) in enumerate((("#3cf2a2", 0.6), ("#52d8cc", 0.42), ("#a677f2", 0.32))):
        base = shapes.waves(rng, 540 + k * 80, ((1400, 110), (500, 40), (230, 15)), step=10)
        rays = [[], [], []]
        for (xa, ya), (xb, yb) in zip(base, base[1:]):
            hgt = 240 + 120 * math.sin(xa / 160 + k * 2) + rng.uniform(-60, 60)
            rays[rng.randrange(3)].append(f"M{xa:.0f} {ya:.0f}L{xa:.0f} {ya - hgt:.0f}L{xb + 1:.0f} {yb - hgt:.0f}"
                                          f"L{xb + 1:.0f} {yb:.0f}Z")
        curtains.append((color, strength, base, rays))

    def upper(reflected=False):
        sky(svg, [(0, "#040918"), (0.5, "#0b203c"), (0.78, "#12404f")], bottom=horizon, height=horizon)
        if not reflected:  # stars are too faint to show in the water
            svg.path(shapes.stars(random.Random(star_seed), 420, 0, 0, W, horizon, 1.2, 4.5), "#e8f0ff", opacity="0.85")
        glow(svg, 700, 560, 760, "#37f0a0", 0.18, height=horizon)
        for color, strength, base, rays in curtains:
            top = min(y for _, y in base) - 380
            fill = svg.linear(0, top, 0, max(y for _, y in base), [(0, color, 0), (0.75, color, strength * 0.55),
                                                                   (1, color, strength)])
            for j, group in enumerate(rays):
                svg.path("".join(group), fill, opacity=f"{0.5 + 0.25 * j:.2f}")
        svg.path(shapes.area(hills, horizon), "#0a1624")
        trees_on(svg, random.Random(tree_seed), hills, 80, 25, 60, "#07101a", sink=3)

    upper()
    svg.rect(0, horizon, W, W - horizon, "#06101d")
    mirror(svg, horizon, lambda: upper(reflected=True), 0.5)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#06101d", 0.15), (1, "#03070f", 0.8)]))
    svg.path(shapes.wave_lines(rng, 90, 0, horizon + 10, W, 1400, 170, 3), "#6fe8c0", opacity="0.18")
    shore = shapes.waves(rng, 1430, ((800, 30), (250, 10)))
    svg.path(shapes.smooth_area(shore), "#03070d")
    trees_on(svg, rng, shore, 12, 150, 320, "#03070d", x0=-40, x1=260)
    trees_on(svg, rng, shore, 10, 150, 300, "#03070d", x0=1330, x1=W + 40)


def green_hills(svg, rng):
    calm(svg, 0.45, "#0e1a2e")
    sky(svg, [(0, "#1f4f8a"), (0.42, "#6494c2"), (0.6, "#eacaa0")], bottom=1000)
    glow(svg, 400, 880, 700, "#ffd9a0", 0.75, squash=0.75)
    for _ in range(5):  # heaped summer clouds, lit from the low sun on the left
        w = rng.uniform(240, 400)
        cumulus(svg, shapes.tower(rng, rng.uniform(100, 1460), rng.uniform(380, 660), w, w * 0.75),
                "#fff3ea", "#bcaab8", 0.9, shift=-0.12)
    sun(svg, 400, 905, 38, "#fff0d0")
    far = shapes.ridge(rng, 930, 30, 0.5, peaks=((1100, 90, 260),))
    svg.path(shapes.area(far), "#8fb0b6")
    haze(svg, 935, 50, "#d7e8ee", 0.5)
    hills = [(985, "#8fb86a", 50), (1070, "#6ea24c", 70), (1180, "#558f3a", 80), (1330, "#3b7328", 90)]
    for i, (base, color, amp) in enumerate(hills):
        line = shapes.waves(rng, base, ((rng.uniform(700, 1100), amp), (300, amp * 0.3)))
        svg.path(shapes.smooth_area(line), svg.linear(0, base - amp, 0, base + 300,
                                                      [(0, shade(color, 1.1)), (1, shade(color, 0.75))]))
        rows = "".join(shapes.streak(rng.uniform(0, W), rng.uniform(base + 30, base + 220), rng.uniform(200, 520), 5)
                       for _ in range(10))
        svg.path(rows, shade(color, 0.84), opacity="0.5")
        if i >= 1:
            d = []
            for _ in range(6 + i * 4):
                x = rng.uniform(0, W)
                d.append(shapes.round_tree(rng, x, shapes.height_at(line, x) + rng.uniform(20, 90), 30 + i * 28))
            svg.path("".join(d), shade(color, 0.55))


def autumn_valley(svg, rng):
    calm(svg, 0.4, "#2a0c08")
    sky(svg, [(0, "#333f6c"), (0.4, "#ad786e"), (0.6, "#efb877")], bottom=1000)
    glow(svg, 1120, 760, 700, "#ffcf8a", 0.7, squash=0.8)
    sun(svg, 1120, 760, 36, "#fff0cc")
    streaks(svg, rng, 10, 300, 680, 200, 500, 14, "#f6c99a", 0.45)
    far = shapes.ridge(rng, 880, 60, 0.5, peaks=((300, 170, 200), (1320, 190, 220)))
    svg.path(shapes.area(far), "#8c84a6")
    flank(svg, rng, far, [300, 1320], "#77709a", 0.7)
    haze(svg, 900, 70, "#f3c89a", 0.45)
    mid = shapes.waves(rng, 960, ((900, 40), (300, 12)))
    svg.path(shapes.smooth_area(mid), svg.linear(0, 920, 0, W, [(0, "#a86a4c"), (1, "#5e3424")]))
    river = []
    for i in range(21):
        t = i / 20
        river.append((780 + 160 * math.sin(t * 5.5) * t, 975 + t * 600, 10 + t * 150))
    left = [(x - w, y) for x, y, w in river]
    right = [(x + w, y) for x, y, w in river]
    svg.path(shapes.band(left, right), svg.linear(0, 975, 0, W, [(0, "#f6d2a0"), (1, "#6a789c")]))
    svg.path(shapes.wave_lines(rng, 30, 620, 1000, 950, 1500, 60, 4), "#ffe6c0", opacity="0.45")
    colors = ["#c2452d", "#d9782f", "#e3a33a", "#a3342a", "#8c5a2b"]
    for k, (base, h) in enumerate(((1030, 55), (1140, 80), (1290, 110), (1450, 140))):
        d = {c: [] for c in colors}
        for side, bank in ((0, left), (1, right)):
            edge = [(p[1], p[0]) for p in bank]
            for _ in range(26 + k * 6):
                y = base + rng.uniform(-30, 60)
                rx = shapes.height_at(edge, y)
                x = rx - rng.uniform(40, 620) if side == 0 else rx + rng.uniform(40, 620)
                d[rng.choice(colors)].append(shapes.round_tree(rng, x, y, h * rng.uniform(0.8, 1.3)))
        for c, parts in d.items():
            svg.path("".join(parts), shade(c, 0.66 + 0.1 * k))


def tropical_lagoon(svg, rng):
    calm(svg, 0.44, "#14182a")
    horizon = 900
    sky(svg, [(0, "#1a6fb2"), (0.45, "#5aaed8"), (0.58, "#c9e8ef")], bottom=horizon)
    glow(svg, 1150, 400, 520, "#fffbe6", 0.6)
    for row in range(6):  # rows of small trade-wind clouds, shrinking towards the horizon
        y = 300 + row * 95 - row * row * 6
        size = 260 * (1 - row * 0.14)
        x = rng.uniform(-200, 0)
        while x < W + 100:
            x += size * rng.uniform(1.2, 2.6)
            cumulus(svg, shapes.tuft(rng, x, y + rng.uniform(-20, 20), size * rng.uniform(0.6, 1.1)),
                    "#ffffff", "#a9c7dc", 0.9 - row * 0.08, shift=-0.05, squash=0.8)
    island = [(x, horizon - 70 * math.sin(math.pi * (x - 980) / 420) ** 0.7) for x in range(980, 1401, 20)]
    svg.path(shapes.smooth_area(island, horizon + 4), "#3d7a68")
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#2999bd"), (0.35, "#22b4b6"), (1, "#0c7489")]))
    svg.path(shapes.wave_lines(rng, 170, 0, horizon + 8, W, W, 170, 5), "#d7fbff", opacity="0.28")
    sand = shapes.waves(rng, 1340, ((1000, 50), (300, 15)))
    svg.path(shapes.smooth_area([(x, y - 22) for x, y in sand]), "#66dcd2", opacity="0.5")
    svg.path(shapes.smooth_area(sand), svg.linear(0, 1280, 0, W, [(0, "#efdcad"), (1, "#c9a874")]))
    svg.path(shapes.wave_lines(rng, 14, 0, 1310, W, 1330, 220, 4), "#ffffff", opacity="0.7")
    for x, y, h, lean in ((140, 1440, 640, 0.32), (330, 1460, 500, 0.16), (1400, 1450, 580, -0.28)):
        svg.path(shapes.palm(rng, x, y, h, lean), "#1b3a2b")


def starry_canyon(svg, rng):
    calm(svg, 0.05, "#0a0e22")
    sky(svg, [(0, "#070818"), (0.5, "#19193a"), (0.72, "#3b2a47")], bottom=1100)
    with svg.group(transform="rotate(-28 780 600)"):
        svg.ellipse(780, 600, 1100, 150, svg.radial(780, 600, 1100, [(0, "#c8b8ff", 0.35), (1, "#c8b8ff", 0)],
                                                    "translate(0 480) scale(1 0.2)"))
        svg.path(shapes.stars(rng, 600, -300, 470, 1860, 730, 1, 2.6,
                              weight=lambda x, y: math.exp(-((y - 600) / 70) ** 2)), "#ffffff", opacity="0.8")
    svg.path(shapes.stars(rng, 300, 0, 0, W, 1000, 1.2, 5), "#f4f0ff", opacity="0.9")
    glow(svg, 1150, 320, 400, "#dfe6ff", 0.35)
    sun(svg, 1150, 320, 32, "#f2f4ff")
    moon_x = 1150
    for base, color, k in ((960, "#5a3d55", 0), (1080, "#6e3b3a", 1), (1260, "#4a2524", 2), (1460, "#2e1717", 3)):
        mesas, shadows, strata = [], [], []
        x = rng.uniform(-300, -60)
        while x < W + 60:
            if k == 3 and 300 < x < 1100:  # the nearest buttes stand at the sides only
                x = 1100
            w = rng.uniform(300, 640) * (1 + k * 0.3)
            h = rng.uniform(70, 150) * (1 + k * 0.6)
            top = base - h
            talus = base - h * 0.4
            outline = [(x, base), (x + w * 0.08, talus), (x + w * 0.14, top + 6), (x + w * 0.16, top),
                       (x + w * 0.84, top + rng.uniform(-6, 6)), (x + w * 0.86, top + 6), (x + w * 0.92, talus),
                       (x + w, base)]
            mesas.append("M" + "L".join(f"{px:.0f} {py:.0f}" for px, py in outline) + "Z")
            # the face turned away from the moon lies in shadow
            far_side = [(x + w * 0.7, base), (x + w * 0.72, top + 10), (x + w * 0.84, top), (x + w * 0.86, top + 6),
                        (x + w * 0.92, talus), (x + w, base)]
            if x + w / 2 < moon_x:
                far_side = [(2 * x + w - px, py) for px, py in far_side]
            shadows.append("M" + "L".join(f"{px:.0f} {py:.0f}" for px, py in far_side) + "Z")
            for band in range(3):
                y = top + h * (0.2 + 0.17 * band) + rng.uniform(-4, 4)
                strata.append(shapes.streak(x + w / 2, y, w * 0.6, 7))
            x += w * rng.uniform(1.0, 1.7)
        lit = shade(color, 1.22 - 0.12 * k)
        svg.path("".join(mesas), svg.linear(0, base - 420, 0, base + 60, [(0, lit), (1, shade(color, 0.7))]))
        svg.path("".join(strata), lit, opacity="0.35")
        svg.path("".join(shadows), shade(color, 0.55), opacity="0.65")
        svg.rect(0, base - 4, W, W - base + 4, svg.linear(0, base, 0, base + 200, [(0, shade(color, 0.7)), (1, shade(color, 0.45))]))
        haze(svg, base - 10, 40, "#8a6a8a", 0.25)


def lavender_field(svg, rng):
    calm(svg, 0.42, "#1c0a2e")
    horizon = 960
    sky(svg, [(0, "#252e5c"), (0.35, "#6c5890"), (0.55, "#e49888"), (0.62, "#f7c78f")], bottom=horizon + 40)
    glow(svg, 520, horizon - 40, 680, "#ffd9a0", 0.8, squash=0.7)
    sun(svg, 520, horizon - 42, 40, "#fff1d2")
    streaks(svg, rng, 10, 320, 760, 220, 520, 16, "#f1a895", 0.45)
    far = shapes.waves(rng, horizon - 20, ((900, 20), (300, 6)))
    svg.path(shapes.smooth_area(far), "#786891")
    trees_on(svg, rng, far, 16, 20, 40, "#594971", kind="round", x0=900, x1=1500)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#6a538c"), (1, "#38285a")]))
    vanish = (520, horizon - 30)
    rows, light = [], []
    for i in range(-18, 19):
        xb = 780 + i * 150
        rows.append(f"M{vanish[0]} {vanish[1]}L{xb - 48} {W}L{xb + 48} {W}Z")
        light.append(f"M{vanish[0]} {vanish[1]}L{xb + 48} {W}L{xb + 78} {W}Z")
    svg.path("".join(rows), svg.linear(0, horizon, 0, W, [(0, "#7c58a6"), (1, "#582d8a")]))
    svg.path("".join(light), "#f0b890", opacity="0.22")
    haze(svg, horizon + 10, 40, "#f4c2a8", 0.5)
    svg.path(shapes.stars(rng, 500, 0, 1150, W, W, 2, 7), "#b07ad6", opacity="0.6")
    svg.path(shapes.round_tree(rng, 1210, horizon + 40, 230), "#281e3a")


def waterfall_gorge(svg, rng):
    calm(svg, 0.36, "#06141a")
    sky(svg, [(0, "#28475c"), (0.4, "#7fa3a8"), (0.6, "#d6dcc4")], bottom=1000)
    glow(svg, 980, 420, 600, "#fff4d2", 0.6)
    fall_x, lip, pool = 1000, 560, 1150
    far = shapes.ridge(rng, 620, 40, 0.5, peaks=((560, 90, 200), (1380, 120, 180)))
    svg.path(shapes.area(far), "#8aa29c")
    haze(svg, 640, 60, "#e6eadc", 0.5)
    # the cliff the river falls from, with a notch for the falls
    cliff = [(-40, lip + 30), (400, lip + 10), (820, lip - 10), (fall_x - 60, lip), (fall_x - 40, lip + 12),
             (fall_x + 40, lip + 12), (fall_x + 60, lip), (1250, lip - 20), (W + 40, lip + 20)]
    svg.path(shapes.area(cliff), svg.linear(0, lip, 0, pool, [(0, "#5f7a70"), (1, "#34463f")]))
    trees_on(svg, rng, cliff, 70, 30, 70, "#2f4a3c", x0=-40, x1=fall_x - 70, sink=4)
    trees_on(svg, rng, cliff, 40, 30, 70, "#2f4a3c", x0=fall_x + 70, x1=W + 40, sink=4)
    cracks = "".join(f"M{x:.0f} {y:.0f}L{x + rng.uniform(-6, 6):.0f} {y + rng.uniform(60, 160):.0f}L{x + 7:.0f} {y:.0f}Z"
                     for x, y in ((rng.uniform(0, W), rng.uniform(lip + 60, pool - 120)) for _ in range(30))
                     if abs(x - fall_x) > 90)
    svg.path(cracks, "#26332e", opacity="0.5")
    water = svg.linear(0, lip, 0, pool, [(0, "#e8f4f4"), (1, "#bcd8dc")])
    svg.path(f"M{fall_x - 40} {lip + 10}L{fall_x + 40} {lip + 10}L{fall_x + 58} {pool}L{fall_x - 58} {pool}Z", water)
    strands = "".join(f"M{x:.0f} {lip + 14}L{x + (x - fall_x) * 0.45:.0f} {pool}L{x + (x - fall_x) * 0.45 + 3:.0f} {pool}"
                      f"L{x + 3:.0f} {lip + 14}Z" for x in (fall_x + rng.uniform(-38, 35) for _ in range(18)))
    svg.path(strands, "#8fb2b8", opacity="0.5")
    svg.rect(0, pool, W, W - pool, svg.linear(0, pool, 0, W, [(0, "#5c8a8c"), (1, "#1d3436")]))
    svg.ellipse(fall_x, pool, 260, 70, svg.radial(fall_x, pool, 260, [(0, "#f4fbfb", 0.8), (1, "#f4fbfb", 0)],
                                                  f"translate(0 {pool * 0.73:.0f}) scale(1 0.27)"))
    svg.path(shapes.wave_lines(rng, 90, 500, pool + 10, 1500, 1420, 120, 4), "#dff2f2", opacity="0.35")
    for side in (-1, 1):  # near rock walls framing the gorge
        edge = 300 if side < 0 else W - 260
        pts = [(edge + side * k * 14 + rng.uniform(-30, 30), 300 + k * 85) for k in range(16)]
        outer = -60 if side < 0 else W + 60
        d = f"M{outer} 300" + "".join(f"L{x:.0f} {y:.0f}" for x, y in pts) + f"L{outer} {W + 10}Z"
        svg.path(d, svg.linear(0, 300, 0, W, [(0, "#2d3d38"), (1, "#121a18")]))
        trees_on(svg, rng, [(outer, 300), (edge, 300)] if side < 0 else [(edge, 300), (outer, 300)], 14, 60, 130,
                 "#1a2a22", x0=min(outer, edge), x1=max(outer, edge), sink=10)
    svg.path(shapes.grass(rng, 160, -20, W + 20, 1470, 90), "#0f1a17")


def spring_blossoms(svg, rng):
    horizon = 960
    calm(svg, 0.4, "#1a0c24")
    trees = [(rng.random(), x, y, h) for x, y, h in ((160, horizon + 4, 300), (430, horizon + 2, 190),
                                                     (1180, horizon + 2, 220), (1420, horizon + 4, 320))]

    def upper():
        sky(svg, [(0, "#2a2f62"), (0.4, "#7a6aa0"), (0.58, "#f2a8a8"), (0.64, "#f8cfae")],
            bottom=horizon, height=horizon)
        glow(svg, 760, horizon - 60, 640, "#ffd8c0", 0.7, squash=0.6, height=horizon)
        hills = shapes.waves(random.Random(7), horizon - 40, ((800, 30), (300, 10)))
        svg.path(shapes.smooth_area(hills, horizon), "#8c7aa4")
        for seed, x, y, h in trees:
            tree_rng = random.Random(seed)
            wood = [f"M{x - 8} {y}L{x - 4} {y - h * 0.5}L{x + 4} {y - h * 0.5}L{x + 8} {y}Z"]
            for a in (-0.9, -0.4, 0.3, 0.8):
                ex, ey = x + math.sin(a) * h * 0.45, y - h * 0.5 - math.cos(a) * h * 0.3
                wood.append(f"M{x - 3} {y - h * 0.45}L{ex:.0f} {ey:.0f}L{x + 3} {y - h * 0.5}Z")
            svg.path("".join(wood), "#3a2434")
            crowns = {c: [] for c in ("#e47fa4", "#f4a6c0", "#fbd0de")}
            for color in crowns:  # darker blossom inside, lighter on the outside
                spread = {"#e47fa4": 0.22, "#f4a6c0": 0.28, "#fbd0de": 0.32}[color]
                for _ in range(60):
                    cx = x + tree_rng.gauss(0, h * spread)
                    cy = y - h * 0.78 + tree_rng.gauss(0, h * spread * 0.55)
                    crowns[color].append(shapes.disc(cx, cy, h * tree_rng.uniform(0.025, 0.05)))
            for color, parts in crowns.items():
                svg.path("".join(parts), color)

    upper()
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#8a6a98"), (1, "#2a2448")]))
    mirror(svg, horizon, upper, 0.55)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#2a2448", 0.1), (1, "#151230", 0.8)]))
    svg.path(shapes.wave_lines(rng, 120, 0, horizon + 8, W, W, 150, 4), "#f8d0dc", opacity="0.25")
    petals = "".join(shapes.streak(rng.uniform(0, W), rng.uniform(300, W), rng.uniform(8, 14), 4) for _ in range(160))
    svg.path(petals, "#f8c0d4", opacity="0.7")
    bank = shapes.waves(rng, 1450, ((800, 25), (260, 10)))
    svg.path(shapes.smooth_area(bank), "#1c1428")
    svg.path(shapes.grass(rng, 180, -20, W + 20, 1462, 110), "#1c1428")
    sun(svg, 760, horizon - 60, 34, "#fff1e4")


def volcano_night(svg, rng):
    calm(svg, 0.0, "#000000")
    sky(svg, [(0, "#05060f"), (0.45, "#1a1028"), (0.62, "#4a1a24")], bottom=1000)
    svg.path(shapes.stars(rng, 260, 0, 0, W, 700, 1.2, 4), "#f0e8ff", opacity="0.8")
    peak_x, crater = 980, 620
    glow(svg, peak_x, crater, 700, "#ff5a2a", 0.45)
    # the smoke plume, lit red from below
    for k in range(9):
        t = k / 8
        cx = peak_x - 40 - t * 380 + rng.uniform(-30, 30)
        cy = crater - 60 - t * 420
        w = 260 + t * 420
        svg.path(shapes.cloud(rng, cx, cy, w, w * 0.35), mix("#6a2a2a", "#1a1420", t), opacity=f"{0.85 - 0.4 * t:.2f}")
    far = shapes.ridge(rng, 960, 40, 0.5, peaks=((300, 120, 200), (1450, 90, 150)))
    svg.path(shapes.area(far), "#1c1424")
    cone = [(peak_x - 620, 1000), (peak_x - 300, 820), (peak_x - 90, crater + 10), (peak_x - 60, crater),
            (peak_x + 60, crater), (peak_x + 90, crater + 12), (peak_x + 320, 830), (peak_x + 640, 1000)]
    svg.path("M" + "L".join(f"{x} {y}" for x, y in cone) + f"L{peak_x + 640} {W + 10}L{peak_x - 620} {W + 10}Z",
             svg.linear(0, crater, 0, 1100, [(0, "#3a1a1e"), (1, "#140c12")]))
    svg.ellipse(peak_x, crater + 2, 62, 10, "#ffb040")
    lava = []
    for start, drift in ((-30, -1), (10, 0.4), (40, 1)):
        x, y = peak_x + start, crater + 8
        pts = [(x, y)]
        for _ in range(14):
            x += drift * rng.uniform(8, 26) + rng.uniform(-10, 10)
            y += rng.uniform(18, 30)
            pts.append((x, y))
        lava.append(shapes.band([(px - 3, py) for px, py in pts], [(px + 3 + i * 0.4, py) for i, (px, py) in enumerate(pts)]))
    svg.path("".join(lava), svg.linear(0, crater, 0, crater + 400, [(0, "#ffd060"), (1, "#ff4a1a", 0.4)]))
    haze(svg, 1010, 60, "#ff6a3a", 0.18)
    near = shapes.ridge(rng, 1200, 50, 0.5, peaks=((200, 110, 220), (1350, 140, 200)))
    svg.path(shapes.area(near), "#0c080e")
    trees_on(svg, rng, near, 40, 40, 110, "#0c080e", sink=4)
    sun(svg, 1240, 230, 22, "#ffe8d8")


def fjord_blue_hour(svg, rng):
    horizon = 900
    calm(svg, 0.2, "#050a1c")
    # far to near: (foot's distance from the middle, height, colour, peaks along the wall).
    # The further a wall, the lighter and bluer it is, and the far ones keep snow on top.
    specs = ((70, 250, "#7e8cb2", ((260, 90, 90),)), (220, 400, "#56648e", ((330, 120, 110),)),
             (390, 560, "#323c66", ((300, 150, 120), (640, 90, 140))), (560, 760, "#1a2040", ((360, 120, 160),)))
    walls = []
    for k, (foot, height, color, peaks) in enumerate(specs):
        for side in (-1, 1):
            reach = W / 2 - foot + 80
            noise = shapes.ridge(rng, 0, 16 + k * 8, 0.55, levels=6, x0=0, x1=reach, peaks=peaks)
            pts = [(W / 2 + side * (foot + x), horizon - height * (1 - math.exp(-x / (reach * 0.2))) + y)
                   for x, y in noise]
            pts[0] = (pts[0][0], horizon)
            walls.append(dict(k=k, side=side, pts=pts, color=color,
                              gullies=[(rng.uniform(0.15, 0.9), rng.uniform(0.3, 0.8)) for _ in range(7 + 3 * k)],
                              trees=[(rng.uniform(0.02, 0.55), rng.random(), rng.random()) for _ in range(20 * k)]))
    summit = shapes.ridge(rng, horizon - 150, 16, 0.5, levels=6, x0=560, x1=1000, peaks=((790, 160, 90),))
    cloud_seed, star_seed = rng.random(), rng.random()
    village = [(rng.uniform(1050, 1235), rng.uniform(16, 28), rng.uniform(14, 24), rng.randrange(3), rng.random())
               for _ in range(12)]
    village.sort(key=lambda h: -h[1])

    def wall(w, reflected):
        """One wall; the water shows its shape, snow and light, but its gullies and trees are
        lost in the ripples, and leaving them out of the reflection halves its drawing cost."""
        k, pts, color = w["k"], w["pts"], w["color"]
        top = min(y for _, y in pts)
        svg.path(f"M{pts[0][0]:.0f} {horizon}" + "".join(f"L{x:.0f} {y:.0f}" for x, y in pts)
                 + f"L{pts[-1][0]:.0f} {horizon}Z",
                 svg.linear(0, top, 0, horizon, [(0, shade(color, 1.08)), (1, shade(color, 0.72))]))
        if not reflected:  # gullies: narrow dark wedges falling from the skyline, snow-filled on the far walls
            d = []
            for u, depth in w["gullies"]:
                x, y = pts[int(u * (len(pts) - 1))]
                drop = (horizon - y) * depth * (0.45 if k < 2 else 1)
                lean = -w["side"] * drop * 0.12
                d.append(f"M{x - 5:.0f} {y + 3:.0f}L{x + lean:.0f} {y + drop:.0f}L{x + 5:.0f} {y + 3:.0f}Z")
            svg.path("".join(d), "#eef2ff" if k < 2 else shade(color, 0.6), opacity="0.5" if k < 2 else "0.55")
        if k < 3:  # snow on the tops, melting into the gullies
            snowline = top + (horizon - top) * 0.35
            run = [p for p in pts if p[1] < snowline]
            if len(run) > 2:
                svg.path(shapes.band(run, [(x, min(snowline, y + 14 + (snowline - y) * 0.35)) for x, y in run]),
                         svg.linear(0, top, 0, snowline, [(0, "#f4f1f8"), (1, "#b9c2dc")]), opacity=f"{0.8 - 0.2 * k:.2f}")
        # the rim catching the last light from the end of the fjord
        svg.path(shapes.band(pts[1:], [(x, y + 5 + 3 * k) for x, y in pts[1:]]), "#f2c8c0",
                 opacity=f"{0.45 - 0.1 * k:.2f}")
        if w["trees"] and not reflected:
            tree_rng = random.Random(len(w["trees"]) * 7 + k)
            d = []
            for u, lift, size in w["trees"]:
                x, y = pts[int(u * (len(pts) - 1))]
                ground = horizon - (horizon - y) * 0.5 * lift
                d.append(shapes.pine(tree_rng, x, ground + 2, 12 + 13 * k * (0.6 + size)))
            svg.path("".join(d), shade(color, 0.62))

    def houses():
        paints = ("#b0a49c", "#a0524a", "#c49a62")  # white, red and ochre wooden houses
        walls_d, roofs, lit = {c: [] for c in paints}, [], []
        for x, w, h, paint, light in village:
            y = horizon + 1 - (x - 1050) * 0.1
            walls_d[paints[paint]].append(f"M{x:.0f} {y:.0f}V{y - h:.0f}H{x + w:.0f}V{y:.0f}Z")
            roofs.append(f"M{x - 3:.0f} {y - h:.0f}L{x + w / 2:.0f} {y - h - w * 0.55:.0f}L{x + w + 3:.0f} {y - h:.0f}Z")
            if light > 0.3:
                lit.append(f"M{x + w * 0.3:.0f} {y - h * 0.65:.0f}h3.5v4.5h-3.5Z")
        church = (1130, horizon - 8)
        walls_d[paints[0]].append(f"M{church[0]} {church[1]}V{church[1] - 40}H{church[0] + 12}V{church[1]}Z")
        roofs.append(f"M{church[0] - 2} {church[1] - 40}L{church[0] + 6} {church[1] - 74}L{church[0] + 14} {church[1] - 40}Z")
        for paint, parts in walls_d.items():
            svg.path("".join(parts), paint)
        svg.path("".join(roofs), "#3e2a36")
        svg.path("".join(lit), "#ffd890")

    def upper(reflected=False):
        sky(svg, [(0, "#0a1230"), (0.4, "#22306a"), (0.62, "#5f6699"), (0.76, "#c396a6"), (0.84, "#f0bca6")],
            bottom=horizon, height=horizon)
        glow(svg, 790, horizon - 40, 640, "#f6cfb6", 0.45, squash=0.55, height=horizon)
        if not reflected:  # stars and thin clouds are too faint to show in the water
            svg.path(shapes.stars(random.Random(star_seed), 170, 0, 0, W, 380, 1, 3.5), "#e8ecff", opacity="0.7")
            cloud_rng = random.Random(cloud_seed)
            streaks(svg, cloud_rng, 7, 430, 640, 260, 560, 14, "#f3b8a8", 0.4)
            streaks(svg, cloud_rng, 5, 260, 420, 320, 620, 10, "#8c8fc4", 0.35)
        svg.path(shapes.area(summit, horizon), svg.linear(0, horizon - 330, 0, horizon,
                                                        [(0, "#f6d8d6"), (0.4, "#a7a8cc"), (1, "#8f97c0")]))
        flank(svg, random.Random(cloud_seed), summit, [790], "#7d84b4", 0.7)
        for w in walls:
            wall(w, reflected)
            if w["side"] > 0:  # mist on the water in front of each pair of walls
                if w["k"] == 2:
                    houses()
                haze(svg, horizon - 10, 26 + 10 * (3 - w["k"]), "#9aa0c8", 0.4 - 0.08 * w["k"])

    upper()
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#5a5e8c"), (1, "#0c1226")]))
    mirror(svg, horizon, lambda: upper(reflected=True), 0.5)
    svg.rect(0, horizon, W, W - horizon, svg.linear(0, horizon, 0, W, [(0, "#0c1226", 0.1), (1, "#060a18", 0.8)]))
    svg.path(shapes.wave_lines(rng, 140, 0, horizon + 8, W, W, 170, 4), "#b8c0e8", opacity="0.2")
    svg.path(shapes.wave_lines(rng, 50, 640, horizon + 6, 940, 1300, 90, 3), "#f6cdb8", opacity="0.35")
    svg.path(shapes.wave_lines(rng, 26, 1060, horizon + 4, 1230, 1080, 26, 3), "#ffd890", opacity="0.55")
    shore = shapes.waves(rng, 1465, ((800, 20), (250, 8)))
    svg.path(shapes.smooth_area(shore), "#05081a")
    trees_on(svg, rng, shore, 9, 120, 240, "#05081a", x0=-30, x1=300)
    trees_on(svg, rng, shore, 7, 110, 220, "#05081a", x0=1300, x1=W + 30)
    svg.path(shapes.grass(rng, 120, -20, W + 20, 1475, 80), "#05081a")


SCENES = [
    ("BG01", "mountains at dawn", mountains_dawn),
    ("BG02", "a lake at dusk", lake_dusk),
    ("BG03", "desert dunes", desert_dunes),
    ("BG04", "a misty forest", misty_forest),
    ("BG05", "a sea coast with cliffs", sea_cliffs),
    ("BG06", "snowy peaks", snowy_peaks),
    ("BG07", "an aurora night", aurora_night),
    ("BG08", "rolling green hills", green_hills),
    ("BG09", "an autumn valley", autumn_valley),
    ("BG10", "a tropical lagoon", tropical_lagoon),
    ("BG11", "a starry canyon", starry_canyon),
    ("BG12", "a lavender field", lavender_field),
    ("BG13", "a waterfall in a gorge", waterfall_gorge),
    ("BG14", "spring blossoms by a river", spring_blossoms),
    ("BG15", "a volcano at night", volcano_night),
    ("BG16", "a fjord at the blue hour", fjord_blue_hour),
]
