"""White line icons on transparent, 64 x 64 units: one stroke weight, round caps and joins."""

import math

from svgdoc import num

SIZE = 64
WEIGHT = 5
WHITE = "#ffffff"


def line(svg, d, weight=WEIGHT):
    svg.path(d, "none", stroke=WHITE, stroke_width=weight, stroke_linecap="round", stroke_linejoin="round")


def solid(svg, d):
    svg.path(d, WHITE)


def rounded(x, y, w, h, r):
    """A rounded rectangle as path data (so it can be stroked or filled like any path)."""
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}H{num(x + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)}Z")


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly(pts, close=True):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts) + ("Z" if close else "")


def spade(cx, cy, s):
    """A spade of height about 2s centred at (cx, cy), for small marks."""
    return (f"M{num(cx)} {num(cy - s)}C{num(cx + s * 0.2)} {num(cy - s * 0.6)} {num(cx + s)} {num(cy - s * 0.2)} "
            f"{num(cx + s)} {num(cy + s * 0.3)}C{num(cx + s)} {num(cy + s * 0.75)} {num(cx + s * 0.3)} {num(cy + s * 0.85)} "
            f"{num(cx + s * 0.08)} {num(cy + s * 0.45)}L{num(cx + s * 0.35)} {num(cy + s)}H{num(cx - s * 0.35)}"
            f"L{num(cx - s * 0.08)} {num(cy + s * 0.45)}C{num(cx - s * 0.3)} {num(cy + s * 0.85)} {num(cx - s)} "
            f"{num(cy + s * 0.75)} {num(cx - s)} {num(cy + s * 0.3)}C{num(cx - s)} {num(cy - s * 0.2)} "
            f"{num(cx - s * 0.2)} {num(cy - s * 0.6)} {num(cx)} {num(cy - s)}Z")


def options(svg):
    teeth, pts = 8, []
    for i in range(teeth * 4):
        a = (i / (teeth * 4)) * 2 * math.pi - math.pi / teeth / 4
        r = 24 if i % 4 in (1, 2) else 18
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    line(svg, poly(pts))
    svg.circle(32, 32, 7.5, "none", stroke=WHITE, stroke_width=WEIGHT)


def daily(svg):
    line(svg, rounded(9, 13, 46, 42, 7))
    line(svg, "M9 25H55")
    line(svg, "M21 8V17M43 8V17")
    for i, (x, y) in enumerate(((20, 35), (32, 35), (44, 35), (20, 46), (32, 46))):
        svg.circle(x, y, 3, WHITE)
    line(svg, "M40 46L43 49L49 42", 4)


def game(svg):
    with svg.group(transform="rotate(-12 32 34)"):
        line(svg, rounded(12, 14, 26, 36, 4))
    line(svg, rounded(24, 12, 28, 40, 5))
    solid(svg, spade(38, 31, 8))


def hint(svg):
    line(svg, "M24 44C24 36 15 32 15 23A17 17 0 0 1 49 23C49 32 40 36 40 44Z")
    line(svg, "M25 51H39M27 57H37")
    line(svg, "M32 44V34M27 30L32 34L37 30", 3.5)


def undo(svg):
    line(svg, "M16 26H40A13 13 0 0 1 40 52H26")
    line(svg, "M25 15L14 26L25 37")


def more_games(svg):
    for x, y in ((10, 10), (36, 10), (10, 36)):
        line(svg, rounded(x, y, 18, 18, 5))
    svg.circle(45, 45, 10, "none", stroke=WHITE, stroke_width=WEIGHT)


def collapse(svg):
    line(svg, "M14 24L32 42L50 24")


def statistics(svg):
    line(svg, "M10 54H54")
    for x, top in ((18, 34), (32, 18), (46, 27)):
        line(svg, f"M{x} 46V{top}", 8)


def backdrop(svg):
    line(svg, rounded(7, 12, 50, 40, 6))
    line(svg, "M12 46L26 30L36 40L42 34L52 46")
    svg.circle(43, 23, 4.5, WHITE)


def card_back(svg):
    line(svg, rounded(15, 7, 34, 50, 6))
    line(svg, poly([(32, 17), (41, 32), (32, 47), (23, 32)]), 4)
    svg.circle(32, 32, 3, WHITE)


def close(svg):
    line(svg, "M17 17L47 47M47 17L17 47")


def back(svg):
    line(svg, "M52 32H14M28 17L13 32L28 47")


def check(svg):
    line(svg, "M13 33L26 46L51 19", 6)


def play(svg):
    svg.circle(32, 32, 23, "none", stroke=WHITE, stroke_width=WEIGHT)
    svg.path("M27 21.5L44 32L27 42.5Z", WHITE, stroke=WHITE, stroke_width=3, stroke_linejoin="round")


def sound(svg):
    svg.path("M10 25H19L31 14V50L19 39H10Z", WHITE, stroke=WHITE, stroke_width=3, stroke_linejoin="round")
    line(svg, "M39 24A11 11 0 0 1 39 40")
    line(svg, "M45 16A21 21 0 0 1 45 48")


