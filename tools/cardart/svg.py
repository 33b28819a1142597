"""A tiny SVG writer for the card atlas, limited to what the game's rasteriser draws: paths,
basic shapes, linear and radial gradients, opacity and transforms on groups."""

import os

TOOL_NOTE = "made by tools/cardart/make_cards.py"


def num(v):
    """Shortest text for a coordinate, two places at most: small files, stable diffs."""
    if isinstance(v, str):
        return v
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def mix(a, b, t):
    """Colour between a and b ("#rrggbb"); t = 0 gives a, 1 gives b."""
    t = max(0.0, min(1.0, t))
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def dark(c, t):
    return mix(c, "#000000", t)


def light(c, t):
    return mix(c, "#ffffff", t)


def _attrs(kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value)}"')
    return " ".join(parts)


def _percent(**kw):
    return {k: (None if v is None else num(v * 100) + "%") for k, v in kw.items()}


def rounded_rect_path(x, y, w, h, r):
    """A rounded rectangle as a path, so it can be combined with others under evenodd."""
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}"
            f"H{num(x + r)}A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}"
            f"V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)}Z")


def poly(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


class Svg:
    """Collects gradients and elements and writes one document whose viewBox is the sprite's
    size in UI units. Nested groups are opened with group() and closed with end()."""

    def __init__(self, width, height, note=TOOL_NOTE):
        self.width, self.height, self.note = width, height, note
        self.defs, self.body = [], []
        self.depth = 1
        self.next_id = 0

    def _id(self):
        self.next_id += 1
        return f"d{self.next_id}"

    # The rasteriser scales bounding-box gradient coordinates only when they are percentages,
    # so fractions of the shape's box are written as such.
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient across the shape's box (coordinates 0 to 1); stops are
        (offset, colour[, opacity]). Returns the fill value."""
        gid = self._id()
        self.defs.append(f'<linearGradient id="{gid}" {_attrs(_percent(x1=x1, y1=y1, x2=x2, y2=y2))}>'
                         + "".join(self._stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient in the shape's box (coordinates 0 to 1)."""
        gid = self._id()
        self.defs.append(f'<radialGradient id="{gid}" {_attrs(_percent(cx=cx, cy=cy, r=r, fx=fx, fy=fy))}>'
                         + "".join(self._stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        opacity = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
        return f'<stop offset="{num(s[0])}" stop-color="{s[1]}"{opacity}/>'

    def raw(self, body, defs=""):
        """Adds markup made elsewhere (a sprite being composed into a larger picture)."""
        if defs:
            self.defs.append(defs)
        self.body.append(body)

    def add(self, tag, **kw):
        self.body.append("  " * self.depth + f"<{tag} {_attrs(kw)}/>")

    def group(self, **kw):
        self.body.append("  " * self.depth + (f"<g {_attrs(kw)}>" if kw else "<g>"))
        self.depth += 1

    def end(self):
        self.depth -= 1
        self.body.append("  " * self.depth + "</g>")

    def path(self, d, **kw):
        self.add("path", d=d, **kw)

    def rect(self, x, y, w, h, **kw):
        self.add("rect", x=x, y=y, width=w, height=h, **kw)

    def circle(self, cx, cy, r, **kw):
        self.add("circle", cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)

    def polygon(self, points, **kw):
        self.add("polygon", points=poly(points), **kw)

    def polyline(self, points, **kw):
        self.add("polyline", points=poly(points), **kw)

    def text(self):
        w, h = num(self.width), num(self.height)
        head = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
                f"  <!-- {self.note} -->"]
        if self.defs:
            head.append("  <defs>" + "".join(self.defs) + "</defs>")
        return "\n".join(head + self.body + ["</svg>", ""])

    def save(self, folder, name):
        path = os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return path
