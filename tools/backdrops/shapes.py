"""Landscape pieces as SVG path data: ridges, hills, trees, clouds, stars, waves.

Every function takes its random source explicitly so that a scene is reproducible from its seed.
Many small shapes of one colour go into one path (one draw for the rasteriser)."""

import math

from svgdoc import num

W = 1560  # backdrops are square, W x W units


def ridge(rng, base, amp, rough=0.55, levels=7, x0=-40, x1=W + 40, peaks=()):
    """Jagged skyline by midpoint displacement; peaks = ((x, height, width), ...) adds mountains."""
    pts = [base + rng.uniform(-amp, amp) * 0.5, base + rng.uniform(-amp, amp) * 0.5]
    scale = amp
    for _ in range(levels):
        nxt = []
        for a, b in zip(pts, pts[1:]):
            nxt += [a, (a + b) / 2 + rng.uniform(-scale, scale)]
        nxt.append(pts[-1])
        pts = nxt
        scale *= rough
    n = len(pts) - 1
    out = []
    for i, y in enumerate(pts):
        x = x0 + (x1 - x0) * i / n
        for px, ph, pw in peaks:
            u = abs(x - px) / pw
            y -= ph * (0.5 * math.exp(-u * u) + 0.5 * math.exp(-1.6 * u))
        out.append((x, y))
    return out


