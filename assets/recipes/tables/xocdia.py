"""Xóc Đĩa: the felt with its six spots, four coins under a porcelain bowl, the dealer who shakes it, the status plates
under the bowl, the chips and their buttons, the result strip, the match clock's ring and the lift's flash."""

from assetbuild import add_picture, picture
from assetbuild.animations import Part, animation_with_clips, joint, keys
from kit import palette as p
from kit import controls as c
from kit.motion import pulse
from kit.shapes import chip, disc, panel, sparkle, title
from kit.svg import box, centred, circle, ellipse, group, path, rect, ring

SHEET = "UIxocdia.plist"
RED_COIN = "#d8262f"
WHITE_COIN = "#f6f1e4"

# The felt and its spots, stretched as nine-slices by the layout.
add_picture("res/xocdia/ban.png", c.plate(120, 30, p.FELT, 4, p.GOLD), sheet=SHEET)
add_picture("res/xocdia/o_cua.png", c.plate(60, 12, "#0b5a40", 2, p.GOLD_MID), sheet=SHEET)
add_picture("res/xocdia/eff1.png", centred(60, 60, box(54, 54, "none", 12, stroke=p.GOLD_LIGHT, stroke_width=4),
                                           box(48, 48, p.AMOUNT, 9, opacity=0.12)), sheet=SHEET)
add_picture("res/xocdia/bar.png", c.plate(40, 14, p.NIGHT, 1.5, p.GOLD_DARK, fill_opacity=0.75), sheet=SHEET)


def coin_face(radius, red):
    colour = RED_COIN if red else WHITE_COIN
    edge = "#7a0f16" if red else "#a79d88"
    return (circle(radius, edge) + circle(radius * 0.9, colour)
            + ring(radius * 0.62, "#ffffff" if red else "#c9bfa8", radius * 0.07, opacity=0.6)
            + ellipse(radius * 0.42, radius * 0.22, p.WHITE, x=-radius * 0.25, y=-radius * 0.4, opacity=0.35))


for name, red in (("do", True), ("trang", False)):
    add_picture(f"res/xocdia/{name}_lon.png", centred(40, 40, group(coin_face(18, red), filter=p.SMALL_SHADOW)),
                sheet=SHEET)
    add_picture(f"res/xocdia/{name}_nho.png", centred(22, 22, coin_face(10, red)), sheet=SHEET)

# Under the bowl, what the bank is doing. The table flashes three dots from the picture's right edge, so the pill stops
# short of it and the dots run on after the words.
STATUS = {"vuilongdoivanmoi": "VUI LÒNG ĐỢI VÁN MỚI", "nhacaixocdia": "NHÀ CÁI XÓC ĐĨA",
          "moibandatcuoc": "MỜI BẠN ĐẶT CƯỢC", "nhacaingungnhancuoc": "NHÀ CÁI NGỪNG NHẬN CƯỢC",
          "mobat": "MỞ BÁT", "nhacaitracuoc": "NHÀ CÁI TRẢ CƯỢC"}
for name, words in STATUS.items():
    add_picture(f"res/xocdia/{name}.png",
                centred(300, 40, panel(268, 36, 18, p.NIGHT, 1.5, p.GOLD_DARK, fill_opacity=0.8),
                        title(words, 19, y=1, fit=244)), sheet=SHEET)
add_picture("res/xocdia/daucham.png", centred(8, 8, circle(3.2, p.GOLD_LIGHT)), sheet=SHEET)

# The ring of the match clock is tinted by the table: it is drawn white.
add_picture("res/xocdia/Time_circle.png", centred(96, 96, ring(42, p.WHITE, 9)), sheet=SHEET)
add_picture("res/xocdia/time_bg.png", centred(96, 96, disc(46, p.PANEL, 2, p.GOLD_DARK)), sheet=SHEET)

# Chips: the buttons that build a stake, their selection ring, and what flies onto the spots.
CHIPS = ((1, p.YELLOW), (5, p.GREEN), (10, p.INK), (50, "#2a62c9"))
for value, colour in CHIPS:
    add_picture(f"res/xocdia/bid_{value}.png", centred(74, 74, group(chip(33, colour, f"x{value}"),
                                                                     filter=p.SMALL_SHADOW)), sheet=SHEET)
    add_picture(f"res/xocdia/phinh_{value}.png", centred(30, 30, group(chip(13, colour, str(value)),
                                                                       filter=p.SMALL_SHADOW)), sheet=SHEET)
