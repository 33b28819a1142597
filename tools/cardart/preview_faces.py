#!/usr/bin/env python3
"""Composes all 52 faces of both face styles from the atlas sprites, placed as the card
template places them (layout.py), into SVG files in a temporary folder, and renders them
with svgsheet into contact sheets at 1x and 2x, to judge the composition as a player would."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import layout  # noqa: E402
from compose import Composer  # noqa: E402
from make_cards import DEFAULT_OUT  # noqa: E402
from svg import Svg  # noqa: E402

def default_svgsheet():
    """svgsheet from PATH, else from the repository's usual build folder."""
    return shutil.which("svgsheet") or os.path.normpath(
        os.path.join(HERE, "..", "..", "build", "tools", "svgsheet", "svgsheet"))


def compose_faces(atlas, folder, style):
    composer = Composer(atlas)
    paths = []
    for suit in layout.SUITS:
        for rank in range(1, 14):
            svg = Svg(layout.CARD_W, layout.CARD_H, note="made by tools/cardart/preview_faces.py")
            composer.card(svg, style, suit, rank)
            paths.append(svg.save(folder, f"face{style}-{suit}-{rank:02d}"))
    return paths


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--atlas", default=DEFAULT_OUT, help="card atlas folder (default: %(default)s)")
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "cardart-preview"),
                        help="folder for the composed faces and the sheets (default: %(default)s)")
    parser.add_argument("--svgsheet", default=default_svgsheet(), help="svgsheet program (default: %(default)s)")
    parser.add_argument("--background", default="2b5d3a", help="sheet colour, RRGGBB (default: %(default)s)")
    args = parser.parse_args(argv)
    if not os.path.exists(args.svgsheet):
        print(f"preview_faces: no svgsheet at {args.svgsheet}; build the target svgsheet and pass --svgsheet",
              file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    written = []
    for style in (0, 1):
        faces = compose_faces(args.atlas, args.out, style)
        written += faces
        for scale in (1, 2):
            sheet = os.path.join(args.out, f"faces-style{style}-{scale}x.png")
            cmd = [args.svgsheet, "--scale", str(scale), "--columns", "13", "--background", args.background,
                   sheet, str(layout.CARD_W), str(layout.CARD_H)] + faces
            if subprocess.run(cmd).returncode != 0:
                print(f"preview_faces: svgsheet failed on {sheet}", file=sys.stderr)
                return 1
            written.append(sheet)
    print(f"preview_faces: {len(written)} files written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
