"""Where each face sprite sits on the card, per face style: the numbers the card template uses.
Sizes are in UI units; centres are relative to the card's centre with x right and y up."""

CARD_W, CARD_H = 92, 128
CORNER = 6  # corner radius shared by faces, backs and outlines

SUITS = ("Diamonds", "Hearts", "Spades", "Clubs")
COURTS = {11: "Jack", 12: "Queen", 13: "King"}
# The four-colour faces: diamonds and clubs take pips and court pictures named with this
# mark before the style suffix, and rank glyphs in their own colour word.
FOUR_COLOUR = "-4c"
FOUR_COLOUR_SUITS = ("Diamonds", "Clubs")
FOUR_COLOUR_WORD = {"Diamonds": "Blue", "Clubs": "Green"}


def is_red(suit):
    return SUITS.index(suit) < 2


# One row per widget of the face: (role, sprite pattern, size (w, h), centre (x, y)).
# "{suit}", "{colour}" (Red or Black; Blue or Green on four-colour faces) and "{rank:02d}" are filled per card; "{court}" is
# Jack, Queen or King.
STYLES = {
    0: {
        "suffix": "",
        "widgets": [
            ("face base", "Card-Front", (92, 128), (0, 0)),
            ("rank glyph", "Card-{colour}-Num-{rank:02d}", (20, 24), (-32, 48)),
            ("small pip", "Card-Color-{suit}", (14, 14), (-32, 28)),
            ("centre, ranks 1-10", "Card-Color-{suit}", (48, 48), (4, -10)),
            ("centre, ranks 11-13", "Card-Texture-{court}{suit}", (60, 88), (9, -16)),
        ],
    },
    1: {
        "suffix": "-s2",
        "widgets": [
            ("face base", "Card-Front-s2", (92, 128), (0, 0)),
            ("rank glyph", "Card-{colour}-Num-{rank:02d}-s2", (40, 44), (-21, 39)),
            ("small pip", "Card-Color-{suit}-s2", (30, 30), (23, 42)),
            ("centre, ranks 1-10", "Card-Color-{suit}-s2", (50, 50), (0, -28)),
            ("centre, ranks 11-13", "Card-Texture-{court}{suit}-s2", (68, 68), (0, -26)),
        ],
    },
}


def widget(style, role):
    for row in STYLES[style]["widgets"]:
        if row[0] == role:
            return row
    raise KeyError(role)


def native_size(style, role):
    """The size a sprite is drawn at in its file: the largest size the face uses it at, so it
    is never scaled up."""
    pattern = widget(style, role)[1]
    return max((r[2] for r in STYLES[style]["widgets"] if r[1] == pattern), key=lambda s: s[0] * s[1])


def face_sprites(style, suit, rank, four=False):
    """The sprites that make one face, bottom to top, each with its size and centre; four
    gives the four-colour face."""
    colour = "Red" if is_red(suit) else "Black"
    if four and suit in FOUR_COLOUR_SUITS:
        colour, suit = FOUR_COLOUR_WORD[suit], suit + FOUR_COLOUR
    fill = dict(suit=suit, rank=rank, colour=colour, court=COURTS.get(rank, ""))
    roles = ["face base", "rank glyph", "small pip",
             "centre, ranks 11-13" if rank in COURTS else "centre, ranks 1-10"]
    return [(widget(style, r)[1].format(**fill), widget(style, r)[2], widget(style, r)[3]) for r in roles]


# Sprites that are not part of a face: name -> (size in UI units, centre relative to the card).
SHADOW_SIZE, SHADOW_CENTRE = (104, 140), (0, -2)
HINT_SIZE = (112, 148)
LOCK_SIZE = (40, 48)
STYLE_PREVIEW_SIZE = (160, 150)
PNG_SCALE = 2  # pixels per UI unit in generated PNGs
