"""What Poker lays beside the cards: the dealer's button, the action label, the fold mark, the glow round a winning card,
and the toggles with which a waiting player arms a move."""

from assetbuild import add_picture, picture
from kit import palette as p
from kit.shapes import disc, panel
from kit.svg import box, centred, circle, group, icon, ring, text

SHEET = "card.plist"


@picture("res/poker/Deal.png", sheet=SHEET)
def dealer_button():
    return centred(44, 44, group(circle(20, p.WHITE), filter=p.SMALL_SHADOW), ring(20, p.GOLD_DARK, 2.5),
                   ring(15, p.GOLD_DARK, 1, opacity=0.6), text("D", 20, p.INK, y=1, weight=900))


@picture("res/poker/khungto.png", sheet=SHEET)
def action_label():
    """Nine-sliced to the words."""
    return centred(90, 43, panel(90, 43, 14, p.TEXT, 2, p.GOLD, fill_opacity=0.92))


@picture("res/poker/upbo.png", sheet=SHEET)
def fold_mark():
    return centred(120, 46, group(panel(112, 38, 12, p.ASH, 2, p.SILVER), filter=p.SMALL_SHADOW),
                   text("ÚP BỎ", 22, y=1, weight=900, outline=(p.NIGHT, 1.5), fit=90))


@picture("res/poker/viensang.png", sheet=SHEET)
def winning_glow():
    """Nine-sliced round a card, 10 larger than it."""
    return centred(64, 64, box(54, 54, "none", 9, stroke=p.AMOUNT, stroke_width=5, filter=p.GLOW),
                   box(54, 54, "none", 9, stroke=p.GOLD_LIGHT, stroke_width=2))


@picture("res/poker/button.png")
def toggle():
    return centred(306, 80, group(panel(298, 70, 16, p.PANEL, 2.5), filter=p.SMALL_SHADOW))


for name, fill, mark in (("off", p.PANEL, None), ("on1", p.JADE, "done_all"), ("on2", p.GO, "done")):
    add_picture(f"res/poker/{name}.png", centred(40, 40, disc(16, fill, 2.5),
                                                 *([icon(mark, 24, p.TEXT)] if mark else [])), sheet=SHEET)
