"""The four suit symbols, drawn in a 100 x 100 box centred on (50, 50)."""

RED, BLACK = "#c8202f", "#1e2329"
# The four-colour faces give diamonds and clubs their own colours; hearts and spades keep
# red and black. check_colours.py shows the four stay apart for colour-blind players.
BLUE, GREEN = "#1f5fd0", "#20a060"
FOUR_COLOUR = {"Diamonds": BLUE, "Clubs": GREEN}

HEART = ("M50 90C44 82 6 62 6 33C6 18 17 8 30 8C39 8 46 13 50 21"
         "C54 13 61 8 70 8C83 8 94 18 94 33C94 62 56 82 50 90Z")
DIAMOND = "M50 4C60 21 72 36 88 50C72 64 60 79 50 96C40 79 28 64 12 50C28 36 40 21 50 4Z"
SPADE = ("M50 5C57 20 93 38 93 62C93 75 83 83 72 83C63 83 57 79 53 72"
         "C54 82 58 89 67 95H33C42 89 46 82 47 72C43 79 37 83 28 83"
         "C17 83 7 75 7 62C7 38 43 20 50 5Z")
CLUB_STEM = "M46.5 58C46 76 41 87 32 95H68C59 87 54 76 53.5 58Z"


def draw(svg, suit, fill=None, opacity=None, four=False):
    """Draws the suit in the current 100 x 100 group of svg."""
    colour = fill or colour_of(suit, four)
    if suit == "Hearts":
        svg.path(HEART, fill=colour, opacity=opacity)
    elif suit == "Diamonds":
        svg.path(DIAMOND, fill=colour, opacity=opacity)
    elif suit == "Spades":
        svg.path(SPADE, fill=colour, opacity=opacity)
    else:
        svg.group(fill=colour, opacity=opacity)
        svg.circle(50, 28, 21)
        svg.circle(27, 60, 21)
        svg.circle(73, 60, 21)
        svg.circle(50, 52, 12)
        svg.path(CLUB_STEM)
        svg.end()


def colour_of(suit, four=False):
    if four and suit in FOUR_COLOUR:
        return FOUR_COLOUR[suit]
    return RED if suit in ("Diamonds", "Hearts") else BLACK
