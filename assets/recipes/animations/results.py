"""Places, special hands, penalties and the jackpot at the card tables."""

from assetbuild.animations import Part, animation, joint
from kit import palette as p
from kit.banners import LOOP, defeat, fan, medal, plaque, ribbon, seal, triumph
from kit.motion import burst, pop_in, pulse, sunburst, sway, twinkle
from kit.shapes import coin, disc, drum, panel, small_card_back, star
from kit.svg import at, centred, group, icon, path, rect, stroke, text

FOLDER = "chung/effect"
SPECIAL_HANDS = {
    "tuquy2": ("TỨ QUÝ HEO", "2s 2c 2d 2h", p.BACK),
    "tuquy3": ("TỨ QUÝ 3", "3s 3c 3d 3h", p.BACK),
    "sanhrong": ("SẢNH RỒNG", "3s 4h 5c 6d 7s 8h 9c 10d Js Qh Kc Ah", p.BACK),
    "6doi": ("SÁU ĐÔI", "3s 3h 5c 5d 7s 7h 9c 9d Js Jh Kc Kd", p.SKY),
    "5doithong": ("NĂM ĐÔI THÔNG", "5s 5h 6c 6d 7s 7h 8c 8d 9s 9h", p.PLUM),
    "3doithongco3bich": ("3 ĐÔI THÔNG 3 BÍCH", "3s 3h 4c 4d 5s 5h", p.PLUM),
    "4doithongco3bich": ("4 ĐÔI THÔNG 3 BÍCH", "3s 3h 4c 4d 5s 5h 6c 6d", p.PLUM),
    "toi3b": ("TỚI 3 BÍCH", "3s", p.SKY),
    "5doi": ("NĂM ĐÔI", "4s 4h 6c 6d 9s 9h Jc Jd As Ah", p.SKY),
    "xamco": ("BA SÁM CÔ", "5s 5c 5h 8c 8d 8h Ks Kc Kh", p.PLUM),
    "10do": ("MƯỜI LÁ ĐỎ", "3h 4d 6h 7d 8h 9d Jh Qd Kh Ad", p.BACK),
    "10den": ("MƯỜI LÁ ĐEN", "3s 4c 6s 7c 8s 9c Js Qc Ks Ac", p.SKY),
    "samgiau": ("SÂM GIÀU", "Js Jh Qc Qd Ks Kh Ac Ad", p.BACK),
    "samngheo": ("SÂM NGHÈO", "3s 3h 4c 5d 6s 7h 8c 9d", p.JADE),
}
PLACES = [("NHẤT", p.GOLD, p.BACK), ("NHÌ", p.SILVER, p.SKY), ("BA", p.BRONZE, p.JADE), ("BÉT", p.ASH, p.ASH)]


def place_medal(number, metal):
    return centred(92, 92, group(star(43, metal, 14, 0.82), filter=p.SMALL_SHADOW), disc(29, p.PANEL, 2, p.TEXT),
                   text(str(number), 42, p.SILVER if metal == p.ASH else metal, y=-2, weight=900))


def gong(metal, *marks):
    return centred(96, 96, group(disc(42, metal, 3, p.LACQUER_DARK), filter=p.SMALL_SHADOW),
                   drum(37, 0.7, p.LACQUER), *marks)


# The box of a call is wider on its left than the call itself: beside the top seat, whose right edge is the box's left,
# the call then stands clear of the backs that peek out from behind that seat's avatar.
CALL_SHIFT = 14


def call(name, words, fill, sign):
    """Loops: what a player has called out. It stays up during play, so it is small."""
    plate = centred(176, 64, group(panel(168, 54, 27, fill, 3), filter=p.SMALL_SHADOW),
                    text(words, 30, x=22, y=2, weight=900, outline=(p.LACQUER_DARK, 2), fit=104))
    animation(name, 180 + 2 * CALL_SHIFT, 76,
              LOOP, joint(pulse(1.06, LOOP, 2), Part(plate), Part(sign, sway(16, LOOP, 4), x=-56), x=CALL_SHIFT),
              twinkle(74 + CALL_SHIFT, -22, 0.3))


def jackpot():
    """The table writes the amount on the dark plate, 25 below the middle. The coins fly out from behind the ribbon and
    the plate, which keep the words and the amount in sight."""
    heap = (at(x, y, coin(11)) for x, y in [(-20, -24), (20, -24), (-9, -31), (10, -32), (0, -23)])
    pot = centred(90, 92, *heap, path("M-26-18Q-46 8-24 38H24Q46 8 26-18Z", p.GO, stroke="#9a6410", stroke_width=2),
                  rect(-31, -22, 62, 9, p.GOLD, 4), at(0, 11, drum(19, colour=p.RED)))
    plate = centred(200, 34, panel(200, 34, 17, p.NIGHT, 2))
    animation(f"{FOLDER}/jackpot", 320, 130, 2, sunburst(100, 2, x=-112),
              *(burst(150, start, 0.8, 10, centred(28, 28, coin(13))) for start in (0.2, 0.8)),
              joint(pop_in(), Part(ribbon("NỔ HŨ", width=240), y=-22), Part(plate, y=25),
                    Part(pot, sway(8, 1.2, 3).after(0.3), x=-122)))


for place, (place_name, place_metal, cloth) in enumerate(PLACES, 1):
    medal(f"{FOLDER}/toi{place}", place_medal(place, place_metal), place_name, cloth, shining=place == 1)

for hand, (hand_name, cards, cloth) in SPECIAL_HANDS.items():
    triumph(f"{FOLDER}/{hand}", hand_name, fan(cards), cloth)

triumph(f"{FOLDER}/toi13la", "THẮNG 13 LÁ",
        centred(260, 96, *(at(x, x * x / 1100, small_card_back(50), rotate=x / 9) for x in range(-96, 97, 16))), p.JADE)
triumph(f"{FOLDER}/samthanhcong", "SÂM THÀNH CÔNG", gong(p.GOLD))
defeat(f"{FOLDER}/samthatbai", "SÂM THẤT BẠI", gong(p.SILVER, stroke("M6-41L-6-22L8-12L-5 4L4 20", p.NIGHT, 4)))
seal(f"{FOLDER}/den", "ĐỀN", p.BACK, 300)
seal(f"{FOLDER}/cong", "CÓNG", p.SKY, 300)
plaque("res/xito/spine/0", "ÚP BỎ", p.ASH, 150, 66)  # looped on a hand at a result
call(f"{FOLDER}/sam", "SÂM", p.BACK, centred(44, 44, icon("campaign", 42)))
call(f"{FOLDER}/bao", "BÁO 1", p.FIRE, centred(44, 44, icon("notifications_active", 38)))
jackpot()
