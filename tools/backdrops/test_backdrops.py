"""Checks of the backdrop tool and of the committed backdrops.

Run: python3 -m unittest discover -s tools/backdrops -p 'test_*.py'
The brightness check needs svgsheet ($SVGSHEET, the PATH or build/) and ImageMagick."""

import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_backdrops  # noqa: E402
import mockup  # noqa: E402
import shapes  # noqa: E402
import svgdoc  # noqa: E402

def backdrop_names():
    return sorted(f[:-4] for f in os.listdir(mockup.BG) if re.fullmatch(r"BG\d\d\.svg", f))


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def check_svg(test, path, view_box):
    text = read(path)
    test.assertEqual(svgdoc.problems(text), [], path)
    test.assertIn(f'viewBox="{view_box}"', text, path)


class SvgDocTest(unittest.TestCase):
    def test_mix(self):
        cases = [("#000000", "#ffffff", 0, "#000000"), ("#000000", "#ffffff", 1, "#ffffff"),
                 ("#000000", "#ffffff", 0.5, "#808080"), ("#204060", "#204060", 0.3, "#204060"),
                 ("#ff0000", "#0000ff", 2, "#0000ff")]
        for a, b, t, want in cases:
            with self.subTest(a=a, b=b, t=t):
                self.assertEqual(svgdoc.mix(a, b, t), want)

    def test_num_is_short_and_never_negative_zero(self):
        for value, want in [(1.0, "1"), (-0.04, "0"), (2.26, "2.3"), (1560, "1560"), (-12.5, "-12.5")]:
            with self.subTest(value=value):
                self.assertEqual(svgdoc.num(value), want)

    def test_tone_reaches_fills_strokes_and_stops_but_not_none(self):
        svg = svgdoc.Svg(10, 10, "test")
        svg.tone = ("#000000", 0.5)
        fill = svg.linear(0, 0, 0, 10, [(0, "#ffffff"), (1, "#ffffff", 0.5)])
        svg.rect(0, 0, 10, 10, fill)
        svg.path("M0 0L1 1", "none", stroke="#ffffff")
        svg.tone = None
        svg.circle(5, 5, 1, "#ffffff")
        text = svg.text()
        self.assertEqual(text.count('stop-color="#808080"'), 2)
        self.assertIn('fill="none" stroke="#808080"', text)
        self.assertIn('fill="url(#g1)"', text)
        self.assertIn('<circle cx="5" cy="5" r="1" fill="#ffffff"/>', text)

    def test_problems_names_what_the_rasteriser_cannot_draw(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><!-- made by tools/x -->'
        cases = [("", []), ('<text x="1">A</text>', ["<text>"]), ('<rect style="fill:red"/>', ["<rect> with style"]),
                 ('<g filter="url(#f)"><rect/></g>', ["<g> with filter"]),
                 ('<rect fill="url(#nowhere)"/>', ["url(#nowhere) not defined"])]
        for body, want in cases:
            with self.subTest(body=body):
                self.assertEqual(svgdoc.problems(head + body + "</svg>"), want)
        self.assertIn("no viewBox", svgdoc.problems('<svg xmlns="http://www.w3.org/2000/svg"><!-- made by tools/x --></svg>'))


class DuneTest(unittest.TestCase):
    def test_crests_find_each_summit_with_the_slopes_down_to_its_troughs(self):
        # y grows downwards: a crest is a local minimum of y
        cases = [("one dune", [9, 5, 1, 4, 8], [(0, 2, 4)]),
                 ("two dunes with a trough between", [9, 2, 6, 8, 3, 9], [(0, 1, 3), (3, 4, 5)]),
                 ("a flat top is one crest", [9, 2, 2, 9], [(0, 1, 1)]),
                 ("a slope alone has none", [9, 7, 5, 3], [])]
        for label, ys, want in cases:
            with self.subTest(label):
                self.assertEqual(shapes.crests([(10 * i, y) for i, y in enumerate(ys)]), want)


class BackdropFilesTest(unittest.TestCase):
    def test_at_least_twelve_numbered_backdrops_each_with_a_thumbnail(self):
        names = backdrop_names()
        self.assertGreaterEqual(len(names), 12)
        self.assertEqual(names, [f"BG{i:02d}" for i in range(1, len(names) + 1)])
        for name in names:
            self.assertTrue(os.path.exists(os.path.join(mockup.BG, f"{name}-thumb.svg")), name)

    def test_only_drawing_the_rasteriser_supports(self):
        for name in backdrop_names():
            with self.subTest(name=name):
                check_svg(self, os.path.join(mockup.BG, name + ".svg"), "0 0 1560 1560")
                check_svg(self, os.path.join(mockup.BG, name + "-thumb.svg"), "0 0 200 200")

    def test_committed_files_are_what_the_tool_makes(self):
        with tempfile.TemporaryDirectory() as out:
            make_backdrops.main(["--out", out])
            made = sorted(os.listdir(out))
            committed = sorted(f for f in os.listdir(mockup.BG) if f.endswith(".svg"))
            self.assertEqual(made, committed)
            for f in made:
                with self.subTest(file=f):
                    self.assertTrue(read(os.path.join(out, f), "rb") == read(os.path.join(mockup.BG, f), "rb"),
                                    f"{f} differs from the tool's output: regenerate")

    def test_another_seed_gives_another_landscape(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            make_backdrops.main(["--out", a, "--only", "BG01"])
            make_backdrops.main(["--out", b, "--only", "BG01", "--seed", "7"])
            self.assertNotEqual(read(os.path.join(a, "BG01.svg")), read(os.path.join(b, "BG01.svg")))


@unittest.skipUnless(os.path.exists(mockup.find_svgsheet()) and shutil.which("convert"),
                     "needs svgsheet and ImageMagick")
class BrightnessTest(unittest.TestCase):
    """White cards must stand out: where they lie, the picture stays mid-dark in both shapes."""

    def test_table_area_is_calm_for_white_cards(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name in backdrop_names():
                for shape, (w, h) in mockup.SHAPES.items():
                    with self.subTest(name=name, shape=shape):
                        mean, p90 = mockup.brightness(mockup.cover(mockup.find_svgsheet(), name, w, h, tmp), shape)
                        self.assertLessEqual(mean, 0.5)
                        self.assertLessEqual(p90, 0.62)
                        self.assertGreaterEqual(mean, 0.12, "too dark to read as a picture")


if __name__ == "__main__":
    unittest.main()
