#!/usr/bin/env python3
"""Writes the backdrop pictures BGnn.svg (1560 x 1560 units) and their chooser thumbnails
BGnn-thumb.svg (200 x 200 units: the same scene, scaled down into its own viewBox)."""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenes  # noqa: E402
import svgdoc  # noqa: E402
from shapes import W  # noqa: E402

TOOL = "tools/backdrops/make_backdrops.py"
THUMB = 200
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "assets", "Textures", "UI", "BG")


def build(name, draw, seed, thumb):
    """One scene as an Svg document; the thumbnail reuses the scene's seed, so it shows the
    very same landscape."""
    rng = random.Random(f"{seed}:{name}")
    if not thumb:
        svg = svgdoc.Svg(W, W, TOOL)
        draw(svg, rng)
        return svg
    svg = svgdoc.Svg(THUMB, THUMB, TOOL)
    with svg.group(transform=f"scale({THUMB / W:.6f})"):
        draw(svg, rng)
    return svg


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder to write into (default: assets/Textures/UI/BG)")
    parser.add_argument("--seed", type=int, default=2026, help="random seed for ridges, trees and stars")
    parser.add_argument("--only", action="append", help="write only this backdrop (BG01 ...); may repeat")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    written = []
    for name, title, draw in scenes.SCENES:
        if args.only and name not in args.only:
            continue
        for thumb in (False, True):
            path = os.path.join(args.out, f"{name}-thumb.svg" if thumb else f"{name}.svg")
            svgdoc.write(path, build(name, draw, args.seed, thumb))
            written.append((path, title, os.path.getsize(path)))
    for path, title, size in written:
        print(f"wrote {os.path.relpath(path)}  ({title}, {size // 1024} KiB)")
    print(f"make_backdrops: {len(written)} files, seed {args.seed}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
