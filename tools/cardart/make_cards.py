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
import layout  # noqa: E402
import layout_doc  # noqa: E402
import marks  # noqa: E402
import pngart  # noqa: E402

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "atlas", "cards"))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="atlas folder to write (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=0,
                        help="varies the scattered stars and trees of the backs (default: %(default)s)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    written = []
    for name, svg in faces.all_sprites() + courts.all_sprites() + backs.all_sprites(args.seed):
        written.append(svg.save(args.out, name))
    # the style samples are composed from the faces written above
    for name, svg in marks.all_sprites(args.out):
        written.append(svg.save(args.out, name))
    written += pngart.all_pngs(args.out)
    written.append(layout_doc.save(args.out))
    for path in written:
        print("wrote", os.path.relpath(path))
    missing = [n for n in expected_names() if not any(os.path.exists(os.path.join(args.out, n + e)) for e in (".svg", ".png"))]
    print(f"make_cards: {len(written)} files written to {args.out}; "
          + (f"missing: {', '.join(missing)}" if missing else "every sprite name the game uses is present"))
    return 1 if missing else 0


def expected_names():
    """The sprite names the cards, piles, hints and choosers ask the atlas for."""
    names = ["Card-Empty", "Card-Foundation", "Card-Stock-Empty", "Card-Hint-Frame", "Card-Shadow-Front",
             "Card-Shadow-Back", "Card-Lock", "Card-Lock2", "Card-Style-01", "Card-Style-02"]
    names += [f"Card-Back-BG-{n:02d}" for n in range(1, 34) if n != 12]
    for suffix in ("", "-s2"):
        names.append("Card-Front" + suffix)
        for suit in layout.SUITS:
            names.append(f"Card-Color-{suit}{suffix}")
            names += [f"Card-Texture-{court}{suit}{suffix}" for court in layout.COURTS.values()]
        for suit in layout.FOUR_COLOUR_SUITS:
            names.append(f"Card-Color-{suit}{layout.FOUR_COLOUR}{suffix}")
            names += [f"Card-Texture-{court}{suit}{layout.FOUR_COLOUR}{suffix}" for court in layout.COURTS.values()]
        names += [f"Card-{c}-Num-{r:02d}{suffix}" for c in ("Red", "Black", "Blue", "Green") for r in range(1, 14)]
    return names


if __name__ == "__main__":
    sys.exit(main())