add_picture("res/xocdia/bid_on.png", centred(80, 80, ring(37, p.GOLD_LIGHT, 4), ring(33, p.AMOUNT, 1.5, opacity=0.7)),
            sheet=SHEET)

for name, words, fill in (("btn_lamcai", "LÀM CÁI", p.GO), ("btn_thoicai", "THÔI LÀM CÁI", p.STOP),
                          ("btn_huy", "HỦY CƯỢC", p.STOP), ("btn_datlai", "ĐẶT LẠI", p.GO),
                          ("btn_x2", "GẤP ĐÔI", p.JADE)):
    add_picture(f"res/xocdia/{name}.png", c.button(150, 52, fill, words, size=19), sheet=SHEET)
add_picture("res/xocdia/btn_history.png", c.round_button("history", 56), sheet=SHEET)
add_picture("res/xocdia/btn_clear.png", c.round_button("backspace", 40), sheet=SHEET)
add_picture("res/xocdia/icon_online.png", c.round_button("group", 48), sheet=SHEET)
add_picture("res/xocdia/icon_coin.png", centred(36, 36, group(coin_face(15, False), filter=p.SMALL_SHADOW)),
            sheet=SHEET)


# The dealer: a girl in a red áo dài behind the plate, and her closed eyes for the blink.
def dealer(hair):
    face = "#f3cfae"
    return centred(
        120, 140,
        # hair behind, the dress, the neck and the face
        ellipse(44, 52, hair, y=-18),
        path("M -52 70 Q -50 20 -22 10 L 22 10 Q 50 20 52 70 Z", p.BACK),
        path("M -12 10 L 0 30 L 12 10 Z", p.GOLD_MID),
        rect(-8, -5, 16, 14, face, 4),
        ellipse(30, 36, face, y=-28),
        # fringe, eyes, cheeks and lips
        path("M -31 -40 Q -20 -72 6 -66 Q 30 -62 31 -36 Q 14 -52 -6 -50 Q -22 -48 -31 -40 Z", hair),
        ellipse(4, 4.6, "#2a1a14", x=-12, y=-30), ellipse(4, 4.6, "#2a1a14", x=12, y=-30),
        circle(1.3, p.WHITE, x=-11, y=-31.5), circle(1.3, p.WHITE, x=13, y=-31.5),
        ellipse(6, 3, "#f19a8c", x=-19, y=-18, opacity=0.5), ellipse(6, 3, "#f19a8c", x=19, y=-18, opacity=0.5),
        path("M -6 -10 Q 0 -6 6 -10 Q 0 -4 -6 -10 Z", "#c0392b"),
        # the khăn đóng
        ellipse(38, 9, p.GOLD_DARK, y=-66), ellipse(32, 7, p.GOLD_MID, y=-68))


def closed_eyes(width, height, skin="#f3cfae"):
    return centred(width, height, box(width, height, skin, height / 2),
                   path(f"M {-width / 2 + 2} -1 Q {-width / 2 + 6} 3 {-width / 2 + 10} -1", "none", stroke="#2a1a14",
                        stroke_width=1.4),
                   path(f"M {width / 2 - 10} -1 Q {width / 2 - 6} 3 {width / 2 - 2} -1", "none", stroke="#2a1a14",
                        stroke_width=1.4))


add_picture("res/xocdia/Girl.png", dealer("#1c0e0a"), sheet=SHEET)
add_picture("res/xocdia/Girl_lightbrown.png", dealer("#6b3f22"), sheet=SHEET)
for frame in (1, 2):
    add_picture(f"res/xocdia/Girl_Blinks_eyes000{frame}.png", closed_eyes(29, 16), sheet=SHEET)
    add_picture(f"res/xocdia/Girl_lightbrown_blink0{frame}.png", closed_eyes(33, 11), sheet=SHEET)


