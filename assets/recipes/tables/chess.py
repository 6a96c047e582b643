"""The Chinese chess board, its pieces open and face down, and the mark on a piece that can be taken."""

from assetbuild import add_picture, picture
from kit import palette as p
from kit.shapes import chess_piece, drum, panel
from kit.svg import at, box, centred, circle, stroke, text

PITCH = 64.375  # between two points of the board, as the tables place the pieces
RADIUS = 29
BLUE = "#1d4f9c"
# By piece code: soldier, advisor, elephant, horse, cannon, chariot, general.
CHARACTERS = {"do": "兵仕相傌炮俥帥", "xanh": "卒士象馬砲車將"}
COLOURS = {"do": p.RED, "xanh": BLUE}

for side, characters in CHARACTERS.items():
    for code, character in enumerate(characters, start=1):
        add_picture(f"res/cotuong/{code}_{side}.png",
                    centred(2 * RADIUS + 2, 2 * RADIUS + 4, at(0, -1, chess_piece(RADIUS, character, COLOURS[side]))))
    # The back of a face-down piece shows only its colour.
    add_picture(f"res/cotuong/{side}.png",
                centred(2 * RADIUS + 2, 2 * RADIUS + 4,
                        at(0, -1, chess_piece(RADIUS, "", COLOURS[side]), circle(RADIUS * 0.72, COLOURS[side]),
                           drum(RADIUS * 0.62, 0.85))))


@picture("res/cotuong/_0019_2-kiem.png")
def capture_mark():
    blades = stroke("M-9-9L9 9M9-9L-9 9", p.TEXT, 3)
    return centred(30, 30, circle(13, p.STOP, stroke=p.GOLD_LIGHT, stroke_width=2), blades)


@picture("res/cotuong/banco.png")
def board():
    width, height = 8 * PITCH, 9 * PITCH
    left, top = -width / 2, -height / 2

    def x(column):
        return left + column * PITCH

    def y(row):
        return top + row * PITCH

    files = "".join(f"M{x(c):.3f} {y(0):.3f}V{y(4):.3f}M{x(c):.3f} {y(5):.3f}V{y(9):.3f}" for c in range(1, 8))
    ranks = "".join(f"M{x(0):.3f} {y(r):.3f}H{x(8):.3f}" for r in range(10))
    edges = f"M{x(0):.3f} {y(0):.3f}V{y(9):.3f}M{x(8):.3f} {y(0):.3f}V{y(9):.3f}"
    palaces = "".join(f"M{x(3):.3f} {y(r):.3f}L{x(5):.3f} {y(r + 2):.3f}M{x(5):.3f} {y(r):.3f}L{x(3):.3f} {y(r + 2):.3f}"
                      for r in (0, 7))
    lines = stroke(files + ranks + edges + palaces, "#5a2e12", 2.2)
    frame = box(width + 8, height + 8, "none", 2, stroke="#5a2e12", stroke_width=4)
    river = (text("SỞ HÀ", 30, "#6e3a18", x=-PITCH * 2, y=0, weight=700, opacity=0.75, letter_spacing=6)
             + text("HÁN GIỚI", 30, "#6e3a18", x=PITCH * 2, y=0, weight=700, opacity=0.75, letter_spacing=6))
    ground = box(width + 36, height + 36, p.IVORY, 14, stroke=p.GOLD, stroke_width=4)
    shade = at(0, 3, box(width + 36, height + 36, p.BLACK, 14, opacity=0.5, filter=p.blur(3)))
    return centred(560, 624, shade, ground, frame, lines, river)


@picture("res/cotuong/badge.png")
def count_badge():
    """Carries the number of pieces of one kind that were taken."""
    return centred(24, 24, circle(11, p.STOP, stroke=p.GOLD_LIGHT, stroke_width=1.5))


@picture("res/cotuong/up_mark.png")
def face_down_mark():
    """On a taken piece that was taken face down."""
    return centred(20, 20, circle(9, p.NIGHT, stroke=p.GOLD_LIGHT, stroke_width=1.5), circle(4.5, p.GOLD_MID))


@picture("res/cotuong/history.png")
def history_panel():
    return centred(220, 300, panel(216, 296, 14))