def speech(svg):
    # A speech bubble with two sound waves coming out of it.
    svg.path("M8 14H36A4 4 0 0 1 40 18V36A4 4 0 0 1 36 40H22L13 49V40H8A4 4 0 0 1 4 36V18A4 4 0 0 1 8 14Z",
             "none", stroke=WHITE, stroke_width=4, stroke_linejoin="round")
    line(svg, "M47 21A10 10 0 0 1 47 33", 4)
    line(svg, "M53 15A19 19 0 0 1 53 39", 4)


def language(svg):
    svg.circle(32, 32, 23, "none", stroke=WHITE, stroke_width=WEIGHT)
    svg.ellipse(32, 32, 10, 23, "none", stroke=WHITE, stroke_width=4)
    line(svg, "M10 25H54M10 39H54", 4)


def share(svg):
    line(svg, "M22 30L42 19M22 34L42 45", 4)
    for x, y in ((18, 32), (46, 17), (46, 47)):
        svg.circle(x, y, 7, "none", stroke=WHITE, stroke_width=WEIGHT)


def rate(svg):
    line(svg, poly(star_points(32, 34, 24, 10.5)))


def card_face(svg):
    line(svg, rounded(15, 7, 34, 50, 6))
    line(svg, "M24 45L32 20L40 45M27 37H37", 4.5)


def draw_three(svg):
    line(svg, rounded(15, 7, 34, 50, 6))
    line(svg, "M25 21H38L31 30C37 29 40 33 39 38C38 45 29 46 25 42", 4.5)


def left_hand(svg):
    line(svg, "M22 34V17M30 31V12M38 31V14M46 34V21")
    line(svg, "M18 31C17 47 24 57 34 57C43 57 47 51 50 45L57 33")


def mail(svg):
    line(svg, rounded(8, 14, 48, 36, 6))
    line(svg, "M11 19L32 35L53 19")


def quit_game(svg):
    line(svg, "M22 17A19 19 0 1 0 42 17")
    line(svg, "M32 9V31")


def new_game(svg):
    line(svg, rounded(8, 6, 28, 40, 5))
    line(svg, "M48 39V57M39 48H57")


def restart(svg):
    line(svg, "M49 26A18 18 0 1 0 50 38")
    line(svg, "M51 12V26H37")


def leaderboard(svg):
    line(svg, "M8 55V38H23V55M23 55V27H41V55M41 55V43H56V55M6 55H58")
    solid(svg, poly(star_points(32, 14, 7, 3)))


def info(svg):
    svg.circle(32, 32, 23, "none", stroke=WHITE, stroke_width=WEIGHT)
    svg.circle(32, 21, 3.5, WHITE)
    line(svg, "M32 30V45")


def next_page(svg):
    line(svg, "M24 14L42 32L24 50")


def previous_page(svg):
    line(svg, "M40 14L22 32L40 50")


def notify(svg):
    line(svg, "M16 45C20 41 20 37 20 29A12 12 0 0 1 44 29C44 37 44 41 48 45Z")
    line(svg, "M27 51A5 5 0 0 0 37 51M32 11V16")


def orientation(svg):
    line(svg, rounded(12, 16, 26, 42, 5))
    line(svg, "M22 51H28", 4)
    line(svg, "M36 8A18 18 0 0 1 54 26M54 26L48 22M54 26L57 19", 4.5)


ICONS = [
    ("Icon-Options", options, "options (gear)"),
    ("Icon-Daily", daily, "daily calendar"),
    ("Icon-Game", game, "game menu (cards)"),
    ("Icon-Hint", hint, "hint (light bulb)"),
    ("Icon-Undo", undo, "undo (arrow turning back)"),
    ("Icon-MoreGames", more_games, "more games (app tiles)"),
    ("Icon-Collapse", collapse, "collapse / expand arrow, points down; the bar rotates it"),
    ("Icon-Statistics", statistics, "statistics (bar chart)"),
    ("Icon-Backdrop", backdrop, "backdrop chooser (picture)"),
    ("Icon-CardBack", card_back, "card back chooser"),
    ("Icon-Close", close, "close"),
    ("Icon-Back", back, "back"),
    ("Icon-Check", check, "check mark"),
    ("Icon-Play", play, "watch a video"),
    ("Icon-Sound", sound, "sound"),
    ("Icon-Speech", speech, "speech (read aloud)"),
    ("Icon-Language", language, "language (globe)"),
    ("Icon-Share", share, "share / invite"),
    ("Icon-Rate", rate, "rate (star outline)"),
    ("Icon-CardFace", card_face, "card face chooser"),
    ("Icon-Draw3", draw_three, "draw three cards"),
    ("Icon-LeftHand", left_hand, "left-handed layout"),
    ("Icon-Mail", mail, "contact us (e-mail)"),
    ("Icon-Quit", quit_game, "quit the game"),
    ("Icon-NewGame", new_game, "new game"),
    ("Icon-Restart", restart, "restart this deal"),
    ("Icon-Leaderboard", leaderboard, "leaderboard (podium)"),
    ("Icon-Info", info, "help pages"),
    ("Icon-Next", next_page, "next page / month"),
    ("Icon-Prev", previous_page, "previous page / month"),
    ("Icon-Notify", notify, "reminders (bell)"),
    ("Icon-Orientation", orientation, "screen orientation"),
]
