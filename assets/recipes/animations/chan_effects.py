"""Chắn's table-wide effects: the deal, its six piles, the penalty and win signs, and the drawn game."""

from assetbuild import add_picture
from assetbuild.animations import Part, animation
from kit import palette as p
from kit.banners import LOOP, ribbon, seal
from kit.motion import burst, drift, pop_in, pulse, spin, sunburst, twinkle
from kit.shapes import drum, panel, title
from kit.svg import at, box, centred, circle, group, mirrored, path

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



def drawn_game():
    """The ribbon of a drawn game. Its words stand on the two wings, clear of the medallion in the middle, over which
    the owner's start button may stand."""
    width, height, radius = 560, 150, 64
    half = width / 2
    tail = path(f"M{40 - half} -15H{2 - half}L{16 - half} 8L{2 - half} 31H{40 - half}Z", p.BACK, stroke=p.GOLD,
                stroke_width=2, stroke_linejoin="round")
    band = group(panel(width - 56, 54, 10, p.BACK, 3, p.GOLD), filter=p.SMALL_SHADOW)
    medallion = group(circle(radius, p.BACK, stroke=p.GOLD, stroke_width=4), drum(radius - 8, 0.9),
                      filter=p.SMALL_SHADOW)
    return centred(width, height, mirrored(tail), band, medallion, title("HÒA", 34, x=-170, y=11, fit=150),
                   title("CẢ LÀNG", 34, x=170, y=11, fit=150))


add_picture("chan/hu_hoa.png", drawn_game())