# The flash over the bowl as it is lifted: a glow that swells and dies away.
for frame in range(2, 16):
    strength = 1 - abs(frame - 7) / 9
    add_picture(f"res/xocdia/eff#00{frame:02d}.png",
                centred(183, 134, ellipse(40 + 50 * strength, 30 + 36 * strength, p.LIGHT, opacity=strength),
                        sparkle(10 + 22 * strength, fill=p.WHITE)), sheet=SHEET)

# The bowl over the plate. "lac dia" shakes it, "up dia" brings it down over the coins, "mo dia" lifts it away.
PLATE = centred(230, 120, group(ellipse(108, 52, "#c9c1ae"), ellipse(100, 46, WHITE_COIN), filter=p.SHADOW),
                ring(70, "#3a72c9", 2, transform="scale(1 0.46)", opacity=0.6))
BOWL = centred(170, 130, group(path("M -80 30 Q -80 -60 0 -62 Q 80 -60 80 30 Z", "#f1ede2"), filter=p.SHADOW),
               path("M -80 30 Q -80 -60 0 -62 Q 80 -60 80 30 Z", "none", stroke="#9fb6d8", stroke_width=2),
               path("M -70 0 Q 0 -22 70 0", "none", stroke="#3a72c9", stroke_width=4),
               path("M -60 -26 Q 0 -44 60 -26", "none", stroke="#3a72c9", stroke_width=2.5),
               ellipse(22, 8, "#3a72c9", y=-62), ellipse(26, 9, "#9fb6d8", y=-60, opacity=0.6),
               ellipse(30, 10, p.WHITE, x=-34, y=-28, opacity=0.4))
SHAKE = 2.4


def shaken():
    steps = [(0, 0)]
    for index in range(1, 13):
        steps.append((index * SHAKE / 12, (-1) ** index * 16 if index < 12 else 0))
    tilt = [(time, value / 3) for time, value in steps]
    return (keys("x", *[(time, value, "inOut") for time, value in steps[1:]])
            + keys("rotation", *[(time, value, "inOut") for time, value in tilt[1:]]))


def plate_with(bowl):
    return (Part(PLATE, y=20), bowl)


animation_with_clips(
    "res/xocdia/spine/xocdia", 240, 220, SHAKE,
    {"lac dia": (joint(shaken(), Part(PLATE, y=20), Part(BOWL, y=-22)),),
     "up dia": plate_with(Part(BOWL, keys("y", (0.4, 96, "out")), y=-118)),
     "mo dia": plate_with(Part(BOWL, keys("x", (0.6, 150, "out")) + keys("y", (0.6, -60, "out"))
                               + keys("opacity", (0.45, 1), (0.6, 0)), y=-22))},
    durations={"up dia": 0.4, "mo dia": 0.6})

# The mark that loops over a winning spot: a frame of light for even or odd, a brighter one for a colour.
# Each frame fits its spot once the table scales it by 0.9: the wide even and odd spots and the narrow colour spots.
for_parity = centred(440, 140, box(412, 126, "none", 16, stroke=p.GOLD_LIGHT, stroke_width=5),
                     box(402, 116, p.AMOUNT, 12, opacity=0.15))
for_colour = centred(440, 140, box(190, 110, "none", 16, stroke=p.WHITE, stroke_width=5),
                     box(180, 100, p.GOLD_LIGHT, 12, opacity=0.22))
animation_with_clips(
    "res/xocdia/spine/result", 440, 140, 1.2,
    {"animation": (Part(for_parity, pulse(1.05, 1.2) + keys("opacity", (0.6, 0.55, "inOut"), (1.2, 1, "inOut"))),),
     "animation2": (Part(for_colour, pulse(1.08, 1.2) + keys("opacity", (0.6, 0.5, "inOut"), (1.2, 1, "inOut"))),)})

# Even or odd beside the coins of a past match in the gold history.
for name, words, fill in (("chan", "CHẴN", p.JADE), ("le.png", "LẺ", p.BACK)):
    add_picture(f"res/xocdia/{name}.png", centred(96, 40, panel(92, 36, 18, fill, 2, p.GOLD), title(words, 20, y=1)),
                sheet=SHEET)
