"""The motions that animations are put together from. Add them with +, and delay one with .after(seconds).

Those that take the length of a loop end as they began, so they repeat without a seam.
"""

from assetbuild.animations import Motion, Part, joint, keys

from . import palette as p
from .shapes import rays, sparkle
from .svg import centred, circle, polar

SPARKLE = centred(32, 32, circle(12, p.LIGHT), sparkle(16, fill=p.WHITE))
_FADING_LIGHT = p.define("fading-light", '<radialGradient id="fading-light" gradientUnits="userSpaceOnUse" cx="0" '
                         f'cy="0" r="64"><stop offset="0.3" stop-color="{p.AMOUNT}"/>'
                         f'<stop offset="1" stop-color="{p.AMOUNT}" stop-opacity="0"/></radialGradient>')
RAY_COUNT = 12
RAYS = centred(128, 128, circle(60, p.LIGHT), rays(64, _FADING_LIGHT, RAY_COUNT))


def _repeated(motion, length, times):
    return sum((motion.after(index * length / times) for index in range(times)), Motion())


def swing(track, amount, length, times=1):
    """To one side, to the other and back."""
    period = length / times
    once = keys(track, (0, 0), (period / 4, amount, "out"), (period * 3 / 4, -amount, "inOut"), (period, 0, "in"))
    return _repeated(once, length, times)


def sway(degrees, length, times=1):
    return swing("rotation", degrees, length, times)


def bob(distance, length, times=1):
    return swing("y", distance, length, times)


def shiver(distance, length, times=6):
    return swing("x", distance, length, times)


def pulse(peak, length, times=1, track="scale"):
    period = length / times
    return _repeated(keys(track, (0, 1), (period / 2, peak, "inOut"), (period, 1, "inOut")), length, times)


def hop(height, length, times=1):
    period = length / times
    return _repeated(keys("y", (0, 0), (period / 2, -height, "out"), (period, 0, "in")), length, times)


def spin(degrees, length):
    return keys("rotation", (0, 0), (length, degrees))


def alternate(drawings, length, times=1):
    """Frame animation: shows the drawings in turn."""
    count = len(drawings) * times
    return keys("picture", *((index * length / count, drawings[index % len(drawings)]) for index in range(count + 1)))


def drift(x, y, length):
    """Appears, floats off by (x, y) and vanishes."""
    return (keys("x", (0, 0), (length, x)) + keys("y", (0, 0), (length, y))
            + keys("opacity", (0, 0), (length * 0.15, 1), (length * 0.7, 1), (length, 0)))


def pop_in(length=0.35):
    return keys("scale", (0, 0), (length, 1, "backOut"))


def fade_in(length=0.2):
    return keys("opacity", (0, 0), (length, 1))


def fade_out(length=0.3):
    return keys("opacity", (0, 1), (length, 0))


def stamp(length=0.25):
    """Comes down on the table like a seal, and shudders."""
    return keys("scale", (0, 2.4), (length, 1, "in")) + fade_in(length / 2) + shiver(5, 0.3, 3).after(length)


def drop_in(height=70, length=0.6):
    return keys("y", (0, -height), (length, 0, "bounceOut")) + fade_in(length / 5)


def twinkle(x, y, start, length=0.6, scale=1):
    """A Part: one glint."""
    flash = keys("scale", (0, 0), (length / 2, 1, "out"), (length, 0, "in")) + spin(90, length)
    return Part(SPARKLE, flash.after(start), x=x, y=y, scale=scale)


def burst(radius, start=0, length=0.5, count=8, drawing=SPARKLE, scale=0.8):
    """A Part: sparks that fly apart and go out."""
    def spark(index):
        x, y = polar(radius * (1 - index % 2 * 0.3), 360 * (index + 0.3) / count)
        flight = (keys("x", (0, 0), (length, x, "out")) + keys("y", (0, 0), (length, y, "out"))
                  + keys("scale", (0, 0), (length * 0.3, 1), (length, 0, "in")))
        return Part(drawing, flight.after(start), scale=scale)

    return joint(Motion(), *map(spark, range(count)))


def sunburst(radius, length, **placing):
    """A Part: rays of light that turn for ever."""
    return Part(RAYS, spin(2 * 360 / RAY_COUNT, length), scale=radius / 64, **placing)
