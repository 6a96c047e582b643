"""Animated words that announce a result. Each function declares a whole animation."""

from assetbuild.animations import Part, animation, joint

from . import palette as p
from .motion import bob, burst, drop_in, pop_in, pulse, stamp, sunburst, sway, twinkle
from .shapes import panel, small_card, title
from .svg import at, box, centred, group, mirrored, path, text

SUIT_LETTERS = {"s": "spade", "c": "club", "d": "diamond", "h": "heart"}
# The tables place a banner by its width; at the side seats one narrower than 250 would leave the screen.
WIDTH, HEIGHT = 340, 120
LOOP = 1.6


def ribbon(words, fill=p.BACK, lettering=p.GOLD, rim=p.GOLD, width=WIDTH):
    half = width / 2
    tail = path(f"M{40 - half} -15H{2 - half}L{16 - half} 8L{2 - half} 31H{40 - half}Z", fill, stroke=rim,
                stroke_width=2, stroke_linejoin="round")
    return centred(width, 76, mirrored(tail), group(panel(width - 56, 54, 10, fill, 3, rim), filter=p.SMALL_SHADOW),
                   title(words, 34, y=3, fill=lettering, fit=width - 84))


def fan(cards):
    """The tops of cards such as "10s Jh", spread in an arc."""
    names = cards.split()
    step = min(40, 220 / max(1, len(names) - 1))

    def card(index, name):
        x = (index - (len(names) - 1) / 2) * step
        return at(x, x * x / 1100 - 3, small_card(name[:-1], SUIT_LETTERS[name[-1]], 52), rotate=x / 9,
                  filter=p.SMALL_SHADOW)

    return centred(300, 100, *(card(index, name) for index, name in enumerate(names)))


def triumph(name, words, emblem, fill=p.BACK):
    """Loops: a ribbon below a drawing (usually a `fan`), in turning light."""
    glints = (twinkle(x, y, 0.25 * index) for index, (x, y) in enumerate([(-135, 5), (95, -42), (-70, -48), (140, 48)]))
    animation(name, WIDTH, HEIGHT, LOOP, sunburst(110, LOOP, y=-5), Part(emblem, bob(3, LOOP), y=-20),
              Part(ribbon(words, fill), pulse(1.05, LOOP, 2), y=28), *glints)


def defeat(name, words, emblem):
    """Loops: a grey ribbon that hangs askew."""
    animation(name, WIDTH, HEIGHT, LOOP, Part(emblem, bob(3, LOOP), y=-20),
              Part(ribbon(words, p.ASH, p.SILVER, p.SILVER), sway(3, LOOP), y=28, rotation=-2))


def _seal_face(words, fill, width, height):
    plate_width, plate_height = min(width, 210), height - 14
    return centred(plate_width + 6, height, group(panel(plate_width, plate_height, 12, fill, 3, p.SILVER),
                                                  filter=p.SMALL_SHADOW),
                   box(plate_width - 14, plate_height - 14, "none", 6, stroke=p.TEXT, opacity=0.4),
                   text(words, plate_height * 0.55, y=plate_height * 0.06, weight=900, outline=(p.NIGHT, 2),
                        fit=plate_width - 34))


def seal(name, words, fill, width, height=90, rotation=-7):
    """Once: words stamped on the table. `width` and `height` are what the tables place it by; a seal that is turned
    less lies on fewer of the cards under it."""
    animation(name, width, height, 0.6, Part(_seal_face(words, fill, width, height), stamp(), rotation=rotation))


def plaque(name, words, fill, width, height=90, rotation=-7):
    """The face of a seal that lies on the cards at its own size and beats gently, played once or looped: it never
    grows over what lies around it."""
    animation(name, width, height, 1.2,
              Part(_seal_face(words, fill, width, height), pulse(1.04, 1.2), rotation=rotation))


def medal(name, emblem, words, fill, shining):
    """Once: a medal that springs up over its ribbon. One that is not `shining` drops in instead. The tables put a medal
    60 above the bottom of the screen and 10 above the middle of a top seat that stands at the top of a wide one: it
    reaches no more than 50 up and 56 down from its middle."""
    parts = Part(emblem, y=-8, scale=0.88), Part(ribbon(words, fill, width=190), y=31, scale=0.64)
    if shining:
        animation(name, 140, 120, 1.5, joint(pop_in(), sunburst(90, 1.5, y=-8), *parts), burst(95, 0.15, 0.6),
                  twinkle(28, -42, 0.7))
    else:
        animation(name, 140, 120, 0.6, joint(drop_in(), *parts))
