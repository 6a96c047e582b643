"""Mậu Binh: the special hands, the row frames of the arrangement, the marks of the comparison and its sounds."""

from assetbuild import add_picture, picture
from assetbuild.sounds import effect
from kit import palette as p
from kit.banners import seal
from kit.instruments import bell, card_slap, card_slide, coins, cymbal, drum, gong, horn, play, repeated, whoosh, woodblock
from kit.shapes import disc, panel, pill, title
from kit.svg import box, centred, group, ring, text

SHEET = "card.plist"
SPECIAL_HANDS = {"3chisanh": "BA SẢNH", "3chithung": "BA THÙNG", "6doi": "LỤC PHÉ BÔN", "sanh13": "SẢNH 13 LÁ",
                 "sanhrong": "SẢNH RỒNG", "12do": "12 LÁ ĐỎ", "12den": "12 LÁ ĐEN", "13do": "13 LÁ ĐỎ",
                 "13den": "13 LÁ ĐEN"}
CHI_MARKS = {1: "CHI 1", 2: "CHI 2", 3: "CHI 3", 4: "ĂN ÁT", 5: "TỔNG KẾT"}

for name, words in SPECIAL_HANDS.items():
    add_picture(f"res/binh/{name}.png", centred(210, 46, title(words, 32, y=2, fit=200)), sheet=SHEET)


@picture("res/binh/mau_binh.png", sheet=SHEET)
def special_title():
    return centred(200, 40, text("MẬU BINH", 26, p.AMOUNT, y=1, weight=900, outline=(p.NIGHT, 2)))


@picture("res/binh/box_eff.png", sheet=SHEET)
def special_box():
    """The table puts the two pictures above in it, 15 and 3 below its top."""
    return centred(224, 112, group(panel(218, 106, 14, p.BACK, 3), filter=p.SMALL_SHADOW))


@picture("res/binh/line_box.png", sheet=SHEET)
def row_frame():
    """Stretched around a row of the arrangement."""
    return centred(96, 96, box(88, 88, "none", 14, stroke=p.GOLD_MID, stroke_width=3, opacity=0.85),
                   box(80, 80, p.BLACK, 10, opacity=0.18))


@picture("res/binh/vien_bai.png", sheet=SHEET)
def card_frame():
    """Around the card being dragged, and the one it would change places with."""
    return centred(60, 60, box(54, 54, "none", 8, stroke=p.AMOUNT, stroke_width=5, filter=p.GLOW))


@picture("res/binh/timer.png", sheet=SHEET)
def countdown_plate():
    """The seconds left to arrange are written in its middle."""
    return centred(110, 110, group(disc(50, p.PANEL, 4), filter=p.SMALL_SHADOW), ring(42, p.GOLD_MID, 2, opacity=0.5))


@picture("chuabinh.png", sheet=SHEET)
def unarranged():
    return centred(190, 58, group(pill(180, 48, p.ASH, rim_fill=p.SILVER), filter=p.SMALL_SHADOW),
                   text("CHƯA BINH", 26, y=1, weight=900, outline=(p.NIGHT, 2)))


for number, words in CHI_MARKS.items():
    add_picture(f"res/binh/chi{number}.png",
                centred(220, 64, group(pill(210, 54, p.JADE if number < 4 else p.BACK), filter=p.SMALL_SHADOW),
                        text(words, 30, p.AMOUNT, y=1, weight=900, outline=(p.NIGHT, 2))), sheet=SHEET)

# A sweep stays stamped on the hand while its aces are shown: small and nearly flat, it leaves their corners clear.
seal("res/binh/spine/thangsapham", "SẬP HẦM", p.BACK, 150, 46, rotation=-3)
seal("res/binh/spine/thuasapham", "BỊ SẬP", p.ASH, 150, 46, rotation=-3)


def fanfare(score, step=0.1):
    return play(horn, score, step) * 0.5 + play(bell, score, step) * 0.35


effect("maubinh/MauBinh", cymbal(0.6) * 0.4 + fanfare("C5 E5 G5 C6 -").after(0.05))
effect("maubinh/SoChi", whoosh(0.18) * 0.5 + card_slap().after(0.12), level=-4)
effect("maubinh/ThangSapHam", drum(160) + fanfare("G4 C5 E5 G5 C6").after(0.1))
effect("maubinh/sapham", gong("C3", 1.2) + play(horn, "E4 D4 C4 A3", 0.16).after(0.2) * 0.5)
effect("maubinh/thang", coins(6) + fanfare("E5 G5 C6").after(0.1))
effect("maubinh/Thua", play(horn, "G4 E4 C4", 0.16) * 0.6)
effect("maubinh/binhlung", repeated(woodblock(380), 2, 0.14), level=-2)
effect("maubinh/DoiViTriBai", card_slide() + card_slap().after(0.06) * 0.6, level=-6)
