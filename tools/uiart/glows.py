"""Soft glows as RGBA PNG files, written with the standard library alone (zlib + struct):
the rasteriser of the game has no blur, so anything soft is drawn here pixel by pixel."""

import math
import struct
import zlib


def write_png(path, width, height, pixel, made_by):
    """pixel(x, y) -> (r, g, b, a) in 0..255, x and y at pixel centres in 0..1. The file names
    the tool that made it in a text chunk, as the SVG files do in a comment."""
    rows = bytearray()
    for j in range(height):
        rows.append(0)
        for i in range(width):
            rows.extend(pixel((i + 0.5) / width, (j + 0.5) / height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"tEXt", b"Software\x00made by " + made_by.encode("latin-1")))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))
    return path


def _byte(v):
    return max(0, min(255, round(v * 255)))


def soft(x, y):
    """White light fading smoothly to nothing at the edge."""
    r = math.hypot(x - 0.5, y - 0.5) * 2
    a = max(0.0, 1 - r) ** 2.2
    return 255, 255, 255, _byte(a)


def spark(color):
    """A glowing spark: a white-hot core in `color`, a halo, and four thin rays."""
    cr, cg, cb = (int(color[k:k + 2], 16) / 255 for k in (1, 3, 5))

    def pixel(x, y):
        dx, dy = (x - 0.5) * 2, (y - 0.5) * 2
        r = math.hypot(dx, dy)
        halo = math.exp(-(r / 0.42) ** 2) * 0.75
        rays = (math.exp(-abs(dx) * 28) + math.exp(-abs(dy) * 28)) * max(0.0, 1 - r) ** 1.5 * 0.9
        core = math.exp(-(r / 0.12) ** 2)
        a = min(1.0, halo + rays + core) * max(0.0, 1 - r ** 4)
        white = min(1.0, core + rays * 0.4)
        return (_byte(cr + (1 - cr) * white), _byte(cg + (1 - cg) * white), _byte(cb + (1 - cb) * white), _byte(a))

    return pixel
