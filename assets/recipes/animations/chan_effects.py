"""Chắn's table-wide effects: the deal, its six piles, the penalty and win signs, and the drawn game."""

from assetbuild import add_picture
from assetbuild.animations import Part, animation
from kit import palette as p
from kit.banners import LOOP, ribbon, seal
from kit.motion import burst, drift, pop_in, pulse, spin, sunburst, twinkle
from kit.shapes import drum
from kit.svg import at, box, centred, group

CARD_W, CARD_H = 32, 118  # a card of the deal, at half size


def back(rotation=0, x=0, y=0):
    return at(x, y, box(CARD_W, CARD_H, p.TEXT, 4, stroke="#8f8676"), box(CARD_W - 6, CARD_H - 6, p.BACK, 3),
              rotate=rotation)


def pile(count, lean):
    """Cards lying on one another, a little askew."""
    return centred(150, 150, group(*(back(lean + 4 * index, index * 1.5, -index * 1.5) for index in range(count)),
                                   filter=p.SMALL_SHADOW))


# The deal lays six piles where it ends (the first is the player's own): the table places each by its picture.
for index, lean in enumerate((0, -20, 15, -35, 30, -8)):
    add_picture(f"chan/eff/chiabai{index}.png", pile(5, lean))

# The deal: the stock turns in the middle while cards spin out of it, for the 4 s that the table waits.
_spun = [Part(centred(40, 130, back()), spin(360 * (1 + index % 2), 1.0) + drift(160 * (index % 3 - 1), 60, 1.0),
              x=0, y=0) for index in range(6)]
animation("chan/eff/chiabai", 420, 320, 4.0, Part(pile(8, 0), pulse(1.06, 4.0, 4)), *_spun,
          twinkle(-120, -80, 0.6), twinkle(130, 70, 1.6), twinkle(60, -100, 2.6))

# A penalty, stamped red at the seat; a win, in turning gold.
seal("chan/eff/effBAO", "BÁO", p.BACK, 150, 70)
animation("chan/eff/effU", 220, 150, LOOP, sunburst(90, LOOP), Part(centred(100, 100, drum(44)), pop_in(), y=-10),
          Part(ribbon("Ù", width=160), pulse(1.08, LOOP, 2), y=40), burst(100, 0.1, 0.6))

add_picture("chan/hu_hoa.png", ribbon("HÒA CẢ LÀNG", width=370))
