"""Checks of the card art tool and of the committed card atlas.

Run: python3 -m unittest discover -s tools/cardart -p 'test_*.py'"""

import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_colours  # noqa: E402
import faces  # noqa: E402
import glyphs  # noqa: E402
import layout  # noqa: E402
import make_cards  # noqa: E402
from svg import Svg  # noqa: E402


def placed(style, text):
    """(scale, ink width) of text drawn as the rank glyph of style: ink includes the stroke."""
    w, h = layout.native_size(style, "rank glyph")
    svg = Svg(w, h)
    glyphs.draw(svg, text, (0, 0, w, h), "#000000", faces.RANK_WEIGHT[style])
    scale = float(re.search(r"scale\(([\d.]+)\)", svg.body[0]).group(1))
    room = w * (glyphs.EM + faces.RANK_WEIGHT[style]) / h - faces.RANK_WEIGHT[style]
    return scale, (glyphs.layout(text, room)[1] + faces.RANK_WEIGHT[style]) * scale


class RankGlyphTest(unittest.TestCase):
    def test_ten_is_as_tall_as_every_single_glyph_rank_and_fills_its_box(self):
        for style in (0, 1):
            box_w, _ = layout.native_size(style, "rank glyph")
            ten_scale, ten_ink = placed(style, "10")
            for value in (1, 2, 7, 8, 9, 11, 12, 13):
                with self.subTest(style=style, rank=value):
                    self.assertAlmostEqual(ten_scale, placed(style, glyphs.rank_text(value))[0], places=3)
            with self.subTest(style=style):
                self.assertLessEqual(ten_ink, box_w + 0.05)
                self.assertGreaterEqual(ten_ink, 0.95 * box_w)

    def test_the_zero_of_ten_stays_between_a_narrow_and_a_single_zero(self):
        single = glyphs.GLYPHS["0"][0]
        for room, want in [(200, single), (70, 44), (60, 34), (10, 30)]:
            with self.subTest(room=room):
                self.assertEqual(glyphs.ten(room)[1][0], want)


class FourColourTest(unittest.TestCase):
    def closest(self, colours):
        return min((d, vision) for vision, pairs in check_colours.distances(colours).items() for _, _, d in pairs)

    def test_the_four_suit_colours_stay_apart_in_every_simulated_vision(self):
        distance, vision = self.closest(check_colours.four_colours())
        self.assertGreaterEqual(distance, check_colours.MIN_DISTANCE, vision)

    def test_the_simulation_brings_together_what_a_colour_blind_player_confuses(self):
        # pairs far apart in normal vision that one kind of colour blindness confuses: an olive
        # and a dark green beside the hearts' red, a blue beside a teal
        for a, b, vision in [("#c8202f", "#6a7a20", "deuteranopia"), ("#c8202f", "#00643c", "protanopia"),
                             ("#2a6fd0", "#2a9a9a", "tritanopia")]:
            with self.subTest(vision=vision):
                seen = dict((v, d) for v, [(_, _, d)] in check_colours.distances({"a": a, "b": b}).items())
                self.assertGreater(seen["normal"], 2 * check_colours.MIN_DISTANCE)
                self.assertLess(seen[vision], check_colours.MIN_DISTANCE)

    def test_four_colour_faces_name_their_own_sprites_only_for_diamonds_and_clubs(self):
        for suit, colour, mark in [("Diamonds", "Blue", "-4c"), ("Clubs", "Green", "-4c"),
                                   ("Hearts", "Red", ""), ("Spades", "Black", "")]:
            for style in (0, 1):
                sfx = layout.STYLES[style]["suffix"]
                with self.subTest(suit=suit, style=style):
                    names = [n for n, _, _ in layout.face_sprites(style, suit, 12, four=True)]
                    self.assertIn(f"Card-{colour}-Num-12{sfx}", names)
                    self.assertIn(f"Card-Color-{suit}{mark}{sfx}", names)
                    self.assertIn(f"Card-Texture-Queen{suit}{mark}{sfx}", names)


class AtlasFilesTest(unittest.TestCase):
    def test_committed_atlas_is_what_the_tool_makes(self):
        with tempfile.TemporaryDirectory() as out:
            with open(os.devnull, "w") as quiet:
                stdout, sys.stdout = sys.stdout, quiet
                try:
                    self.assertEqual(make_cards.main(["--out", out]), 0)
                finally:
                    sys.stdout = stdout
            for name in sorted(os.listdir(out)):
                with self.subTest(file=name):
                    with open(os.path.join(out, name), "rb") as a, \
                            open(os.path.join(make_cards.DEFAULT_OUT, name), "rb") as b:
                        self.assertTrue(a.read() == b.read(), f"{name} differs from the tool's output: regenerate")


if __name__ == "__main__":
    unittest.main()
