"""The shapes that pictures are put together from. Each is centred on the origin."""

import math

from . import palette as p
from .svg import around, at, box, brush_character, circle, group, icon, path, polar, polygon, rect, ring, text

SUITS = {
    "spade": "M0-50C18-24 46-10 46 14C46 36 16 42 5 22C6 36 10 44 18 50H-18C-10 44-6 36-5 22"
             "C-16 42-46 36-46 14C-46-10-18-24 0-50Z",
    "club": "M-9-6A23 23 0 1 1 9-6A23 23 0 1 1 5 20Q6 42 18 50H-18Q-6 42-5 20A23 23 0 1 1-9-6Z",
    "diamond": "M0-52Q18-22 42 0Q18 22 0 52Q-18 22-42 0Q-18-22 0-52Z",
    "heart": "M0 48C-14 26-48 8-48-20C-48-50-10-56 0-26C10-56 48-50 48-20C48 8 14 26 0 48Z",
}
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)]}


def suit_colour(name):
    return p.RED if name in ("heart", "diamond") else p.INK


def suit(name, size, x=0, y=0, fill=None):
    return at(x, y, path(SUITS[name], fill or suit_colour(name)), scale=size / 100)


def star(radius, fill=p.GOLD, points=5, inner=0.48, **attributes):
    corners = [polar(radius * (inner if index % 2 else 1), 180 * index / points) for index in range(2 * points)]
    return polygon(corners, fill, **attributes)


def sparkle(radius, x=0, y=0, fill=p.GOLD_LIGHT):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", fill), scale=radius / 10)


def rays(radius, fill=p.AMOUNT, count=16, **attributes):
    half_angle = 90 / count
    return group(around(count, polygon([(0, 0), polar(radius, -half_angle), polar(radius, half_angle)], fill)),
                 **attributes)


def drum(radius, opacity=1.0, colour=p.GOLD_MID):
    """The face of a bronze drum: a star of fourteen rays in rings of strokes and beads."""
    def dashed(share, width, count, dash, **attributes):
        step = 2 * math.pi * radius * share / count
        dashes = f"{step * dash:.3f} {step * (1 - dash):.3f}"
        return ring(radius * share, colour, radius * width, stroke_dasharray=dashes, **attributes)

    rings = "".join(ring(radius * share, colour, radius / 70) for share in (0.48, 0.56, 0.76, 0.82, 1))
    return group(rings, star(radius * 0.44, colour, 14, 0.41), dashed(0.66, 0.1, 50, 0.24),
                 dashed(0.91, 0.06, 36, 0.001, stroke_linecap="round"), opacity=opacity)


def room(width, height):
    """The lacquered wall behind every screen."""
    return box(width, height, p.ROOM) + box(width, height, p.COINS, opacity=0.06)


def panel(width, height, radius=16, fill=p.PANEL, rim=2.5, rim_fill=p.GOLD, **attributes):
    """A rounded plate whose rim lies inside the given size."""
    return box(width - rim, height - rim, fill, min(radius, (min(width, height) - rim) / 2), stroke=rim_fill,
               stroke_width=rim, **attributes)


def pill(width, height, fill=p.GO, radius=None, rim_fill=p.GOLD):
    """A glossy button face."""
    radius = height / 2 if radius is None else radius
    inset = max(5, radius * 0.38)
    gloss = rect(inset - width / 2, 4.5 - height / 2, width - 2 * inset, height * 0.38, p.GLOSS,
                 min(radius * 0.75, height * 0.19))
    return panel(width, height, radius, fill, rim_fill=rim_fill) + gloss


def disc(radius, fill=p.PANEL, rim=2.5, rim_fill=p.GOLD):
    return circle(radius - rim / 2, fill, stroke=rim_fill, stroke_width=rim)


def icon_disc(name, radius, fill=p.PANEL, icon_fill=p.GOLD):
    return disc(radius, fill) + icon(name, radius * 1.14, icon_fill)


def title(words, size, x=0, y=0, fill=p.GOLD, **options):
    """Heavy gold lettering that reads on any ground."""
    return text(words, size, fill, x, y, weight=900, outline=(p.LACQUER_DARK, size / 14), **options)


def coin(radius):
    """A gold coin with a square hole."""
    return (circle(radius * 0.96, p.GO, stroke="#9a6410", stroke_width=radius * 0.08)
            + ring(radius * 0.72, p.GOLD_LIGHT, radius * 0.08, opacity=0.85)
            + box(radius * 0.56, radius * 0.56, "#7a4408", radius * 0.06, stroke=p.GOLD_LIGHT,
                  stroke_width=radius * 0.07))


def chip(radius, colour, label=""):
    step = 2 * math.pi * radius * 0.86 / 8
    mark = text(label, radius * 0.55, colour, weight=900, fit=radius) if label else star(radius * 0.46, colour, 14)
    return (circle(radius, colour)
            + ring(radius * 0.86, p.TEXT, radius * 0.24, stroke_dasharray=f"{step * 0.4:.3f} {step * 0.6:.3f}")
            + circle(radius * 0.6, p.TEXT) + mark)


def die(size, value):
    colour = p.RED if value in (1, 4) else p.INK
    pips = (circle(size * (0.18 if value == 1 else 0.095), colour, x * size * 0.25, y * size * 0.25)
            for x, y in PIPS[value])
    edge = at(0, size * 0.04, box(size, size, "#bdb29c", size * 0.2))
    return edge + box(size, size, p.PAPER, size * 0.2) + "".join(pips)


def chess_piece(radius, character, colour):
    return (circle(radius, "#9a6a30", y=radius * 0.07) + circle(radius, p.IVORY)
            + ring(radius * 0.81, colour, radius * 0.06) + brush_character(character, radius * 1.15, colour))


def small_card(rank, suit_name, width=88):
    """A simplified card for illustrations."""
    face = (box(88, 118, p.PAPER, 8, stroke="#b9b0a0", stroke_width=0.8)
            + text(rank, 30, suit_colour(suit_name), -25, -39, fit=30) + suit(suit_name, 21, -25, -11)
            + suit(suit_name, 50, 11, 25))
    return at(0, 0, face, scale=width / 88)


def small_card_back(width=88):
    face = box(85, 115, p.BACK, 7, stroke=p.TEXT, stroke_width=3) + drum(32, 0.9)
    return at(0, 0, face, scale=width / 88)
