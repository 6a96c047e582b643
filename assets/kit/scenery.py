"""Larger ornaments for backgrounds and illustrations, each centred on the origin unless it says otherwise."""

import random

from . import palette as p
from .shapes import coin, drum, small_card, sparkle
from .svg import at, box, circle, element, ellipse, group, mirrored, path, rect, stroke, text

SILK = p.radial("silk", (0, "#ffc86a"), (0.45, "#f0532e"), (1, "#8f121c"), radius=0.62)
COIN_EDGE = p.linear("coin-edge", "#9a6410", "#ffe08a", "#d9981c", "#8a560c", across=True)
LETTER_GOLD = p.linear("letter-gold", (0.18, "#fffbe6"), (0.46, "#ffd866"), (0.54, "#e8a424"), (0.82, "#ffe9a0"))


def shadowed(*children):
    return group(*children, filter=p.SHADOW)


def fan(cards, spread, pivot=150):
    """Cards turned about a point `pivot` below their centre, `spread` degrees apart."""
    middle = (len(cards) - 1) / 2
    return "".join(at(0, pivot, at(0, -pivot, shadowed(card)), rotate=(index - middle) * spread)
                   for index, card in enumerate(cards))


def stack(count, radius, top=p.GO, edge=COIN_EDGE, line="#7a4408", stripes=None):
    """Coins or chips seen from the side; the origin is the middle of the lowest."""
    depth, thickness = radius * 0.36, radius * 0.22
    side = f"M{-radius} 0v{thickness}a{radius} {depth} 0 0 0 {2 * radius} 0v{-thickness}Z"
    layers = ""
    for index in range(count):
        layer = path(side, edge, stroke=line, stroke_width=radius / 40)
        if stripes:
            layer += path(f"M{-radius} {thickness / 2}a{radius} {depth} 0 0 0 {2 * radius} 0", "none", stroke=stripes,
                          stroke_width=thickness * 0.8, stroke_dasharray=f"{radius * 0.24} {radius * 0.4}",
                          stroke_dashoffset=-radius * (0.15 + 0.17 * (index % 2)))
        layer += ellipse(radius, depth, top) + ellipse(radius * 0.68, depth * 0.66, "none",
                                                       stroke=stripes or p.GOLD_LIGHT, stroke_width=radius / 14)
        layers += at((index * 7 % 3 - 1) * radius * 0.04, -index * thickness, layer)
    return layers


def chip_stack(count, radius, colour):
    return stack(count, radius, colour, colour, p.NIGHT, p.TEXT)


def gold_heap():
    """About 76 x 60."""
    return at(12, 8, stack(7, 19)) + at(-16, 14, stack(4, 19)) + at(16, 13, coin(15), rotate=15) + sparkle(8, -18, -16)


def ingot(width):
    hull = "M-50-22Q-28-8 0-8Q28-8 50-22Q44 26 0 26Q-44 26-50-22Z"
    return at(0, 0, path("M-50-22Q0-30 50-22L0 10Z", "#b57a14"), ellipse(23, 21, p.GO, y=-14),
              ellipse(8, 5, p.WHITE, -7, -25, opacity=0.55), path(hull, p.GO, stroke="#9a6410", stroke_width=1.2),
              stroke("M-42-12Q0 7 42-12", p.GOLD_LIGHT, 2.5, opacity=0.9), scale=width / 100)


def lantern(cord):
    """Hangs from the origin."""
    outline = "M-15-44C-62-34-56 24-13 50H13C56 24 62-34 15-44Z"
    ribs = mirrored(*(stroke(f"M{top}-44C{belly}-30 {belly} 22 {top} 50", "#7d1018", 1.1, opacity=0.55)
                      for top, belly in [(3, 12), (9, 35)]))
    tassel = rect(-1, 54, 2, 16, p.GOLD_MID) + circle(4, p.GO, y=70) + path("M-3 73h6l4 36h-14Z", p.STOP)
    body = path(outline, SILK) + ribs + rect(-17, -51, 34, 9, p.GOLD, 2) + rect(-14, 48, 28, 8, p.GOLD, 2)
    return rect(-0.8, 0, 1.6, cord, p.GOLD_DARK) + at(0, cord + 50, circle(125, p.LIGHT, opacity=0.3), tassel, body)


def waves(width, rows, radius=46):
    """Rows of scalloped water whose top edge is y = 0."""
    def wave(x, y):
        crests = (circle(radius * share, "none", x, y, stroke=p.GOLD_MID, stroke_width=1.2, opacity=0.3 * share)
                  for share in (1, 0.76, 0.52, 0.28))
        return circle(radius, "#23080f", x, y) + "".join(crests)

    reach = round(width / 4 / radius) + 1
    return "".join(wave((2 * column + row % 2) * radius, radius + row * radius / 2)
                   for row in range(rows) for column in range(-reach, reach + 1))


def gold_dust(width, height, count, seed):
    chance = random.Random(seed)
    return "".join(circle(chance.uniform(3, 14), p.LIGHT, chance.uniform(-width, width) / 2,
                          chance.uniform(-height, height) / 2, opacity=chance.uniform(0.15, 0.6))
                   for _ in range(count))


def ribbon(width, height):
    """A red banner with folded ends, which reach `0.7 x height` beyond its width."""
    half, reach = width / 2, height * 0.7
    top, bottom = -height * 0.28, height * 0.72
    tail = path(f"M{half - reach * 0.6} {top}H{half + reach}l{-reach * 0.45} {height / 2}l{reach * 0.45} {height / 2}"
                f"H{half - reach * 0.6}Z", "#7d111b", stroke=p.GOLD_DARK, stroke_width=1.5, stroke_linejoin="round")
    fold = path(f"M{half} {height / 2}L{half - reach * 0.6} {bottom}V{height / 2}Z", "#3d070d")
    return mirrored(tail, fold) + box(width, height, p.BACK, 3, stroke=p.GOLD, stroke_width=2.5)


def wordmark(size):
    """The game's name in solid gold letters."""
    def letters(fill, y=0, outline=None):
        return text("Z708", size, fill, y=y, weight=900, outline=outline)

    depth = size * 0.06
    steps = [depth * step / 6 for step in range(6, -1, -1)]
    keyline = "".join(letters(p.NIGHT, y, (p.LACQUER_DARK, size * 0.07)) for y in (depth, 0))
    sides = "".join(letters("#8a520a", y, ("#8a520a", size * 0.018)) for y in steps)
    face = letters(LETTER_GOLD, outline=(p.GOLD_LIGHT, size * 0.012))
    backing = box(size * 2, size * 0.74, p.LACQUER_DARK)  # nothing shows between the letters
    return element("g", backing + keyline + sides + face, transform="skewX(-9)")


def logo():
    """About 430 x 290."""
    medal = circle(124, p.BACK, stroke=p.GOLD, stroke_width=6) + drum(114, 0.8)
    aces = fan([small_card("A", suit, 82) for suit in ("spade", "club", "diamond", "heart")], 19, 135)
    motto = ribbon(300, 42) + text("SẢNH GAME DÂN GIAN", 24, p.GOLD_LIGHT, y=2, weight=900)
    return (at(0, -12, shadowed(medal)) + at(0, -76, aces) + at(0, 110, shadowed(motto))
            + at(0, 14, shadowed(wordmark(158))) + sparkle(20, -152, -42, p.WHITE) + sparkle(13, 168, 46, p.WHITE))