def waves(rng, base, terms, x0=-40, x1=W + 40, step=20):
    """Smooth rolling line: a sum of sines with random phases; terms = ((period, amplitude), ...)."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in terms]
    out = []
    x = x0
    while x <= x1 + step:
        y = base + sum(a * math.sin(2 * math.pi * x / p + ph) for (p, a), ph in zip(terms, phases))
        out.append((x, y))
        x += step
    return out


def height_at(pts, x):
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa)
    return pts[-1][1] if x > pts[-1][0] else pts[0][1]


def area(pts, bottom=W + 10):
    """Closed path under a polyline down to `bottom`."""
    d = [f"M{num(pts[0][0])} {num(bottom)}"]
    d += [f"L{num(x)} {num(y)}" for x, y in pts]
    d.append(f"L{num(pts[-1][0])} {num(bottom)}Z")
    return "".join(d)


def smooth_area(pts, bottom=W + 10):
    """Closed path under a Catmull-Rom curve through pts, down to `bottom`."""
    d = [f"M{num(pts[0][0])} {num(bottom)}L{num(pts[0][0])} {num(pts[0][1])}"]
    d.append(curve(pts))
    d.append(f"L{num(pts[-1][0])} {num(bottom)}Z")
    return "".join(d)


def curve(pts):
    """Cubic segments through pts (no initial move)."""
    d = []
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return "".join(d)


def band(top, bottom_pts):
    """Closed path between an upper polyline and a lower one (given left to right)."""
    d = [f"M{num(top[0][0])} {num(top[0][1])}"]
    d += [f"L{num(x)} {num(y)}" for x, y in top[1:]]
    d += [f"L{num(x)} {num(y)}" for x, y in reversed(bottom_pts)]
    return "".join(d) + "Z"


def disc(x, y, r):
    """A circle as a sub-path (clockwise), so that many of them union in one path."""
    return (f"M{num(x - r)} {num(y)}A{num(r)} {num(r)} 0 1 1 {num(x + r)} {num(y)}"
            f"A{num(r)} {num(r)} 0 1 1 {num(x - r)} {num(y)}Z")


def pine(rng, x, y, h, w=None):
    """A fir silhouette standing at (x, y): tiers of ragged triangles and a short trunk."""
    w = w or h * 0.36
    tiers = 4 if h > 40 else 3
    d = [f"M{num(x - w * 0.06)} {num(y)}L{num(x - w * 0.06)} {num(y - h * 0.12)}"]
    left, right = [], []
    for t in range(tiers):
        f = t / tiers
        ty = y - h * (0.1 + 0.9 * f)
        tw = w * (1 - f * 0.78) * rng.uniform(0.85, 1.1)
        nxt = y - h * (0.1 + 0.9 * (t + 1) / tiers)
        left += [(x - tw / 2, ty), (x - tw * 0.18, ty - (ty - nxt) * 0.25)]
        right += [(x + tw / 2, ty), (x + tw * 0.18, ty - (ty - nxt) * 0.25)]
    d += [f"L{num(px)} {num(py)}" for px, py in left]
    d.append(f"L{num(x)} {num(y - h)}")
    d += [f"L{num(px)} {num(py)}" for px, py in reversed(right)]
    d.append(f"L{num(x + w * 0.06)} {num(y - h * 0.12)}L{num(x + w * 0.06)} {num(y)}Z")
    return "".join(d)


def round_tree(rng, x, y, h):
    """A broadleaf tree: a trunk and a crown of a few overlapping discs."""
    r = h * 0.3
    d = [f"M{num(x - h * 0.035)} {num(y)}L{num(x - h * 0.025)} {num(y - h * 0.5)}"
         f"L{num(x + h * 0.025)} {num(y - h * 0.5)}L{num(x + h * 0.035)} {num(y)}Z"]
    for _ in range(5):
        d.append(disc(x + rng.uniform(-r, r) * 0.6, y - h + r + rng.uniform(0, r * 0.8),
                      r * rng.uniform(0.55, 0.8)))
    return "".join(d)


def cloud(rng, x, y, w, h, count=7):
    """A rounded heap of smoke or cloud: discs along a flat base, biggest in the middle."""
    d = []
    for i in range(count):
        t = (i + 0.5) / count
        r = h * (0.35 + 0.65 * math.sin(math.pi * t)) * rng.uniform(0.75, 1.05)
        cx = x - w / 2 + w * t + rng.uniform(-w, w) * 0.03
        d.append(disc(cx, y - r * 0.7, r))
    return "".join(d)


def puffs(discs, shrink=1.0, lift=0.0, shift=0.0):
    """Discs (x, y, r) of a cloud as one path; shrink, lift and shift (in radii) give the lit
    part of the very same cloud."""
    return "".join(disc(x + shift * r, y - lift * r, r * shrink) for x, y, r in discs)


def tower(rng, x, y, w, h):
    """A fair-weather cumulus that grows upwards: a wide row of puffs on a flat base, narrower
    rows heaped on it, one dome on top."""
    out = []
    for row, count in enumerate((6, 4, 2)):
        span = w * (1 - 0.28 * row)
        for i in range(count):
            t = (i + 0.5) / count
            r = h * (0.32 - 0.02 * row) * (0.75 + 0.5 * math.sin(math.pi * t)) * rng.uniform(0.85, 1.1)
            out.append((x - span / 2 + span * t + rng.uniform(-0.04, 0.04) * w,
                        y - r * 0.8 - row * h * 0.3 * rng.uniform(0.85, 1.1), r))
    return out


def bank(rng, x, y, w, h):
    """A long low bank of small puffs with a ragged top, as sea wind stretches clouds out."""
    out = []
    count = int(w / (h * 0.2))
    for i in range(count):
        t = (i + 0.5) / count
        r = h * rng.uniform(0.3, 0.6) * (0.55 + 0.45 * math.sin(math.pi * t))
        out.append((x - w / 2 + w * t + rng.uniform(-0.3, 0.3) * r, y - r * 0.6 + rng.uniform(-0.1, 0.1) * h, r))
    return out


def tuft(rng, x, y, w):
    """A small trade-wind cumulus: a few puffs, biggest in the middle, on a base of small ones
    that keeps it flat below."""
    count = rng.randrange(3, 6)
    top = [(x - w / 2 + w * (i + 0.5) / count, y - w * 0.12 * (0.6 + math.sin(math.pi * (i + 0.5) / count)),
            w * 0.2 * (0.6 + 0.7 * math.sin(math.pi * (i + 0.5) / count)) * rng.uniform(0.85, 1.15))
           for i in range(count)]
    return top + [(x - w * 0.45 + w * 0.9 * i / 7, y - w * 0.06, w * 0.08) for i in range(8)]


def streak(x, y, w, h):
    """A thin lens shape: long flat clouds, light on water."""
    return (f"M{num(x - w / 2)} {num(y)}Q{num(x)} {num(y - h)} {num(x + w / 2)} {num(y)}"
            f"Q{num(x)} {num(y + h * 0.4)} {num(x - w / 2)} {num(y)}Z")


def stars(rng, count, x0, y0, x1, y1, rmin, rmax, weight=None):
    """Small four-point sparks scattered in a box; weight(x, y) in 0..1 thins them out."""
    d = []
    placed = 0
    tries = 0
    while placed < count and tries < count * 20:
        tries += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if weight and rng.random() > weight(x, y):
            continue
        r = rmin + (rmax - rmin) * rng.random() ** 3
        d.append(f"M{num(x)} {num(y - r)}L{num(x + r * 0.8)} {num(y)}L{num(x)} {num(y + r)}"
                 f"L{num(x - r * 0.8)} {num(y)}Z")
        placed += 1
    return "".join(d)


def wave_lines(rng, count, x0, y0, x1, y1, length, thick, spread=1.0):
    """Short horizontal crests of water, longer and thicker towards the viewer (lower y)."""
    d = []
    for _ in range(count):
        y = rng.uniform(y0, y1)
        depth = (y - y0) / max(1, y1 - y0)
        near = 0.3 + 0.7 * depth ** spread
        w = length * near * rng.uniform(0.5, 1.2)
        x = rng.uniform(x0 - w / 2, x1 + w / 2)
        d.append(streak(x, y, w, thick * near))
    return "".join(d)


def palm(rng, x, y, h, lean):
    """A palm: a curved tapering trunk and arching feathered fronds, one path."""
    tx, ty = x + lean * h, y - h
    cx = x + lean * h * 0.15
    d = [f"M{num(x - 14)} {num(y)}Q{num(cx - 10)} {num(y - h * 0.55)} {num(tx - 5)} {num(ty)}"
         f"L{num(tx + 5)} {num(ty)}Q{num(cx + 10)} {num(y - h * 0.55)} {num(x + 14)} {num(y)}Z"]
    for deg in (-40, -12, 18, 50, 80, 110, 142, 172, 200, 225):
        a = math.radians(deg + rng.uniform(-8, 8))
        length = h * rng.uniform(0.36, 0.46)
        up = max(0.0, math.sin(a))
        ex = tx + math.cos(a) * length
        ey = ty - math.sin(a) * length * 0.6 + length * (0.45 - 0.3 * up)
        mx = tx + math.cos(a) * length * 0.5
        my = ty - math.sin(a) * length * 0.5 - length * 0.18
        left, right = [], []
        for k in range(1, 19):
            t = k / 18
            px = (1 - t) ** 2 * tx + 2 * (1 - t) * t * mx + t * t * ex
            py = (1 - t) ** 2 * ty + 2 * (1 - t) * t * my + t * t * ey
            gx = 2 * (1 - t) * (mx - tx) + 2 * t * (ex - mx)
            gy = 2 * (1 - t) * (my - ty) + 2 * t * (ey - my)
            g = math.hypot(gx, gy) or 1
            nx, ny = -gy / g, gx / g
            wdt = length * 0.13 * math.sin(math.pi * min(1.0, t * 1.05)) + 0.8
            jag = wdt * (1.0 if k % 2 else 0.35)
            back = wdt * (0.9 if k % 2 else 0)  # leaflet tips sweep towards the frond's end
            left.append((px + nx * jag + gx / g * back, py + ny * jag + gy / g * back))
            right.append((px - nx * jag + gx / g * back, py - ny * jag + gy / g * back))
        d.append(f"M{num(tx)} {num(ty)}" + "".join(f"L{num(px)} {num(py)}" for px, py in left)
                 + "".join(f"L{num(px)} {num(py)}" for px, py in reversed(right)) + "Z")
    return "".join(d)


def shadow_faces(rng, pts, summits):
    """Shaded flanks of mountains lit from the left: for each summit x, the lens between the
    skyline falling to the next valley and a jagged spine that drops steeply from the summit
    and bows out to meet the skyline in that valley."""
    d = []
    for sx in summits:
        near = [p for p in pts if abs(p[0] - sx) < 260]
        top = min(near, key=lambda p: p[1])
        k = pts.index(top)
        while k + 1 < len(pts) and (pts[k + 1][1] >= pts[k][1] - 2 or pts[k][0] - top[0] < 60):
            k += 1
        valley = pts[k]
        spine = []
        for step in range(1, 10):
            t = step / 10
            spine.append((top[0] + (valley[0] - top[0]) * t ** 2.2 + rng.uniform(-8, 8),
                          top[1] + (valley[1] - top[1]) * t ** 0.6))
        outline = spine + list(reversed(pts[pts.index(top) + 1:k + 1]))
        d.append(f"M{num(top[0])} {num(top[1])}" + "".join(f"L{num(px)} {num(py)}" for px, py in outline) + "Z")
    return "".join(d)


def dune_line(rng, base, amp, period, x0=-40, x1=W + 40, step=12):
    """Skyline of a dune field: crests steeper and troughs rounder than a sine's, as wind
    leaves sand. A sum of two sines in -1..1 is bent so that it climbs faster towards the top."""
    terms = ((period, 0.75), (period * rng.uniform(0.38, 0.5), 0.25))
    out = []
    for x, y in waves(rng, 0, terms, x0, x1, step):
        u = (1 - y) / 2  # 0 at a crest, 1 in a trough
        out.append((x, base - amp + 2 * amp * max(0.0, u) ** 0.75))
    return out


def crests(pts):
    """Index ranges of the slopes around each crest: (trough before, crest, trough after)."""
    out = []
    for i in range(1, len(pts) - 1):
        if pts[i][1] < pts[i - 1][1] and pts[i][1] <= pts[i + 1][1]:
            j = i
            while j > 0 and pts[j - 1][1] > pts[j][1]:
                j -= 1
            k = i
            while k + 1 < len(pts) and pts[k + 1][1] > pts[k][1]:
                k += 1
            out.append((j, i, k))
    return out


def grass(rng, count, x0, x1, y, h):
    """Blades of grass or reeds along a line, as thin curved spikes."""
    d = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        bh = h * rng.uniform(0.4, 1.0)
        bend = rng.uniform(-0.35, 0.35) * bh
        bw = rng.uniform(2.5, 5)
        d.append(f"M{num(x - bw)} {num(y)}Q{num(x + bend * 0.3)} {num(y - bh * 0.6)} {num(x + bend)} {num(y - bh)}"
                 f"Q{num(x + bend * 0.3 + bw * 0.4)} {num(y - bh * 0.6)} {num(x + bw)} {num(y)}Z")
    return "".join(d)
