"""The twelve court figures, in the dress of the old Vietnamese court. The origin is the middle of the face."""

from . import palette as p
from .shapes import star, suit
from .svg import around, at, circle, ellipse, group, mirrored, path, rect, stroke

SKIN, HAIR, GREY_HAIR, LINE = "#fbd9b0", "#20161a", "#e4e0da", "#4a2410"
# The robe, its trim and the disc behind the figure.
COLOURS = {"spade": ("#27407f", "#6f9be0", "#dbe4f5"), "club": ("#0f7050", "#5fcf9f", "#d9eee0"),
           "diamond": ("#d9621c", "#ffc15e", "#fde8c4"), "heart": ("#b81a2a", "#ff8a80", "#fbdcd6")}


def _inked(*shapes):
    return group(*shapes, stroke=LINE, stroke_width=0.9, stroke_linejoin="round")


def _robe(suit_name):
    cloth, trim, _ = COLOURS[suit_name]
    sleeves = mirrored(stroke("M-27 44Q-31 66-29 92", LINE, 0.9, opacity=0.6), stroke("M-42 64L-30 67", trim, 3))
    return (_inked(rect(-6, 12, 12, 16, SKIN), path("M-8 22Q-36 27-41 46L-47 92H47L41 46Q36 27 8 22L0 31Z", cloth))
            + sleeves + _inked(circle(14, p.GO, y=62)) + circle(11, p.TEXT, y=62) + suit(suit_name, 15, 0, 62))


def _face(lips="#a8483a"):
    eye = ellipse(2.9, 1.9, p.WHITE, -6.3, 0.5) + circle(1.7, HAIR, -6, 0.5) + stroke("M-10 0Q-6-2.8-3 0", HAIR, 1)
    ears = mirrored(ellipse(2.6, 4, SKIN, -15, 2))
    return (_inked(ears, path("M-15-6Q-15-18 0-18T15-6Q16 16 0 19Q-16 16-15-6Z", SKIN))
            + mirrored(eye, ellipse(3.2, 2, "#f08a7a", -9, 7, opacity=0.45))
            + stroke("M-1.5 6.5Q0 7.7 1.5 6.5", "#b9794e", 1) + path("M-4 11Q0 10 4 11Q0 15.5-4 11Z", lips))


def _brows(colour, width):
    return mirrored(stroke("M-11-5Q-7-7-3-4.5", colour, width))


def _king(suit_name):
    cloth, trim, _ = COLOURS[suit_name]
    hair = GREY_HAIR if suit_name in ("spade", "diamond") else HAIR
    beards = {"spade": "M-14 7Q-16 30 0 46Q16 30 14 7Q8 17 0 15Q-8 17-14 7Z",
              "club": "M-15 3Q-19 28 0 30Q19 28 15 3Q10 17 0 15Q-10 17-15 3Z",
              "diamond": "M-6 16Q-7 32 0 42Q7 32 6 16Q0 14-6 16Z", "heart": "M-7 16Q-6 27 0 33Q6 27 7 16Q0 14-7 16Z"}
    beads = "".join(circle(1.7, trim, x, y) for x in (-25, -20, 20, 25) for y in (-31, -27, -23, -19))
    crowns = {
        "spade": path("M-16-10L-14-35H14L16-10Z", cloth) + rect(-28, -40, 56, 6, p.GO, 2) + beads,
        "club": mirrored(ellipse(11, 4, p.GO, -23, -21))
        + path("M-16-10Q-18-28-10-29Q-11-43 0-43T10-29Q18-28 16-10Z", cloth),
        "diamond": mirrored(path("M-8-26Q-24-34-19-47Q-8-44-4-28Z", cloth)) + path("M-16-10Q-18-37 0-37T16-10Z", p.GO),
        "heart": path("M-16-10L-22-37L-10-26L0-44L10-26L22-37L16-10Z", p.GO)
        + circle(3, cloth, 0, -44) + mirrored(circle(2.6, cloth, -22, -37))}
    collar = mirrored(path("M-8 21Q-30 24-37 37Q-30 46-22 41Q-14 50 0 44V31Z", p.GO))
    moustache = mirrored(path("M0 8Q-8 6-14 16Q-6 11 0 10.5Z", hair))
    return (_robe(suit_name) + _inked(collar) + _face() + _brows(hair if hair == HAIR else "#9a948c", 2)
            + _inked(path(beards[suit_name], hair), moustache, crowns[suit_name], rect(-17, -16, 34, 7, p.GO, 2),
                     circle(3.6, trim, 0, -22)))


