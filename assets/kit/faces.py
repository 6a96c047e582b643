"""The heads, eyes, mouths and props that emoticons are put together from. A head has a radius of 36."""

from . import palette as p
from .shapes import star, suit
from .svg import at, circle, ellipse, group, mirrored, path, rect, stroke, text

LINE, TONGUE, WATER = "#5a2a08", "#f2606c", "#5cc2ff"
YELLOW = p.radial("face-yellow", "#fff2a0", "#ffd23c", "#f29d12", cy=0.32, radius=0.72)
RED = p.radial("face-red", "#ffb070", "#f4583a", "#c01c1c", cy=0.32, radius=0.72)
GREEN = p.radial("face-green", "#e2f5a0", "#a5d24a", "#5d9a24", cy=0.32, radius=0.72)
BLUE = p.radial("face-blue", "#e0f4ff", "#8ccbf7", "#3f86d6", cy=0.32, radius=0.72)
PURPLE = p.radial("face-purple", "#e2b6ff", "#b06be6", "#7232ad", cy=0.32, radius=0.72)
PINK = p.radial("face-pink", "#ffe3e6", "#ffb1bd", "#ee7b92", cy=0.32, radius=0.72)


def head(skin=YELLOW):
    return circle(36, skin, stroke=LINE, stroke_width=1.5, stroke_opacity=0.55)


def line(outline, width=3.2):
    return stroke(outline, LINE, width)


def eyes(left, right=None):
    """Each is drawn as the left one, around its own middle."""
    return at(-13, -6, left) + group(at(-13, -6, right or left), transform="scale(-1 1)")


def staring(x=0, y=0, pupil=3.8):
    """Both eyes, looking the same way."""
    return "".join(at(side, -7, ellipse(8.5, 9.5, p.WHITE, stroke=LINE, stroke_width=1.2), circle(pupil, LINE, x, y))
                   for side in (-13, 13))


OPEN = ellipse(4.2, 6.2, LINE) + circle(1.5, p.WHITE, y=-2.5)
HAPPY = line("M-7 2Q0-8 7 2")
SHUT = line("M-7-1Q0 6 7-1")
SQUEEZED = line("M-6-5L6 0L-6 5")
HALF_SHUT = path("M-3-1H6Q6 6 1.5 6T-3-1Z", LINE) + line("M-8-1H8", 2.8)
CROSSED = line("M-5-5L5 5M5-5L-5 5")
SPIRAL = line("M0 0Q3-2 3 1T-1 4T-5-1T1-7T8 1T0 9", 2.2)
HEART = suit("heart", 22)
STAR = star(12, p.RED)
DOLLAR_EYES = "".join(text("$", 24, "#0b7a3e", x, -6, weight=900) for x in (-13, 13))
SUNGLASSES = mirrored(path("M-31-15H-3V-8Q-4 4-16 4T-31-15Z", p.INK), rect(-4, -14, 4, 4, p.INK),
                      stroke("M-23-10L-19-3", p.WHITE, 2, opacity=0.5))

ANGRY_BROWS = mirrored(line("M-23-19L-6-11", 4))
SAD_BROWS = mirrored(line("M-23-15Q-14-15-8-22", 2.6))
BLUSH = mirrored(ellipse(7, 4.5, TONGUE, -22, 8, opacity=0.65))

SMILE = line("M-16 11Q0 27 16 11")
SMALL_SMILE = line("M-8 15Q0 22 8 15")
SMIRK = line("M-10 18Q8 22 17 9")
FROWN = line("M-12 21Q0 10 12 21")
FLAT = line("M-11 18H11")
WAVY = line("M-15 18Q-11 12-7.5 18T0 18T7.5 18T15 18", 2.8)
KISS = line("M0 10Q11 12 3 16Q11 21 0 23", 2.8)
GRIN = (path("M-21 8H21Q19 27 0 27T-21 8Z", p.WHITE, stroke=LINE, stroke_width=2.2)
        + line("M-18 16H18M-7 8V26M7 8V26", 1.2))
LAUGH = (path("M-20 7H20Q19 30 0 30T-20 7Z", LINE) + path("M-17 9H17L16 14H-16Z", p.WHITE)
         + ellipse(9, 4.5, TONGUE, y=24))
WAIL = path("M-14 27Q-14 8 0 8T14 27Q0 23-14 27Z", LINE)
CLENCHED = rect(-17, 11, 34, 13, p.WHITE, 5, stroke=LINE, stroke_width=2.2) + line("M-8 11V24M0 11V24M8 11V24", 1.2)


def gape(size=8):
    return ellipse(size * 0.8, size, LINE, y=19)


def tongue(length=14, colour=TONGUE):
    return path(f"M-8 15V{10 + length}Q0 {22 + length} 8 {10 + length}V15Z", colour) + line("M-15 12Q0 20 15 12")


DROP = path("M0-9Q9 4 4 8Q0 10-4 8Q-9 4 0-9Z", WATER, stroke=p.WHITE, stroke_width=1)
STEAM = "".join(circle(radius, p.WHITE, x, y) for radius, x, y in [(6, -4, 2), (7, 2, -3), (5, 6, 3)])
HORNS = mirrored(path("M-29-19Q-39-30-33-44Q-28-33-15-31Z", p.RED, stroke=LINE))
CROWN = path("M-17 10L-21-8L-9 0L0-13L9 0L21-8L17 10Z", p.GO, stroke=LINE, stroke_width=1.3) + circle(3, p.RED, y=3)
HALO = ellipse(20, 5.5, "none", stroke="#bfe9ff", stroke_width=4)
THUMB = (group(path("M-9-2Q-3-8-3-16Q5-18 4-4H12Q16 0 13 12Q11 16 6 16H-9Z", YELLOW), stroke=LINE, stroke_width=1.5)
         + line("M6 2H13M6 8H13", 1.2) + rect(-15, -3, 7, 20, "#3572c9", 2))
WHITE_FLAG = stroke("M-10 18V-17", p.GOLD_DARK, 2.5) + path("M-9-17Q-2-21 4-16T16-16V0Q10 4 4-1T-9-2Z", p.WHITE)
PIG_EARS = mirrored(path("M-31-15Q-42-30-33-40Q-20-40-13-31Z", "#f58da1", stroke=LINE, stroke_opacity=0.55))
SNOUT = ellipse(14, 10, "#f0728c", y=11) + mirrored(ellipse(2.5, 4, LINE, -5, 11))


def letter(character, size=22, fill=p.WHITE):
    return text(character, size, fill, weight=900, outline=(LINE, 1.5))
