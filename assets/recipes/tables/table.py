"""The card table and what lies on it at every game."""

from assetbuild import add_picture, picture
from kit import palette as p
from kit.shapes import chip, disc, drum, panel, room, sparkle
from kit.svg import at, box, centred, circle, ellipse, mirrored, path, rect, ring, stroke, text

SHEET = "card.plist"
GAME_NAMES = {"TLMN": ("TIẾN LÊN", "MIỀN NAM"), "TienLenDemLa": ("TIẾN LÊN", "ĐẾM LÁ"),
              "SamLoc": ("SÂM LỐC", ""), "XiTo": ("XÌ TỐ", "Z708"), "Poker": ("POKER", "Z708"),
              "Lieng": ("LIÊNG", "Z708"), "U9La": ("PHỎM", "Ù 9 LÁ"), "MauBinh": ("MẬU BINH", "Z708")}
# Sam Loc's name has no second line: its countdown stands below the start button's place, where the line would be on a
# tall screen.
# The name lies on the middle of the table; at these, low enough to show below the last play, but above the hand.
NAME_DROPS = {"TLMN": 20, "TienLenDemLa": 20, "SamLoc": 20}
# Where the start button shows at the middle of the table between matches, the name opens around it: the game above
# the button, the second line below.
AROUND_THE_START = {"TLMN", "TienLenDemLa", "SamLoc", "XiTo"}
# At Lieng the top seat sits just above the button, so both lines stand below it, above the own hand.
BELOW_THE_START = {"Lieng"}
START_CLEARANCE = 78
CHIP_COLOURS = ["#2f6fd0", p.RED, "#12805a", "#7d35a5", p.INK]  # from the smallest value up
POT_COLOURS = [p.STOP, p.SKY, p.JADE, p.PLUM, p.FIRE]


@picture("spr_tlmn_bg.png", density=1)
def background():
    return centred(1136, 640, room(1136, 640))


@picture("banchoi.png", density=1)
def table():
    def oval(inset, fill, **attributes):
        return box(1070 - 2 * inset, 450 - 2 * inset, fill, 225 - inset, **attributes)

    return centred(1100, 475, at(0, 3, oval(0, p.BLACK, opacity=0.6, filter=p.blur(4))), oval(0, p.WOOD),
                   oval(3, "none", stroke="#c98a52", stroke_width=1.5, opacity=0.35), oval(28, p.FELT),
                   oval(33, "none", stroke=p.BLACK, stroke_width=8, opacity=0.16),
                   oval(28, "none", stroke=p.GOLD, stroke_width=4),
                   oval(60, "none", stroke=p.GOLD_MID, stroke_width=2, opacity=0.25), drum(140, 0.09))


def game_name(name, variant, drop, clearance=0, below=False):
    """Printed on the felt, faint enough for cards to lie on it; `clearance` keeps a circle that wide free of it, with
    the game above it and the second line below, or both lines `below` it."""
    if below:
        name_y, variant_y = clearance + 30, clearance + 72
    else:
        name_y, variant_y = (-clearance - 20, clearance + 10) if clearance else (-12, 30)
    lettering = text(name, 52, p.GOLD_MID, y=name_y, weight=900, letter_spacing=3)
    flourish = ""
    if variant:
        flourish = mirrored(stroke(f"M-135 {variant_y}H-94", p.GOLD_MID, 2), sparkle(7, -82, variant_y, p.GOLD_MID))
        lettering += text(variant, 20, p.GOLD_MID, y=variant_y, letter_spacing=3)
    height = 2 * (variant_y + 15) if below else 2 * (clearance + 55) if clearance else 110
    return centred(320, height + 2 * drop, at(0, drop, lettering, flourish, opacity=0.42))


for game, lines in GAME_NAMES.items():
    opens = game in AROUND_THE_START or game in BELOW_THE_START
    add_picture(f"TenGame/txt_{game}.png", game_name(*lines, drop=NAME_DROPS.get(game, 0),
                                                     clearance=START_CLEARANCE if opens else 0,
                                                     below=game in BELOW_THE_START))


@picture("buttonPlay.png", sheet=SHEET)
def start_button():
    return centred(140, 138, circle(60, p.BLACK, filter=p.SHADOW), disc(62, p.STOP, rim=6), drum(52, 0.22),
                   ellipse(40, 22, p.GLOSS, y=-30))


@picture("playicon.png", sheet=SHEET)
def start_arrow():
    return centred(60, 66, path("M-21-24L21 0L-21 24Z", p.GOLD, stroke=p.GOLD_LIGHT, stroke_width=4,
                                stroke_linejoin="round", filter=p.SMALL_SHADOW))


@picture("battery_body.png", sheet=SHEET)
def battery_body():
    return centred(48, 24, box(38, 20, "none", 4, stroke=p.TEXT, stroke_width=2), rect(20, -4, 3, 8, p.TEXT, 1))


@picture("battery_full.png", sheet=SHEET)
def battery_charge():
    """White, for the table tints it."""
    return centred(32, 14, box(32, 14, p.WHITE, 2))


for number, colour in enumerate(CHIP_COLOURS, 1):
    drawing = centred(128, 128, circle(60, p.BLACK, y=4, opacity=0.55), at(0, -2, chip(60, colour),
                      ring(60, p.BLACK, 2, opacity=0.45)))
    add_picture(f"res/xito/{number}.png", drawing, sheet=SHEET)

for number, fill in enumerate(POT_COLOURS, 1):
    add_picture(f"res/xito/gr{number}.png", centred(26, 26, disc(12.5, fill, 1.5), text(str(number), 16)), sheet=SHEET)


@picture("res/xito/border_stroke.png", sheet=SHEET)
def bet_plate():
    return centred(130, 34, panel(130, 34, 17, p.NIGHT, 1.5, fill_opacity=0.7))
