"""The thirty emoticons: a still picture for the picker, and a loop that plays over a seat.

Their order is their number on the wire, so a new one goes at the end.
"""

from dataclasses import dataclass

from assetbuild import add_picture
from assetbuild.animations import Motion, Part, animation, keys
from kit import faces as f
from kit import palette as p
from kit.motion import alternate, bob, drift, hop, pulse, shiver, spin, sway
from kit.shapes import coin, small_card, sparkle, star, suit
from kit.svg import at, centred, mirrored, rect

SIZE = 92
PROP_SIZE = 48
LOOP = 1.25  # a seat shows an emoticon for five seconds: four loops


@dataclass(frozen=True)
class Prop:
    shape: str
    x: float
    y: float
    motion: Motion


def emoticon(features, motion, *props, then=None, skin=f.YELLOW, behind=""):
    """The face takes turns with `then`, if that is given."""
    def face(shown):
        return centred(SIZE, SIZE, behind, f.head(skin), shown)

    still = centred(SIZE, SIZE, behind, f.head(skin), features, *(at(prop.x, prop.y, prop.shape) for prop in props))
    if then:
        motion += alternate([face(features), face(then)], LOOP)
    carried = tuple(Part(centred(PROP_SIZE, PROP_SIZE, prop.shape), prop.motion, x=prop.x, y=prop.y) for prop in props)
    return still, Part(face(features), motion, carried, scale=1.15)


def floating(shape, x, y, by_x, by_y, start=0):
    return Prop(shape, x, y, drift(by_x, by_y, LOOP * 0.7).after(start))


def both_sides(shape, x, y, by_x, by_y):
    return floating(shape, -x, y, -by_x, by_y), floating(shape, x, y, by_x, by_y, 0.3)


NOD, TILT, SHAKE, BOUNCE = bob(3, LOOP, 2), sway(9, LOOP), shiver(2.5, LOOP, 8), hop(9, LOOP, 3)
SMALL_HEART = suit("heart", 17)
ACE = at(0, 0, small_card("A", "spade", 28), rotate=14)
TEAR_STREAMS = mirrored(rect(-23, -3, 8, 30, f.WATER, 4))

