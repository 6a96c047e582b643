"""The seat: avatar frame, name plate, turn timer, badges and chat bubble."""

from assetbuild import Drawing, add_picture, picture
from kit import controls as c
from kit import palette as p
from kit.shapes import coin, disc, panel
from kit.svg import at, box, centred, circle, icon, path, ring, text

SHEET = c.COMMON_SHEET
AVATAR = 110
BUBBLE = "#0b5a40"


def empty_seat(symbol, label):
    return centred(AVATAR, AVATAR, box(AVATAR, AVATAR, c.WINE), icon(symbol, 50, p.GOLD, y=-12),
                   text(label, 22, p.AMOUNT, y=27))


@picture("ava_mask222.png")
def avatar_mask():
    """Larger than any avatar, and cut just inside the border so that the border hides the edge."""
    return centred(128, 128, path("M-64-64H64V64H-64ZM-55 0a55 55 0 1 0 110 0a55 55 0 1 0-110 0Z", p.WHITE,
                                  fill_rule="evenodd"))


@picture("timer/borderavatar.png")
def avatar_border():
    return centred(124, 124, ring(56.5, p.LACQUER_DARK, 8.5, opacity=0.6), ring(56.5, p.GOLD, 6))


@picture("icon_chuban.png", sheet=SHEET)
def owner_crown():
    """Off centre, because the seat places it half over the level shield."""
    crown = path("M-14 11L-17-8L-8-1L0-13L8-1L17-8L14 11Z", p.GO, stroke="#7a4408", stroke_width=1.2,
                 stroke_linejoin="round")
    pearls = "".join(circle(2.6, p.GOLD_LIGHT, x, y) for x, y in [(-17, -9), (0, -14), (17, -9)])
    return centred(76, 36, at(-18, 0, c.raised(crown, pearls, circle(3.2, p.RED, y=4)), scale=0.88))


@picture("level.png", sheet=SHEET)
def level_shield():
    """Low enough for the top seat, whose top edge is the window's, to show it whole: the seat puts its middle 15 below
    its own top."""
    shield = path("M-16-9H16V3Q16 8 0 11Q-16 8-16 3Z", p.BACK, stroke=p.GOLD, stroke_width=2, stroke_linejoin="round")
    return centred(36, 22, at(0, -1, shield))


@picture("emotion/focus_chatbox.png")
def bubble_pointer():
    """Its top covers the bubble's rim."""
    return Drawing(22, 21, path("M1 0H21V2L11 18L1 2Z", BUBBLE)
                   + path("M1 1.5L11 18L21 1.5", "none", stroke=p.GOLD_MID, stroke_width=1.5, stroke_linejoin="round"))


# The seat writes its own caption under this one.
add_picture("ava_sit.png", centred(AVATAR, AVATAR, box(AVATAR, AVATAR, c.WINE), icon("chair", 66, p.GOLD)), sheet=SHEET)
add_picture("ava_invite.png", empty_seat("person_add", "Mời"), sheet=SHEET)
add_picture("timer/contentshape.png", centred(120, 46, panel(120, 46, 11, p.PANEL, 1.3, p.GOLD_DARK)))
# The timer is tinted, and drawn at 0.6 around the avatar or at 0.9 around the plate.
add_picture("timer/effectcircle.png", centred(168, 168, ring(78, p.WHITE, 9)))
add_picture("timer/effectshape.png", centred(158, 68, box(151, 61, "none", 16, stroke=p.WHITE, stroke_width=6)))

# The seat puts the middle of this a quarter of its width right of its top right corner, so the badge is drawn low
# and to the left, where it lies on the rim of the avatar.
INVITE_SIDE = 196
INVITE_OFFSET = (-81, 23)
add_picture("spr_global_icon_invite.png",
            centred(INVITE_SIDE, INVITE_SIDE, at(*INVITE_OFFSET, disc(15, c.EMERALD, 2), icon("add", 22, p.TEXT))),
            sheet=SHEET)
add_picture("down.png", c.round_button("expand_more", 40), sheet=SHEET)
add_picture("up.png", c.round_button("expand_less", 40), sheet=SHEET)
add_picture("emotion/boxchat.png", c.plate(45, 13, BUBBLE, 1.5, p.GOLD_MID))
add_picture("spr_global_icon_gold.png", centred(34, 34, coin(16)), sheet=SHEET)
add_picture("effect/Phinhgold_scale.png", centred(44, 44, at(0, -1, c.raised(coin(18)))))
# Behind a change of gold that rises over a seat, so that it reads apart from the name and gold on the plate.
add_picture("effect/goldfly_plate.png", centred(60, 40, panel(60, 40, 20, p.NIGHT, 0, fill_opacity=0.78)), sheet=SHEET)
