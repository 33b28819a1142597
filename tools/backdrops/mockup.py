#!/usr/bin/env python3
"""Mock-ups of the table for judging the backdrops: a backdrop cropped to fill a portrait
(720 x 1280) or landscape (1280 x 720) screen, the bars, white card rectangles and white bar
text. Also reports how bright each backdrop is where the cards lie (mean and 90th percentile
luminance, 0..1), so that a backdrop too light for white cards shows up as a number.

Needs the svgsheet program (built with the game) and ImageMagick's convert."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BG = os.path.join(ROOT, "assets", "Textures", "UI", "BG")
UI = os.path.join(ROOT, "assets", "atlas", "ui")
SIZE = 1560
CARD_W, CARD_H = 92, 128
SHAPES = {"portrait": (720, 1280), "landscape": (1280, 720)}
FONT = "DejaVu-Sans-Bold"


def find_svgsheet():
    """The svgsheet program: $SVGSHEET, else on the PATH, else in the default build folder."""
    return (os.environ.get("SVGSHEET") or shutil.which("svgsheet")
            or os.path.join(ROOT, "build", "tools", "svgsheet", "svgsheet"))


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def cover(svgsheet, name, w, h, tmp):
    """The backdrop rasterised as the game does, scaled to cover w x h and cropped in the middle."""
    side = max(w, h)
    sheet = os.path.join(tmp, f"{name}-{side}.png")
    if not os.path.exists(sheet):
        run(svgsheet, "--scale", f"{side / SIZE:.6f}", "--columns", "1", sheet, str(SIZE), str(SIZE),
            os.path.join(BG, name + ".svg"))
    gap = round(8 * side / SIZE)  # svgsheet's margin around the picture
    out = os.path.join(tmp, f"{name}-{w}x{h}.png")
    run("convert", sheet, "-crop", f"{w}x{h}+{gap + (side - w) // 2}+{gap + (side - h) // 2}", "+repage", out)
    return out


def sprite(svgsheet, name, w, h, tmp):
    """A sprite with its transparency: svgsheet draws onto an opaque sheet, so draw it on black
    and on white; alpha = 1 - (white - black), colour = black / alpha."""
    base = os.path.join(tmp, f"{name}-{w}x{h}")
    for bg in ("000000", "ffffff"):
        run(svgsheet, "--columns", "1", "--background", bg, f"{base}-{bg}.png", str(w), str(h),
            os.path.join(UI, name + ".svg"))
        run("convert", f"{base}-{bg}.png", "-crop", f"{w}x{h}+8+8", "+repage", f"{base}-{bg}.png")
    run("convert", f"{base}-000000.png", f"{base}-ffffff.png", "-compose", "difference", "-composite",
        "-negate", "-colorspace", "gray", f"{base}-alpha.png")
    run("convert", f"{base}-000000.png", f"{base}-alpha.png", "-compose", "Divide_Src", "-composite",
        f"{base}-alpha.png", "-alpha", "off", "-compose", "CopyOpacity", "-composite", f"{base}.png")
    return f"{base}.png"


def card_boxes(shape):
    """Where the cards lie: the top row (stock, waste, foundations) and seven fanned columns."""
    w, h = SHAPES[shape]
    gap = 10 if shape == "portrait" else 22
    left = (w - 7 * CARD_W - 6 * gap) // 2
    top = 110 if shape == "portrait" else 100
    boxes = []
    for c in range(7):
        x = left + c * (CARD_W + gap)
        if c != 2:
            boxes.append((x, top, c >= 3))
        for k in range(c + 1):
            boxes.append((x, top + CARD_H + 30 + k * (22 if k < c else 0) + (40 if k == c and c else 0), k == c))
    return boxes


def mockup(svgsheet, name, shape, tmp, out_dir):
    w, h = SHAPES[shape]
    base = cover(svgsheet, name, w, h, tmp)
    bar_h = (80, 120)
    top_bar = sprite(svgsheet, "Bar-Top", w, bar_h[0], tmp)
    bottom_bar = sprite(svgsheet, "Bar-Bottom", w, bar_h[1], tmp)
    draw = []
    for x, y, face_up in card_boxes(shape):
        fill = "white" if face_up else "#3b5f9e"
        draw += ["-fill", "#00000055", "-draw", f"roundrectangle {x + 3},{y + 4} {x + CARD_W + 3},{y + CARD_H + 4} 8,8",
                 "-fill", fill, "-stroke", "#d8d8d8" if face_up else "white", "-strokewidth", "2",
                 "-draw", f"roundrectangle {x},{y} {x + CARD_W},{y + CARD_H} 8,8", "-stroke", "none"]
        if face_up:
            draw += ["-fill", "#c0282d" if (x + y) % 3 else "#1b1b1b", "-font", FONT, "-pointsize", "26",
                     "-annotate", f"+{x + 8}+{y + 30}", "A"]
    cmd = ["convert", base, top_bar, "-geometry", "+0+0", "-composite",
           bottom_bar, "-geometry", f"+0+{h - bar_h[1]}", "-composite"]
    icons = ["Icon-Options", "Icon-Daily", "Icon-Game", "Icon-Hint", "Icon-Undo"]
    for i, icon in enumerate(icons):
        x = (w // len(icons)) * i + (w // len(icons) - 48) // 2
        cmd += [sprite(svgsheet, icon, 48, 48, tmp), "-geometry", f"+{x}+{h - bar_h[1] + 18}", "-composite"]
    cmd += draw
    cmd += ["-fill", "white", "-font", FONT, "-pointsize", "26",
            "-annotate", "+24+50", "Score 1250", "-annotate", f"+{w // 2 - 60}+50", "Time 03:25",
            "-annotate", f"+{w - 170}+50", "Moves 48", "-pointsize", "18"]
    for i, label in enumerate(("Options", "Daily", "Game", "Hint", "Undo")):
        cmd += ["-annotate", f"+{(w // len(icons)) * i + (w // len(icons)) // 2 - 24}+{h - 22}", label]
    out = os.path.join(out_dir, f"mockup-{name}-{shape}.png")
    run(*cmd, out)
    return base, out


def brightness(base, shape):
    """Luminance under the card area of a cropped backdrop: (mean, 90th percentile)."""
    w, h = SHAPES[shape]
    boxes = card_boxes(shape)
    x0 = min(b[0] for b in boxes)
    x1 = max(b[0] for b in boxes) + CARD_W
    y0 = min(b[1] for b in boxes)
    y1 = max(b[1] for b in boxes) + CARD_H
    gray = run("convert", base, "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", "-colorspace", "Gray",
               "-depth", "8", "-compress", "none", "pgm:-").split()
    values = sorted(int(v) / 255 for v in gray[4:])
    return sum(values) / len(values), values[int(len(values) * 0.9)]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--svgsheet", default=find_svgsheet(),
                        help="path of the svgsheet program (default: $SVGSHEET, the PATH, or build/)")
    parser.add_argument("--out", default=".", help="folder for the mock-up PNGs (default: here)")
    parser.add_argument("--only", action="append", help="only this backdrop (BG01 ...); may repeat")
    parser.add_argument("--no-images", action="store_true", help="only report the brightness, draw no mock-ups")
    args = parser.parse_args(argv)
    names = args.only or sorted(f[:-4] for f in os.listdir(BG) if f.endswith(".svg") and "-thumb" not in f)
    os.makedirs(args.out, exist_ok=True)
    written = []
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            line = [name]
            for shape in SHAPES:
                if args.no_images:
                    base = cover(args.svgsheet, name, *SHAPES[shape], tmp)
                else:
                    base, out = mockup(args.svgsheet, name, shape, tmp, args.out)
                    written.append(out)
                mean, p90 = brightness(base, shape)
                line.append(f"{shape} mean {mean:.2f} p90 {p90:.2f}")
            print("  ".join(line))
    for path in written:
        print(f"wrote {path}")
    print(f"mockup: {len(names)} backdrops measured, {len(written)} mock-ups written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
