"""A small SVG writer limited to what the game's rasteriser draws: paths, basic shapes,
linear and radial gradients, opacity and transforms on groups. Shared by the art tools."""

import xml.etree.ElementTree as ET

ALLOWED_ELEMENTS = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline",
                    "polygon", "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRIBUTES = {"style", "class", "filter", "mask", "clip-path", "href"}
NS = "{http://www.w3.org/2000/svg}"


def num(v):
    """Shortest decimal text with one place at most: keeps files small and diffs stable."""
    text = f"{v:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def mix(a, b, t):
    """Colour between a and b ("#rrggbb"), t = 0 gives a, 1 gives b."""
    t = max(0.0, min(1.0, t))
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade(c, f):
    """Colour c scaled in brightness by f (below 1 darker, above 1 lighter towards white)."""
    return mix(c, "#000000", 1 - f) if f <= 1 else mix(c, "#ffffff", f - 1)


def luminance(c):
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


class Svg:
    """Collects gradients and elements, then writes one document with a viewBox in UI units."""

    def __init__(self, width, height, tool):
        self.width = width
        self.height = height
        self.tool = tool
        self.defs = []
        self.body = []
        self.stack = [self.body]
        self.next_id = 0
        self.tone = None  # (tint, amount): mixed into every colour added while set

    def _id(self):
        self.next_id += 1
        return f"g{self.next_id}"

    def _color(self, value):
        if self.tone and isinstance(value, str) and len(value) == 7 and value.startswith("#"):
            return mix(value, self.tone[0], self.tone[1])
        return value

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, color = stop[0], self._color(stop[1])
            opacity = stop[2] if len(stop) > 2 else 1
            extra = f' stop-opacity="{opacity:.3g}"' if opacity < 1 else ""
            out.append(f'<stop offset="{offset:.3g}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self._id()
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'{attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))}>'
                         f'{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, transform=None):
        gid = self._id()
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'{attrs(cx=float(cx), cy=float(cy), r=float(r), gradientTransform=transform)}>'
                         f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, tag, **kw):
        for key in ("fill", "stroke"):
            if key in kw:
                kw[key] = self._color(kw[key])
        self.stack[-1].append(f"<{tag} {attrs(**kw)}/>")

    def path(self, d, fill, **kw):
        if d:
            self.add("path", d=d, fill=fill, **kw)

    def rect(self, x, y, w, h, fill, **kw):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h), fill=fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.add("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)

    def group(self, **kw):
        """Context manager: elements added inside go into one <g> with these attributes."""
        svg = self

        class _Group:
            def __enter__(self):
                svg.stack.append([])

            def __exit__(self, *exc):
                inner = svg.stack.pop()
                if inner:
                    svg.stack[-1].append(f"<g {attrs(**kw)}>" + "\n".join(inner) + "</g>")
                return False

        return _Group()

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {num(self.width)} {num(self.height)}" '
                f'width="{num(self.width)}" height="{num(self.height)}">\n'
                f'<!-- made by {self.tool} -->\n')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def problems(text):
    """What in an SVG text the game's rasteriser would not draw as meant: unknown elements,
    styling attributes, gradients used but not defined, a missing viewBox or tool comment."""
    found = []
    if "<!-- made by tools/" not in text:
        found.append("no comment naming the tool")
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return found + [f"not XML: {e}"]
    if not root.get("viewBox"):
        found.append("no viewBox")
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for element in root.iter():
        tag = element.tag.replace(NS, "")
        if tag not in ALLOWED_ELEMENTS:
            found.append(f"<{tag}>")
        bad = sorted({a.split("}")[-1] for a in element.attrib} & FORBIDDEN_ATTRIBUTES)
        if bad:
            found.append(f"<{tag}> with {', '.join(bad)}")
        for key in ("fill", "stroke"):
            value = element.get(key, "")
            if value.startswith("url(#") and value[5:-1] not in ids:
                found.append(f"{value} not defined")
    return found


def write(path, svg):
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())
    return path
