"""The 52 cards, their back, and the frames that mark a card."""

from assetbuild import add_picture, picture
from kit import palette as p
from kit.courts import FIGURES, court_figure
from kit.shapes import drum, sparkle, suit, suit_colour
from kit.svg import at, box, centred, clipped, mirrored, text

SHEET = "card.plist"
WIDTH, HEIGHT, CORNER = 119, 160, 10
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
SUITS = {"bich": "spade", "chuon": "club", "ro": "diamond", "co": "heart"}
INDEX_X = -35  # overlapping cards show little more than their left 50 units


def illustration(rank, suit_name):
    if rank in FIGURES:
        inside = box(WIDTH - 7, HEIGHT - 7, p.WHITE, CORNER - 3)
        return clipped("inside", inside, at(19, -7, court_figure(rank, suit_name)))
    if rank == "A":
        return at(13, 33, drum(42, colour=p.GOLD_DARK)) + suit(suit_name, 56, 13, 33)
    return suit(suit_name, 70, 15, 35)


def face(rank, suit_name):
    index = (text(rank, 43, suit_colour(suit_name), INDEX_X, -55, fit=44, letter_spacing=-2 if rank == "10" else None)
             + suit(suit_name, 30, INDEX_X, -17))
    paper = box(WIDTH - 1.2, HEIGHT - 1.2, p.PAPER, CORNER, stroke="#8f8676", stroke_width=1.2)
    return centred(WIDTH, HEIGHT, paper, illustration(rank, suit_name), index)


def glowing_frame(colour, glow):
    """Ten units larger than a card and hollow, for it is drawn over the card."""
    def edge(paint, width, **attributes):
        return box(WIDTH - 1, HEIGHT - 1, "none", CORNER, stroke=paint, stroke_width=width, **attributes)

    return centred(WIDTH + 10, HEIGHT + 10, edge(glow, 5, filter=p.blur(1.8)), edge(colour, 3))


# A face is a file of its own: a hand shows a few cards of many ranks, and a sheet's page is decoded and held whole.
for number, rank_name in enumerate(RANKS, 1):
    for file_name, drawn_suit in SUITS.items():
        add_picture(f"{number}_{file_name}.png", face(rank_name, drawn_suit))


@picture("matsau.png", sheet=SHEET)
def back():
    field = box(WIDTH - 12, HEIGHT - 12, p.BACK, CORNER - 4)
    return centred(WIDTH, HEIGHT, box(WIDTH - 1, HEIGHT - 1, p.TEXT, CORNER, stroke="#8f8676"), field,
                   at(0, 0, box(2 * WIDTH - 44, 2 * HEIGHT - 44, p.COINS, opacity=0.3), scale=0.5),
                   box(WIDTH - 22, HEIGHT - 22, "none", 3, stroke=p.GOLD_MID, stroke_width=1.5),
                   box(86, 86, "#8d1622", 43), drum(42), mirrored(sparkle(7, -36, -57), sparkle(7, -36, 57)))


add_picture("border_card.png", glowing_frame("#ffc21a", p.AMOUNT), sheet=SHEET)
# The cards of a hand that wins at once: the card at the end of the row, and the others.
add_picture("tlmn/HU_outerglow_cards_1136x640.png", glowing_frame(p.AMOUNT, "#ff5a1a"), sheet=SHEET)
add_picture("tlmn/HU_outerglow_cards_1136x6401.png", glowing_frame(p.AMOUNT, "#ff9a1a"), sheet=SHEET)
