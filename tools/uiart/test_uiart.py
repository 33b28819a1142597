"""Checks of the interface art tool and of the committed "ui" atlas.

Run: python3 -m unittest discover -s tools/uiart -p 'test_*.py'"""

import os
import re
import struct
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "backdrops"))

import glows  # noqa: E402
import make_uiart  # noqa: E402
import svgdoc  # noqa: E402

UI = os.path.normpath(make_uiart.DEFAULT_OUT)
ADS = os.path.normpath(make_uiart.DEFAULT_ADS_OUT)

# The sprite names the game's screens ask the atlas for.
REQUIRED = (
    [f"Icon-{n}" for n in ("Options", "Daily", "Game", "Hint", "Undo", "MoreGames", "Collapse", "Statistics",
                           "Backdrop", "CardBack", "Close", "Back", "Check", "Play", "Sound", "Language", "Share",
                           "Rate")]
    + ["Bar-Top", "Bar-Bottom", "Dialog-Panel", "Dialog-Dim", "Button-Primary", "Button-Secondary", "Toggle-On",
       "Toggle-Off", "Checkbox-On", "Checkbox-Off", "Tab-On", "Tab-Off", "Progress-Back", "Progress-Fill",
       "Crown", "Crown-Platinum", "Crown-Empty", "Medal-Bronze", "Medal-Silver", "Medal-Gold", "Star", "Star-Empty",
       "New-Mark", "Select-Frame", "Date-Cell", "Date-Cell-Today", "Date-Cell-Solved", "Particle-Diamonds",
       "Particle-Hearts", "Particle-Spades", "Particle-Clubs", "Glow-Soft"]
)


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def read_png(path):
    """(width, height, rows of RGBA tuples, text chunks) of an 8-bit RGBA PNG; checks every CRC."""
    data = read(path, "rb")
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header, texts = 8, b"", None, []
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        assert struct.unpack(">I", data[pos + 8 + size:pos + 12 + size])[0] == zlib.crc32(kind + body), "bad CRC"
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"tEXt":
            texts.append(body.decode("latin-1"))
        pos += 12 + size
    w, h, depth, color = header[:4]
    assert (depth, color) == (8, 6), "not 8-bit RGBA"
    raw = zlib.decompress(idat)
    rows = []
    for j in range(h):
        line = raw[j * (4 * w + 1):(j + 1) * (4 * w + 1)]
        assert line[0] == 0, "only unfiltered rows are expected"
        rows.append([tuple(line[1 + 4 * i:5 + 4 * i]) for i in range(w)])
    return w, h, rows, texts


def listed():
    """SPRITES.md rows: name -> (file, width, height)."""
    rows = {}
    for m in re.finditer(r"^\| (\S+) \| (\S+) \| (\d+) x (\d+) \|", read(os.path.join(UI, "SPRITES.md")), re.M):
        rows[m.group(1)] = (m.group(2), int(m.group(3)), int(m.group(4)))
    return rows


class AtlasTest(unittest.TestCase):
    def test_every_sprite_the_game_asks_for_exists(self):
        files = {os.path.splitext(f)[0] for f in os.listdir(UI) if f.endswith((".svg", ".png"))}
        self.assertEqual(sorted(set(REQUIRED) - files), [])

    def test_sprites_md_lists_every_file_with_its_size(self):
        rows = listed()
        files = sorted(f for f in os.listdir(UI) if f.endswith((".svg", ".png")))
        self.assertEqual(sorted(f for f, _, _ in rows.values()), files)
        for name, (file, w, h) in rows.items():
            with self.subTest(sprite=name):
                path = os.path.join(UI, file)
                if file.endswith(".svg"):
                    self.assertIn(f'viewBox="0 0 {w} {h}"', read(path))
                else:
                    self.assertEqual(read_png(path)[:2], (w, h))

    def test_svgs_draw_only_what_the_rasteriser_supports(self):
        for folder in (UI, ADS):
            for f in sorted(os.listdir(folder)):
                if f.endswith(".svg"):
                    with self.subTest(file=f):
                        self.assertEqual(svgdoc.problems(read(os.path.join(folder, f))), [])

    def test_icons_are_white_on_transparent(self):
        for f in sorted(os.listdir(UI)):
            if f.startswith("Icon-"):
                with self.subTest(file=f):
                    text = read(os.path.join(UI, f))
                    colours = set(re.findall(r'(?:fill|stroke)="(#[0-9a-f]{6})"', text))
                    self.assertEqual(colours, {"#ffffff"})
                    self.assertNotIn("<rect", text, "a background would hide the bar behind the icon")

    def test_glows_fade_to_nothing_at_their_edges_and_name_their_tool(self):
        for f in sorted(os.listdir(UI)):
            if f.endswith(".png"):
                with self.subTest(file=f):
                    w, h, rows, texts = read_png(os.path.join(UI, f))
                    self.assertEqual(texts, ["Software\x00made by tools/uiart/make_uiart.py"])
                    corners = [rows[0][0], rows[0][w - 1], rows[h - 1][0], rows[h - 1][w - 1]]
                    self.assertTrue(all(p[3] == 0 for p in corners), corners)
                    self.assertGreater(rows[h // 2][w // 2][3], 200)

    def test_committed_files_are_what_the_tool_makes(self):
        with tempfile.TemporaryDirectory() as out, tempfile.TemporaryDirectory() as ads_out:
            make_uiart.main(["--out", out, "--ads-out", ads_out])
            for made, committed in ((out, UI), (ads_out, ADS)):
                self.assertEqual(sorted(os.listdir(made)),
                                 sorted(f for f in os.listdir(committed) if not f.startswith(".")))
                for f in sorted(os.listdir(made)):
                    with self.subTest(file=f):
                        self.assertTrue(read(os.path.join(made, f), "rb") == read(os.path.join(committed, f), "rb"),
                                        f"{f} differs from the tool's output: regenerate")


class PngWriterTest(unittest.TestCase):
    def test_pixels_come_back_as_written(self):
        pixels = {(0, 0): (255, 0, 0, 255), (1, 0): (0, 255, 0, 128), (2, 0): (0, 0, 255, 0),
                  (0, 1): (1, 2, 3, 4), (1, 1): (250, 251, 252, 253), (2, 1): (0, 0, 0, 255)}
        with tempfile.TemporaryDirectory() as out:
            path = glows.write_png(os.path.join(out, "t.png"), 3, 2,
                                   lambda x, y: pixels[(int(x * 3), int(y * 2))], "a test")
            w, h, rows, _ = read_png(path)
        self.assertEqual((w, h), (3, 2))
        self.assertEqual({(i, j): rows[j][i] for j in range(2) for i in range(3)}, pixels)


if __name__ == "__main__":
    unittest.main()
