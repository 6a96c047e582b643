"""The marks and the card-count badge of Tiến Lên and Sâm Lốc."""

from assetbuild import add_picture
from kit import palette as p
from kit.shapes import pill, title
from kit.svg import centred, group, text

SHEET = "card.plist"


def mark(words, width, fill):
    return centred(width, 64, group(pill(width - 10, 52, fill), filter=p.SMALL_SHADOW),
                   text(words, 28, y=1, weight=900, fit=width - 40))


add_picture("eff_boqua.png", mark("BỎ LƯỢT", 170, p.ASH), sheet=SHEET)
add_picture("eff_huongsai.png", mark("HƯỞNG SÁI", 200, p.FIRE), sheet=SHEET)

# The badge sets these side by side on one base line, so they share a height.
for digit in "0123456789":
    add_picture(f"tlmn/{digit}.png", centred(40, 76, title(digit, 64, y=4)), sheet=SHEET)
add_picture("chung/txt_la.png", centred(76, 76, title("LÁ", 52, y=8)), sheet=SHEET)
