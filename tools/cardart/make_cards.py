#!/usr/bin/env python3
"""Writes the card atlas: face bases, rank glyphs, suit pips, court pictures, card backs,
shadows, pile outlines, lock marks, face-style previews, and the layout table LAYOUT.md."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import backs  # noqa: E402
import courts  # noqa: E402
import faces  # noqa: E402
import layout_doc  # noqa: E402
import marks  # noqa: E402
import pngart  # noqa: E402

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "atlas", "cards"))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="atlas folder to write (default: %(default)s)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    written = []
    for name, svg in faces.all_sprites() + courts.all_sprites() + backs.all_sprites():
        written.append(svg.save(args.out, name))
    # the style samples are composed from the faces written above
    for name, svg in marks.all_sprites(args.out):
        written.append(svg.save(args.out, name))
    written += pngart.all_pngs(args.out)
    written.append(layout_doc.save(args.out))
    for path in written:
        print("wrote", os.path.relpath(path))
    print(f"make_cards: {len(written)} files written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
