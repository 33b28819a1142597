"""Soft art that shapes cannot give: the card shadows and the hint glow, computed from the
distance to a rounded rectangle and written as PNG with zlib and struct alone."""

import math
import os
import struct
import zlib

import layout


def write_png(path, width, height, pixel):
    """Writes an RGBA PNG; pixel(x, y) gives (r, g, b, a) for the pixel centre (x, y)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"tEXt", b"Software\0made by tools/cardart/make_cards.py")
           + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)
    return path


def rounded_rect_distance(x, y, half_w, half_h, r):
    """Signed distance from (x, y) to a rounded rectangle centred on the origin (< 0 inside)."""
    qx, qy = abs(x) - half_w + r, abs(y) - half_h + r
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def shadow(path, size, blur, strength):
    """A blurred card-sized rounded rectangle centred in a canvas of size (UI units); blur is
    the Gaussian's sigma in units. The template places it a little below the card."""
    s = layout.PNG_SCALE
    w, h = size[0] * s, size[1] * s
    hw, hh = layout.CARD_W / 2, layout.CARD_H / 2

    def pixel(px, py):
        x, y = px / s - size[0] / 2, py / s - size[1] / 2
        d = rounded_rect_distance(x, y, hw - 1, hh - 1, layout.CORNER)
        a = strength * 0.5 * math.erfc(d / (blur * math.sqrt(2)))
        return (8, 14, 12, round(255 * a))

    return write_png(path, w, h, pixel)


def glow(path, size, colour, core):
    """A glowing frame hugging the card's edge and fading outwards, for the hint."""
    s = layout.PNG_SCALE
    w, h = size[0] * s, size[1] * s
    hw, hh = layout.CARD_W / 2, layout.CARD_H / 2
    edge = 1 / s  # one pixel, in units, for smooth edges

    def pixel(px, py):
        x, y = px / s - size[0] / 2, py / s - size[1] / 2
        d = rounded_rect_distance(x, y, hw, hh, layout.CORNER)
        line = max(0.0, min(1.0, (1.5 - abs(d - 1.5)) / edge)) if abs(d - 1.5) < 1.5 + edge else 0.0
        reach = min(size[0] - layout.CARD_W, size[1] - layout.CARD_H) / 2 - 1.5  # to the canvas edge
        fade = min(max((d - 1.5) / reach, 0.0), 1.0)
        halo = 0.85 * (1 - fade) ** 2 if d > -1 else 0.0
        a = max(line, halo)
        core_share = line / a if a else 0
        rgb = [round(c + (k - c) * core_share) for c, k in zip(colour, core)]
        return (*rgb, round(255 * a))

    return write_png(path, w, h, pixel)


def all_pngs(out):
    return [
        shadow(os.path.join(out, "Card-Shadow-Front.png"), layout.SHADOW_SIZE, 2.2, 0.38),
        shadow(os.path.join(out, "Card-Shadow-Back.png"), layout.SHADOW_SIZE, 1.8, 0.42),
        glow(os.path.join(out, "Card-Hint-Frame.png"), layout.HINT_SIZE, (255, 196, 40), (255, 246, 200)),
    ]