EMOTICONS = [
    emoticon(f.eyes(f.OPEN) + f.SMILE, TILT, then=f.eyes(f.HAPPY) + f.SMILE),
    emoticon(f.eyes(f.HAPPY) + f.GRIN, NOD, Prop(sparkle(10, fill=p.WHITE), 22, 12, pulse(0.2, LOOP, 2))),
    emoticon(f.eyes(f.SQUEEZED) + f.LAUGH, BOUNCE + sway(6, LOOP)),
    emoticon(f.eyes(f.HAPPY) + f.LAUGH, sway(22, LOOP, 2), *both_sides(f.DROP, 30, 4, 14, 12)),
    emoticon(f.eyes(f.OPEN, f.HAPPY) + f.SMIRK, TILT, then=f.eyes(f.OPEN) + f.SMILE),
    emoticon(f.eyes(f.SQUEEZED, f.OPEN) + f.tongue(), sway(12, LOOP, 2), then=f.eyes(f.SQUEEZED) + f.tongue(20)),
    emoticon(f.eyes(f.HEART) + f.SMILE, pulse(1.1, LOOP, 2), *both_sides(SMALL_HEART, 33, -30, 6, -18)),
    emoticon(f.eyes(f.SHUT) + f.BLUSH + f.KISS, TILT, floating(SMALL_HEART, 29, 18, 22, -24)),
    emoticon(f.SUNGLASSES + f.SMIRK, NOD + sway(5, LOOP), Prop(sparkle(11, fill=p.WHITE), 28, -17, pulse(0, LOOP))),
    emoticon(f.DOLLAR_EYES + f.tongue(colour=p.GREEN), BOUNCE, *both_sides(coin(9), 35, -28, 6, 50)),
    emoticon(f.eyes(f.STAR) + f.LAUGH, pulse(1.12, LOOP, 3), *both_sides(sparkle(9), 35, -30, 10, -10)),
    emoticon(f.eyes(f.HAPPY) + f.SMILE, TILT, Prop(f.THUMB, 28, 26, hop(8, LOOP, 2) + pulse(1.25, LOOP, 2))),
    emoticon(f.eyes(f.HALF_SHUT) + f.GRIN, TILT, Prop(f.CROWN, 0, -32, hop(9, LOOP, 2))),
    emoticon(f.eyes(f.SHUT) + f.BLUSH + f.SMALL_SMILE, bob(4, LOOP), Prop(f.HALO, 0, -36, hop(5, LOOP))),
    emoticon(f.eyes(f.OPEN) + f.ANGRY_BROWS + f.GRIN, bob(2, LOOP, 5) + TILT, skin=f.PURPLE, behind=f.HORNS),
    emoticon(f.staring(3, -4) + f.line("M-9 20L9 16"), TILT, Prop(f.letter("?", 28), 34, -29, sway(18, LOOP, 2)),
             then=f.staring(-3, -4) + f.line("M-9 16L9 20")),
    emoticon(f.staring(4, 4) + f.FLAT, bob(1.5, LOOP), Prop(ACE, 26, 24, hop(6, LOOP)),
             then=f.staring(-4, 0) + f.FLAT),
    emoticon(f.staring(pupil=2.5) + f.gape(), pulse(1.15, LOOP), Prop(f.letter("!", 28), 36, -29, hop(6, LOOP, 3)),
             then=f.staring(pupil=1.6) + f.gape(12)),
    emoticon(f.eyes(f.OPEN) + f.SAD_BROWS + f.WAVY, shiver(1.2, LOOP), floating(f.DROP, 28, -22, 4, 22)),
    emoticon(f.eyes(f.OPEN) + f.SAD_BROWS + f.FROWN, bob(3, LOOP), floating(f.DROP, -17, 9, -2, 20),
             then=f.eyes(f.SHUT) + f.SAD_BROWS + f.FROWN),
    emoticon(TEAR_STREAMS + f.eyes(f.SQUEEZED) + f.SAD_BROWS + f.WAIL, bob(3, LOOP, 4),
             *both_sides(f.DROP, 34, 8, 16, 20)),
    emoticon(f.eyes(f.OPEN) + f.ANGRY_BROWS + f.FROWN, sway(7, LOOP, 3)),
    emoticon(f.eyes(f.OPEN) + f.ANGRY_BROWS + f.CLENCHED, SHAKE + pulse(1.12, LOOP),
             *both_sides(f.STEAM, 33, -28, 12, -16), skin=f.RED),
    emoticon(f.staring(pupil=2.5) + f.CLENCHED, SHAKE, *both_sides(star(8, p.WHITE, 6, 0.35), 35, -28, 3, 45),
             skin=f.BLUE),
    emoticon(f.eyes(f.SQUEEZED) + f.WAVY, TILT + pulse(1.1, LOOP, 2, "scaleX"), skin=f.GREEN,
             then=f.eyes(f.SQUEEZED) + f.tongue(18)),
    emoticon(f.eyes(f.SPIRAL) + f.WAVY, sway(16, LOOP), Prop(star(9), -28, -33, spin(360, LOOP) + shiver(12, LOOP, 1)),
             Prop(star(9), 28, -33, spin(-360, LOOP) + shiver(-12, LOOP, 1))),
    emoticon(f.eyes(f.CROSSED) + f.gape(6), keys("rotation", (0, 0), (0.6, -35, "bounceOut"), (LOOP, 0, "inOut")),
             Prop(f.WHITE_FLAG, 29, -22, sway(12, LOOP, 2))),
    emoticon(f.eyes(f.SHUT) + f.gape(4), pulse(1.06, LOOP), floating(f.letter("z", 18), 24, -20, 12, -16),
             floating(f.letter("Z"), 35, -33, 12, -16, 0.3), then=f.eyes(f.SHUT) + f.gape(7)),
    emoticon(f.eyes(f.HALF_SHUT) + f.FLAT, bob(2, LOOP), floating(f.STEAM, 22, 24, 22, 8),
             then=f.eyes(f.SHUT) + f.gape(4)),
    emoticon(f.eyes(f.OPEN) + f.SNOUT, BOUNCE + TILT, then=f.eyes(f.HAPPY) + f.SNOUT, skin=f.PINK, behind=f.PIG_EARS),
]

for number, (picture, figure) in enumerate(EMOTICONS, 1):
    add_picture(f"emotion/{number}.png", picture, sheet="emotionsheet.plist")
    animation(f"emotion/anim/{number}", 110, 110, LOOP, figure)
