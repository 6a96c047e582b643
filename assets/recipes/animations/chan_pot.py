"""The pot of Chắn, which players call the chicken: a chick that turns into a rooster when the pot has grown."""

from assetbuild.animations import Part, animation, joint, keys
from kit import palette as p
from kit.faces import LINE, YELLOW
from kit.motion import burst, hop, sway
from kit.svg import centred, circle, ellipse, group, path, stroke

WIDTH, HEIGHT = 76, 66
LOOP = 1.6
BEAK = "#f2801e"


def inked(*shapes):
    return group(*shapes, stroke=LINE, stroke_width=1, stroke_linejoin="round")


def legs(top):
    return stroke(f"M-5 {top}V28H0M5 {top}V28H10", BEAK, 2.2)


def wing(fill, x, y, **placing):
    """It flaps about its shoulder, which is the middle of its drawing."""
    return Part(centred(44, 28, inked(path("M2-3Q-8-8-19-2Q-12 11-2 7Q5 3 2-3Z", fill))), sway(18, LOOP, 4), x=x, y=y,
                **placing)


CHICK = centred(WIDTH, HEIGHT, legs(18), inked(path("M17-11L26-7L17-4Z", BEAK), path("M-12 4L-22-2L-15 14Z", YELLOW),
                                               ellipse(16, 14, YELLOW, y=9), circle(12, YELLOW, 7, -8)),
                circle(2, LINE, 11, -10), stroke("M6-20L3-25M8-20L10-25", p.YELLOW, 2))
TAIL = "".join(stroke(f"M-12 6Q{-20 - step * 4} {-26 + step * 11} {-30 - step} {-12 + step * 11}", colour, 6)
               for step, colour in enumerate((p.GREEN, "#3572c9", p.RED)))
ROOSTER = centred(WIDTH, HEIGHT, legs(18), TAIL,
                  inked(*(circle(4.2, p.RED, x, y) for x, y in [(10, -24), (15, -27), (20, -25)]),
                        path("M23-19L32-15L23-12Z", BEAK), ellipse(3, 5, p.RED, 23, -8),
                        path("M-18 0Q-4 3 4-6H22Q26 22 0 22Q-16 21-18 0Z", p.FIRE),
                        path("M7-17Q9-24 16-24T24-15L23 4L17-1L13 6L9-1L2 2Z", p.GO)), circle(1.8, LINE, 18, -17))
PUFF = p.radial("puff", (0, p.WHITE), (0.6, p.TEXT), (1, "#d8c39a"), cy=0.35, radius=0.7)
CLOUD = centred(90, 80, *(circle(radius, PUFF, x, y) for radius, x, y in
                          [(16, -14, -18), (18, 10, -19), (16, 27, -3), (17, -26, 1), (16, 17, 18), (18, -9, 19),
                           (19, 1, -1), (5, -36, 25), (4, 36, -26), (3, 37, 24)]))

animation("chan/eff/gacon", WIDTH, HEIGHT, LOOP,
          Part(CHICK, hop(4, LOOP / 2, 2) + sway(12, LOOP / 2).after(LOOP / 2), (wing(p.YELLOW, 2, 8, scale=0.7),)))
animation("chan/eff/galon", WIDTH, HEIGHT, LOOP, Part(ROOSTER, sway(6, LOOP), (wing(p.GO, 6, 8),)))
# The top bar swaps the birds one second in, so the cloud covers them then.
animation("chan/eff/bienhinh", WIDTH, HEIGHT, 1.6,
          joint(keys("scale", (0, 0), (0.5, 1, "backOut"), (1.1, 1), (1.6, 1.4, "out"))
                + keys("opacity", (1.1, 1), (1.6, 0)), Part(CLOUD, sway(12, 1.6, 4))), burst(55, 1))
