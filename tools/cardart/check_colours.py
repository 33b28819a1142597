#!/usr/bin/env python3
"""Checks that the four suit colours of the four-colour faces stay apart for colour-blind
players: each colour is passed through a simulation of protanopia, deuteranopia and
tritanopia (the full-severity matrices of Machado, Oliveira and Fernandes, 2009, applied in
linear RGB) and the CIE76 distance of every pair is printed. Exits 1 when a pair comes closer
than MIN_DISTANCE in any vision."""

import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suits  # noqa: E402

MIN_DISTANCE = 20.0  # CIE76; about 2.3 is just noticeable, 20 is plain at a glance

VISIONS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def four_colours():
    """Suit name -> colour of the four-colour faces."""
    return {suit: suits.colour_of(suit, four=True) for suit in ("Hearts", "Spades", "Diamonds", "Clubs")}


def linear(hex_colour):
    out = []
    for i in (1, 3, 5):
        c = int(hex_colour[i:i + 2], 16) / 255
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return out


def simulate(rgb, vision):
    return [min(1.0, max(0.0, sum(m * c for m, c in zip(row, rgb)))) for row in VISIONS[vision]]


def lab(rgb):
    """CIELAB of a linear sRGB colour, D65 white."""
    r, g, b = rgb
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           0.0193 * r + 0.1192 * g + 0.9505 * b)
    white = (0.95047, 1.0, 1.08883)

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29
    fx, fy, fz = (f(v / w) for v, w in zip(xyz, white))
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def distances(colours):
    """{vision: [(suit a, suit b, distance)]} for every pair of colours."""
    out = {}
    for vision in VISIONS:
        seen = {suit: lab(simulate(linear(c), vision)) for suit, c in colours.items()}
        out[vision] = [(a, b, sum((p - q) ** 2 for p, q in zip(seen[a], seen[b])) ** 0.5)
                       for a, b in itertools.combinations(colours, 2)]
    return out


def main():
    colours = four_colours()
    print("colours: " + ", ".join(f"{s} {c}" for s, c in colours.items()))
    worst = None
    for vision, pairs in distances(colours).items():
        print(f"{vision:13s} " + "  ".join(f"{a[0]}-{b[0]} {d:5.1f}" for a, b, d in pairs))
        low = min(pairs, key=lambda p: p[2])
        if worst is None or low[2] < worst[3]:
            worst = (vision, *low)
    print(f"closest: {worst[1]} and {worst[2]} under {worst[0]}, {worst[3]:.1f} (at least {MIN_DISTANCE:.0f} wanted)")
    return 0 if worst[3] >= MIN_DISTANCE else 1


if __name__ == "__main__":
    sys.exit(main())