def _queen(suit_name):
    cloth, trim, _ = COLOURS[suit_name]
    folds = "".join(ellipse(radius, radius * 0.92, "none", y=-13, stroke=p.GOLD_MID, stroke_width=1.2)
                    for radius in (19, 22.5, 26))
    blossom = around(5, circle(3.2, trim, y=-4)) + circle(2.2, p.GO)
    headdresses = {
        "spade": ellipse(29, 27, cloth, y=-13) + folds,
        "club": circle(11, HAIR, y=-28) + stroke("M-22-37L20-24", p.GOLD_DARK, 2.4) + at(-15, -22, blossom),
        "diamond": ellipse(33, 12, p.IVORY, y=-20) + ellipse(25, 7, cloth, y=-18)
        + mirrored(stroke("M-24-14Q-26 14-14 30", cloth, 2.4)),
        "heart": at(0, -14, star(31, p.GO, 12, 0.74)) + circle(21, cloth, y=-13)}
    hair = path("M0-21Q-21-21-19 4Q-21 22-25 30H25Q21 22 19 4Q21-21 0-21Z", HAIR)
    fringe = mirrored(path("M0-20Q-19-20-16 1Q-12-9 0-14Z", HAIR))
    collar = mirrored(path("M-8 21L-15 24L-7 48H0V32Z", trim))
    necklace = (circle(2, p.TEXT, -24 + 4 * step, 30 + 4.5 * step) for step in range(4))
    pearls = mirrored(circle(2.2, p.GO, -16, 9), *necklace)
    return (_inked(headdresses[suit_name], hair) + _robe(suit_name) + _inked(collar) + _face(p.RED) + _brows(HAIR, 0.9)
            + fringe + _inked(pearls, circle(2.6, p.GO, 0, -19)))


def _jack(suit_name):
    cloth, trim, _ = COLOURS[suit_name]
    hats = {
        "spade": path("M0-32Q2-48 18-44Q10-40 6-29Z", p.RED) + path("M-19 8Q-23-31 0-33Q23-31 19 8L14-9H-14Z", p.SILVER)
        + path("M0-27L5-15L0-7L-5-15Z", p.GO),
        "club": path("M0-37L31-9Q0-4-31-9Z", p.IVORY) + path("M0-42L7-30H-7Z", p.GO)
        + stroke("M-20-18Q0-14 20-18", cloth, 2),
        "diamond": circle(7, HAIR, y=-27) + path("M-16-4Q-18-23 0-23T16-4Q0-14-16-4Z", HAIR)
        + path("M15-13L28-19L25-10L30-2Z", cloth) + path("M-16-8L-15-15Q0-20 15-15L16-8Q0-13-16-8Z", cloth),
        "heart": ellipse(13, 8, HAIR, y=-23) + path("M-17-5L-19-22Q0-28 19-22L17-5L0-12Z", cloth)
        + stroke("M-18-12L0-18L18-12M-18-18L0-23L18-18", trim, 1)}
    armour = mirrored(path("M-17 24Q-38 25-43 48Q-27 49-17 37Z", p.SILVER), circle(2, p.GO, -29, 37))
    scarf = path("M-11 20L0 28L11 20L14 27L0 42L-14 27Z", trim)
    return _robe(suit_name) + _inked(armour, scarf) + _face() + _brows(HAIR, 1.7) + _inked(hats[suit_name])


def _sword():
    return path("M-3 8V-46L0-54L3-46V8Z", p.SILVER) + rect(-8, 6, 16, 4, p.GO, 2) + rect(-2, 10, 4, 18, LINE)


def _spear():
    tassel = path("M-5-38L0-50L5-38Z", p.RED)
    return rect(-1.5, -50, 3, 90, "#8a5424") + tassel + path("M0-70L5-54L0-47L-5-54Z", p.SILVER)


def _sceptre():
    return rect(-2, -22, 4, 52, p.GO, 2) + at(0, -27, star(9, p.GO, 8, 0.6)) + circle(3, p.RED, y=-27)


def _scroll():
    return rect(-2, -26, 4, 54, LINE, 2) + rect(-5, -21, 10, 44, p.TEXT, 2) + rect(-5, -6, 10, 4, p.RED)


def _fan():
    return path("M0 16L-17-8Q0-24 17-8Z", p.TEXT) + stroke("M0 16L-9-13M0 16V-16M0 16L9-13", p.RED, 0.9)


def _lotus():
    petals = (at(0, -8, path("M0 0Q-8-9 0-19Q8-9 0 0Z", "#ff9db5"), rotate=turn) for turn in (-62, 62, -30, 30, 0))
    return rect(-1, -8, 2, 38, p.GREEN) + "".join(petals)


FIGURES = {"J": _jack, "Q": _queen, "K": _king}
HELD = {"J": {"spade": _spear, "club": _spear, "diamond": _sword, "heart": _scroll},
        "Q": {"spade": _fan, "club": _lotus, "diamond": _fan, "heart": _lotus},
        "K": {"spade": _sword, "club": _scroll, "diamond": _sceptre, "heart": _sceptre}}


def court_figure(rank, suit_name):
    """From 48 above the origin to 92 below it, and 47 to each side at the hem."""
    held = at(21, 46, _inked(HELD[rank][suit_name](), ellipse(5.5, 5, SKIN, y=17)), rotate=3)
    return circle(33, COLOURS[suit_name][2], y=-4) + FIGURES[rank](suit_name) + held
