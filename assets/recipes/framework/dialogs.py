"""Frames, buttons and small controls of the shared dialogs."""

from assetbuild import Drawing, add_picture, picture
from kit import controls as c
from kit import palette as p
from kit.shapes import disc, panel
from kit.svg import around, box, centred, circle, icon, polar, rect, ring, stroke

SHEET = c.COMMON_SHEET
SWITCH_WIDTH, SWITCH_HEIGHT, THUMB = 96, 44, 40
# The switch puts its thumb on the seam between the two halves, and stops it 5 short of the left end.
SWITCH_HALF = SWITCH_WIDTH - THUMB // 2 - 5
MEDALS = [(p.GOLD, "#b8780c"), (p.SILVER, "#667084"), (p.BRONZE, "#8a4a1e"), (p.MUTED, p.LACQUER_DARK)]


@picture("bg_dialog.png", sheet=SHEET)
def dialog_frame():
    inner_line = box(82, 82, "none", 15, stroke=p.GOLD_MID, stroke_width=1, opacity=0.3)
    return centred(96, 96, panel(96, 96, 22, rim=3), inner_line)


@picture("loadingEff.png", sheet=SHEET)
def spinner():
    dots = (circle(2.4 + index * 0.3, p.AMOUNT, *polar(22, index * 36), opacity=0.2 + index * 0.088)
            for index in range(10))
    return centred(56, 56, *dots)


def switch_half(symbol, x, shade):
    """The track's colour is the tinted mask showing through."""
    ground = rect(0, 0, SWITCH_HALF, SWITCH_HEIGHT, shade, opacity=0.2)
    return Drawing(SWITCH_HALF, SWITCH_HEIGHT, ground + icon(symbol, 26, p.TEXT, x, SWITCH_HEIGHT / 2))


def medal(metal, centre):
    """A white rank number is written on it."""
    beads = around(16, circle(1.1, centre, y=-20.5, opacity=0.6))
    return centred(50, 50, circle(24, metal), beads, circle(17, centre), ring(17, p.BLACK, 1, opacity=0.25))


# Screens write white titles on the first two and a brown one on the third.
for name, fill in [("btn_dlg.png", c.EMERALD), ("btnRED.png", p.STOP), ("btn_yellow.png", p.GO)]:
    add_picture(name, c.button(286, 80, fill, margin=10), sheet=SHEET)
add_picture("btn_close.png", centred(64, 64, c.raised(disc(26, p.STOP, 3)), stroke("M-9-9L9 9M9-9L-9 9", p.TEXT, 5)),
            sheet=SHEET)
add_picture("friendlist/btn_send.png", c.button(220, 72, p.GO, "Gửi", "send"))
add_picture("bg_loading.png", c.plate(72, 20))

add_picture("spr_lobby_item_2.png", c.plate(36, 4, "#4d1621", 1, "#8a5a2a", fill_opacity=0.7, stroke_opacity=0.55),
            sheet=SHEET)
add_picture("spr_check_box_0.png", c.check_box(False, 40), sheet=SHEET)
add_picture("spr_check_box_1.png", c.check_box(True, 40), sheet=SHEET)
for rank, colours in enumerate(MEDALS):
    add_picture(f"res/taixiu/circle_{rank}.png", medal(*colours))

# The Sâm prompt has a brown title on its frame, and white and yellow text on its inner panel.
add_picture("res/samloc/bg_pp.png", c.plate(96, 22, p.linear("parchment", "#fff3d2", "#ecc986"), 4))
add_picture("res/samloc/bg_content.png", c.plate(60, 14, c.WINE, 2, p.GOLD_DARK))

add_picture("1.png", switch_half("check", 27, "none"))
add_picture("2.png", switch_half("close", SWITCH_HALF - 27, p.WHITE))
add_picture("3.png", centred(SWITCH_WIDTH, SWITCH_HEIGHT,
                             panel(SWITCH_WIDTH, SWITCH_HEIGHT, 22, "#cfcfcf", 2, p.WHITE)))
add_picture("cb_rules_cross.png", centred(THUMB, THUMB, disc(18, p.PAPER, 3)))

add_picture("title_9x9_dialog.png", c.plate(48, 8, p.BACK, 2, p.GOLD_MID), sheet=SHEET)
add_picture("bg_top.png", c.plate(48, 8, p.BACK, 2, p.GOLD_MID), sheet=SHEET)
add_picture("bgcolor_tab1.png", c.plate(48, 8, p.PANEL, 2, p.MUTED), sheet=SHEET)
add_picture("v1.png", c.field(48, 48, 10))

add_picture("stran.png", c.blank(12, 12), transparent=True)
add_picture("render-transparent.png", c.blank(345, 63), transparent=True, sheet=SHEET)
add_picture("res/lineEffBackground.png", Drawing(c.SCREEN[0], 6, rect(0, 0, c.SCREEN[0], 6, p.GOLD)), density=1)
