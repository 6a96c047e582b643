"""The default avatar, and the portraits and tournament masks that a deployment serves from its avatar address."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import drum
from kit.svg import around, at, box, centred, circle, ellipse, icon, mirrored, path, ring, stroke

SIDE = 110
FAIR, WARM, TANNED = "#ffdcb8", "#f3c193", "#dba070"
BLACK_HAIR, BROWN_HAIR, GREY_HAIR = "#1f171c", "#5a2f1c", "#d9d6d2"


def long_hair(colour):
    return path("M-29-6C-32-48 32-48 29-6L33 42H-33Z", colour), parted_fringe(colour)


def bob(colour):
    return (path("M-29-6C-32-48 32-48 29-6Q34 22 18 24H-18Q-34 22-29-6Z", colour),
            path("M-25-4C-30-44 30-44 25-4L20-15Q0-11-20-15Z", colour))


def bun(colour):
    return circle(12, colour, y=-38) + stroke("M-17-46L18-36", p.GOLD_MID, 2.2), parted_fringe(colour)


def short_hair(colour):
    return "", path("M-24-2C-34-30-14-42 4-38C26-42 31-20 24-2L19-18Q-2-13-14-22Q-21-16-24-2Z", colour)


def parted_fringe(colour):
    return path("M-25 2C-33-46 33-46 25 2Q20-14 3-23Q-16-16-25 2Z", colour)


def conical_hat():
    return (path("M0-52L47-15Q0-4-47-15Z", p.IVORY, stroke="#a8793a", stroke_width=1, stroke_linejoin="round")
            + stroke("M-15-40Q0-36 15-40M-31-28Q0-20 31-28", "#b98d4c", 1))


def turban(colour):
    return (path("M-27-10C-40-52 40-52 27-10Q12-14 0-24Q-12-14-27-10Z", colour)
            + stroke("M-28-18Q-10-22 8-38M28-18Q14-21 3-30M-26-27Q-14-29-3-39", p.WHITE, 1.1, opacity=0.4))


def cap(colour):
    return (path("M-26-15C-28-48 28-48 26-15Z", colour) + path("M-27-17Q8-25 39-13Q6-10-27-13Z", p.TEXT)
            + circle(4, p.GOLD_MID, y=-29))


def glasses():
    return mirrored(at(10, -2, ring(7.5, p.INK, 1.7))) + stroke("M-3-3H3", p.INK, 1.7)


def sunglasses():
    return mirrored(path("M0-7H21V-1Q20 6 11 6Q3 6 2-4H0Z", p.INK))


def beard(colour):
    return mirrored(path("M0 6Q10 4 15 14Q6 12 0 9Z", colour)) + path("M-8 19Q0 22 8 19Q7 34 0 42Q-7 34-8 19Z", colour)


def flower():
    return at(22, -22, around(5, circle(4, p.AMOUNT, y=-5)), circle(3, p.RED))


def portrait(ground, skin, shirt, hair, *extras):
    behind, fringe = hair
    shoulders = path("M-44 56Q-42 32-12 28H12Q42 32 44 56Z", shirt)
    neck = path("M-8 16H8V26L11 28Q0 44-11 28L-8 26Z", skin) + path("M-8 16H8V24Q0 30-8 24Z", p.BLACK, opacity=0.14)
    collar = stroke("M-11 28Q0 44 11 28", p.GOLD_MID, 2.2)
    head = mirrored(circle(4.5, skin, 23, 1)) + path("M-23-8C-23-38 23-38 23-8C23 32-23 32-23-8Z", skin)
    features = (mirrored(ellipse(2.5, 3.1, p.INK, 9.5, -2), circle(0.9, p.WHITE, 10.2, -3.1),
                         stroke("M6-9Q10-11.5 14-9", "#4a2a20", 1.5), ellipse(4, 2.6, p.RED, 14, 6, opacity=0.18))
                + stroke("M-1.5 5Q0 6.4 1.5 5", "#b9744a", 1.2) + path("M-6 10.5Q0 12 6 10.5Q0 19-6 10.5Z", "#a8323a"))
    figure = at(0, 3, behind, shoulders, neck, collar, head, features, fringe, *extras)
    return box(SIDE, SIDE, ground) + drum(58, 0.13) + figure


def opera_mask(ground, face, paint):
    """The painted face of a tuồng actor."""
    outline = "M0-42C40-42 37 6 25 27Q12 45 0 45Q-12 45-25 27C-37 6-40-42 0-42Z"
    markings = mirrored(path("M3 2Q6-20 31-27Q34-2 21 8Q10 11 3 2Z", paint),
                        path("M7-2Q15-12 26-11Q22 2 7-2Z", p.WHITE), circle(3, p.INK, 16, -5),
                        stroke("M5-17Q11-31 23-33", p.INK, 3), stroke("M13 16Q24 14 22 23", paint, 2.5),
                        path("M0 19Q9 16 16 29Q7 23 0 24Z", p.INK))
    return (box(SIDE, SIDE, ground) + drum(58, 0.13) + path(outline, face, stroke=p.GOLD, stroke_width=2.5) + markings
            + path("M0-38Q8-28 0-19Q-8-28 0-38Z", p.GO) + path("M-8 28Q0 26 8 28Q0 38-8 28Z", "#8f121c")
            + stroke("M-4 12Q0 15 4 12", p.INK, 1.6))


def add_served(name, body):
    """A download has no density in its name, so it is drawn at twice the size instead."""
    add_picture(f"avatars/{name}", centred(2 * SIDE, 2 * SIDE, at(0, 0, body, scale=2)), density=1)


PORTRAITS = [
    portrait(p.JADE, FAIR, p.TEXT, long_hair(BLACK_HAIR), conical_hat()),
    portrait(p.SKY, WARM, p.RED, short_hair(BLACK_HAIR)),
    portrait(p.PLUM, FAIR, p.YELLOW, bun(BLACK_HAIR)),
    portrait(p.FIRE, TANNED, p.INK, short_hair(BLACK_HAIR), sunglasses()),
    portrait(p.SKY, FAIR, "#f08aa8", bob(BROWN_HAIR), flower()),
    portrait(p.JADE, WARM, "#6a3a1c", bun(GREY_HAIR), beard(GREY_HAIR)),
    portrait(p.GO, FAIR, p.RED, long_hair(BLACK_HAIR), turban(p.RED)),
    portrait(p.PLUM, WARM, p.GREEN, short_hair(BROWN_HAIR), glasses()),
    portrait(p.FIRE, FAIR, "#2f6fc4", long_hair(BROWN_HAIR), flower()),
    portrait(p.STOP, WARM, "#23408e", short_hair(BLACK_HAIR), turban("#23408e")),
    portrait(c.EMERALD, WARM, "#8d3fb0", bob(BLACK_HAIR), glasses()),
    portrait(c.AZURE, TANNED, p.YELLOW, short_hair(BLACK_HAIR), cap(p.RED)),
]
MASKS = {
    "matna.jpg": opera_mask(c.WINE, p.IVORY, "#8a4a1e"),
    "matna1.jpg": opera_mask(p.JADE, p.STOP, p.INK),
    "matna2.jpg": opera_mask(p.SKY, p.PAPER, p.RED),
    "matna3.jpg": opera_mask(p.PLUM, p.GO, "#8f121c"),
    "matna4.jpg": opera_mask(p.FIRE, c.EMERALD, p.INK),
    "matna5.jpg": opera_mask(p.BACK, c.AZURE, p.YELLOW),
}

def emblem(ground, shield, symbol):
    """A guild's banner: a shield with its sign, over a coloured ground."""
    outline = "M0-44L36-32Q38 14 0 46Q-38 14-36-32Z"
    return (box(SIDE, SIDE, ground) + drum(58, 0.13) + path(outline, shield, stroke=p.GOLD, stroke_width=3)
            + path("M0-36L28-27Q29 9 0 36Z", p.WHITE, opacity=0.1) + icon(symbol, 46, p.GOLD_LIGHT, y=-2))


EMBLEMS = {
    "guild_1.png": emblem(c.WINE, "#a3161f", "local_fire_department"),
    "guild_2.png": emblem(p.JADE, "#1f6e4a", "spa"),
    "guild_3.png": emblem(p.SKY, "#23408e", "pets"),
    "guild_4.png": emblem(p.PLUM, "#5a2f7c", "landscape"),
}

add_picture("ava_default.png", centred(SIDE, SIDE, portrait(p.JADE, WARM, "#8f1c28", short_hair(BLACK_HAIR),
                                                            conical_hat())), sheet=c.COMMON_SHEET)
for number, drawing in enumerate(PORTRAITS, 1):
    add_served(f"{number}.png", drawing)
for file_name, drawing in MASKS.items():
    add_served(file_name, drawing)
for file_name, drawing in EMBLEMS.items():
    add_served(file_name, drawing)
