"""Chắn's hundred cards: 25 long, narrow faces and the back, the frames that mark them, and the outline that a finger
touches."""

import json

from assetbuild import add_picture, data, picture
from kit import palette as p
from kit.shapes import drum, sparkle
from kit.svg import at, box, brush_character, centred, circle, ring

SHEET = "chan/cardChan.plist"
WIDTH, HEIGHT, CORNER = 65, 238, 7
NUMERALS = {2: "二", 3: "三", 4: "四", 5: "五", 6: "六", 7: "七", 8: "八", 9: "九"}
SUITS = {"van": "萬", "vann": "文", "sach": "索"}  # the files say "van" for vạn and "vann" for văn
INK, RED_INK = "#1d1712", "#b3121f"


def is_red(number, suit):
    return number in (8, 9) and suit in ("van", "sach")


def paper(ink):
    return (box(WIDTH - 1.2, HEIGHT - 1.2, p.PAPER, CORNER, stroke="#8f8676", stroke_width=1.2)
            + box(WIDTH - 9, HEIGHT - 9, "none", CORNER - 3, stroke=ink, stroke_width=1.3, opacity=0.55))


def emblem(suit, ink):
    """The lower half tells the suits apart at a glance, where the fan hides the characters."""
    if suit == "van":
        return ring(13, ink, 2.2) + circle(5, ink)
    if suit == "vann":
        return at(0, 0, box(22, 22, "none", 3, stroke=ink, stroke_width=2.2), rotate=45) + circle(4, ink)
    return box(6, 30, ink, 3) + at(0, 0, box(6, 30, ink, 3), rotate=60) + at(0, 0, box(6, 30, ink, 3), rotate=-60)


def face(number, suit):
    ink = RED_INK if is_red(number, suit) else INK
    return centred(WIDTH, HEIGHT, paper(ink), brush_character(NUMERALS[number], 40, ink, 0, -86),
                   brush_character(SUITS[suit], 34, ink, 0, -40), at(0, 30, emblem(suit, ink)),
                   brush_character(NUMERALS[number], 22, ink, 0, 88, opacity=0.8))


for suit in SUITS:
    for number in NUMERALS:
        add_picture(f"{number}_{suit}.png", face(number, suit), sheet=SHEET)


@picture("chi.png", sheet=SHEET)
def chi_chi():
    return centred(WIDTH, HEIGHT, paper(RED_INK), brush_character("乙", 44, RED_INK, 0, -80),
                   at(0, 20, drum(22, colour=RED_INK)), brush_character("乙", 30, RED_INK, 0, 88))


@picture("matup.png", sheet=SHEET)
def back():
    return centred(WIDTH, HEIGHT, box(WIDTH - 1, HEIGHT - 1, p.TEXT, CORNER, stroke="#8f8676"),
                   box(WIDTH - 9, HEIGHT - 9, p.BACK, CORNER - 3),
                   box(WIDTH - 17, HEIGHT - 17, "none", 3, stroke=p.GOLD_MID, stroke_width=1.2),
                   drum(20), sparkle(5, 0, -80), sparkle(5, 0, 80))


def frame(colour, width, height):
    """Five units larger than what it marks, and hollow; the table stretches it to the card."""
    return centred(width + 5, height + 5, box(width + 1, height + 1, "none", CORNER, stroke=colour, stroke_width=3,
                                              filter=p.blur(1.2)), box(width + 1, height + 1, "none", CORNER,
                                                                       stroke=colour, stroke_width=2))


# Tinted green by the table, so drawn white.
add_picture("card_border.png", frame(p.WHITE, WIDTH, HEIGHT), sheet=SHEET)
add_picture("chan/border.png", frame(p.WHITE, WIDTH, HEIGHT), sheet=SHEET)

# A claim's countdown above a card in a row: a disc, and the ring that fills.
add_picture("chan/processTime.png", centred(30, 30, circle(14, "#1c080d", stroke=p.GOLD_MID, stroke_width=1.5)),
            sheet=SHEET)
add_picture("chan/processTime0.png", centred(30, 30, ring(10, p.AMOUNT, 5)), sheet=SHEET)
# The turn's ring on the action bar.
add_picture("chan/coutdown.png", centred(80, 80, ring(36, p.WHITE, 7)), sheet=SHEET)

# The touch outline of a card, in widths of the card from its bottom-left corner: its rectangle with the corners cut.
_cut = CORNER / WIDTH / 2
_top = HEIGHT / WIDTH
data("chan/Chan.json", json.dumps({"rigidBodies": [{
    "name": "CardBody",
    "origin": {"x": 0, "y": 0},
    "polygons": [[{"x": x, "y": y} for x, y in (
        (_cut, 0), (1 - _cut, 0), (1, _cut), (1, _top - _cut), (1 - _cut, _top), (_cut, _top), (0, _top - _cut),
        (0, _cut))]],
}]}))


@picture("chan/noc.png", sheet=SHEET)
def stock():
    """The undealt cards, lying across the table."""
    def lying(offset):
        return at(offset, -offset, box(HEIGHT * 0.5 - 1, WIDTH * 0.5 - 1, p.TEXT, 4, stroke="#8f8676"),
                  box(HEIGHT * 0.5 - 6, WIDTH * 0.5 - 6, p.BACK, 3))
    return centred(130, 48, *(lying(offset) for offset in (-3, -1.5, 0, 1.5, 3)), drum(11))
