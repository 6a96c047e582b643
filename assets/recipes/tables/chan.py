"""Chắn's hundred cards: 25 long, narrow faces and the back, the frames that mark them, and the outline that a finger
touches."""

import json

from assetbuild import add_picture, data, picture
from kit import palette as p
from kit.shapes import drum, room, sparkle
from kit.svg import at, box, brush_character, centred, circle, ring, text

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


# The mat that the game is played on: woven rush in a lacquered frame, on the wall that every table stands before.
WEAVE = p.define("chan-weave", '<pattern id="chan-weave" width="24" height="24" patternUnits="userSpaceOnUse">'
                 '<rect width="24" height="24" fill="#b98c4f"/>'
                 '<rect width="12" height="12" fill="#c99d5c"/>'
                 '<rect x="12" y="12" width="12" height="12" fill="#c99d5c"/>'
                 + "".join(f'<path d="M0 {y}H12M12 {y + 12}H24" stroke="#8a6434" stroke-width="0.8" opacity="0.5"/>'
                           for y in (3, 6, 9))
                 + "".join(f'<path d="M{x} 12V24M{x + 12} 0V12" stroke="#8a6434" stroke-width="0.8" opacity="0.5"/>'
                           for x in (3, 6, 9))
                 + "</pattern>")
MAT_SHADE = p.radial("chan-mat-shade", (0, p.WHITE, 0.1), (0.55, p.BLACK, 0), (1, p.BLACK, 0.45), cy=0.5,
                     radius=0.7)


# Half the start button's width and a margin, as at the card tables: the mat's name stands above it.
START_CLEARANCE = 78


@picture("chan/backgroundChan.png", density=1)
def background():
    width, height = 1136, 640
    mat_width, mat_height = 1100, 600
    return centred(width, height, room(width, height),
                   at(0, 4, box(mat_width, mat_height, p.BLACK, 26, opacity=0.55, filter=p.blur(6))),
                   box(mat_width, mat_height, p.BACK, 26),
                   box(mat_width - 8, mat_height - 8, "none", 23, stroke=p.GOLD, stroke_width=2.5),
                   box(mat_width - 44, mat_height - 44, WEAVE, 10),
                   box(mat_width - 44, mat_height - 44, MAT_SHADE, 10),
                   box(mat_width - 44, mat_height - 44, "none", 10, stroke=p.GOLD_DARK, stroke_width=3),
                   box(mat_width - 60, mat_height - 60, "none", 6, stroke="#7a1420", stroke_width=2, opacity=0.6),
                   drum(150, 0.16, colour="#6b3f14"),
                   text("CHẮN", 64, "#6b3f14", y=-START_CLEARANCE - 20, weight=900, letter_spacing=8, opacity=0.28))
