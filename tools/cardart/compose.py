"""Composes finished sprites into one SVG the way the card template lays them out, by
copying each sprite's shapes into a group that maps its viewBox onto its place on the card."""

import os
import re
import xml.etree.ElementTree as ET

import layout

NS = "{http://www.w3.org/2000/svg}"


def _plain(element, prefix):
    """element's markup without the namespace, with its ids made unique by prefix."""
    for node in element.iter():
        node.tag = node.tag.replace(NS, "")
        if "id" in node.attrib:
            node.attrib["id"] = prefix + node.attrib["id"]
        for key, value in node.attrib.items():
            if "url(#" in value:
                node.attrib[key] = value.replace("url(#", "url(#" + prefix)
    return ET.tostring(element, encoding="unicode", short_empty_elements=True)


class Composer:
    def __init__(self, atlas):
        self.atlas = atlas
        self.count = 0

    def place(self, svg, name, x, y, w, h, transform=""):
        """Draws sprite name into svg over the rectangle (x, y, w, h) in svg's own units."""
        root = ET.parse(os.path.join(self.atlas, name + ".svg")).getroot()
        vb = [float(v) for v in root.attrib["viewBox"].split()]
        self.count += 1
        prefix = f"s{self.count}"
        defs = "".join(_plain(child, prefix) for d in root.findall(NS + "defs") for child in d)
        inner = "".join(_plain(child, prefix) for child in root if child.tag != NS + "defs")
        inner = re.sub(r"\s+<", "<", inner)
        move = f"{transform} translate({x:.3f} {y:.3f}) scale({w / vb[2]:.4f} {h / vb[3]:.4f}) translate({-vb[0]} {-vb[1]})"
        svg.raw(f'<g transform="{move.strip()}">{inner}</g>', defs)

    def card(self, svg, style, suit, rank, transform=""):
        """Draws one whole face, with its top-left corner at svg's origin (after transform)."""
        for name, (w, h), (cx, cy) in layout.face_sprites(style, suit, rank):
            x = layout.CARD_W / 2 + cx - w / 2
            y = layout.CARD_H / 2 - cy - h / 2
            self.place(svg, name, x, y, w, h, transform)
