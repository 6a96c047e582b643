"""What moves around a seat: the spark of the turn clock, the turn's flash, coins, and the VIP frames."""

import math

from assetbuild.animations import Part, animation, animation_with_clips, joint, keys
from kit import palette as p
from kit.motion import SPARKLE, burst, fade_out, pulse, spin, sway, twinkle
from kit.shapes import coin, panel, star
from kit.svg import around, at, centred, circle, group, path, ring, text

CLOCK = 3.3  # the turn timer stretches this length over the whole turn
RING_RADIUS, PLATE = 78, (151, 61)  # of timer/effectcircle.png and timer/effectshape.png
VIP_LOOP = 2.4
# By level: the metal, the jewels and how many feathers a wing has.
VIP_FRAMES = {5: (p.BRONZE, p.JADE, 2), 6: (p.BRONZE, p.STOP, 3), 7: (p.SILVER, p.SKY, 3), 8: (p.SILVER, p.PLUM, 4),
              9: (p.GOLD, p.JADE, 4), 10: (p.GOLD, p.SKY, 5), 11: (p.GOLD, p.PLUM, 5), 12: (p.GOLD, p.STOP, 6)}


def along_plate(steps=48):
    """Follows the timer's edge, which sweeps the plate at an even angle."""
    xs, ys = [], []
    for step in range(steps + 1):
        across, down = math.sin(math.tau * step / steps), -math.cos(math.tau * step / steps)
        reach = 0.5 / max(abs(across) / PLATE[0], abs(down) / PLATE[1])
        xs.append((CLOCK * step / steps, across * reach))
        ys.append((CLOCK * step / steps, down * reach))
    return keys("x", *xs) + keys("y", *ys)


def spark(**placing):
    return Part(SPARKLE, pulse(1.5, CLOCK, 20) + spin(1080, CLOCK), **placing)


def ripple(start):
    wave = keys("scale", (0, 1), (0.8, 1.7, "out")) + keys("opacity", (0, 0), (0.1, 1), (0.8, 0))
    return Part(centred(190, 190, ring(82, p.AMOUNT, 12, filter=p.blur(3)), ring(82, p.GOLD_LIGHT, 4)),
                wave.after(start))


def vip_frame(level, metal, jewel, feathers):
    """Around an avatar of 110. The seat's name plate covers the bottom, so the badge is on top."""
    feather = path("M0 0Q-13-16-3-36Q10-18 0 0Z", metal, stroke=p.LACQUER_DARK, stroke_width=1)
    wing = centred(84, 84, *(at(0, 0, feather, rotate=-8 - 24 * index, scale=1.1 - 0.07 * index)
                             for index in range(feathers)))
    left_wing = Part(wing, sway(7, VIP_LOOP, 2), x=-54, y=4)
    frame = centred(136, 136, ring(58, p.LACQUER_DARK, 11), ring(58, metal, 8))
    jewels = centred(136, 136, around(level, at(0, -58, star(6.5, jewel, 4, 0.65, stroke=p.TEXT, stroke_width=0.8))))
    badge = centred(76, 32, group(panel(70, 24, 12, jewel, 2, metal), filter=p.SMALL_SHADOW),
                    text(f"VIP {level}", 17, weight=900))
    animation(f"vipmax/vip{level}", 180, 150, VIP_LOOP, left_wing, joint(keys("scaleX", (0, -1)), left_wing),
              Part(frame), Part(jewels, spin(360 / level, VIP_LOOP)), Part(badge, y=-60),
              twinkle(42, -42, 0.2), twinkle(-56, 18, 1.3))


GO_OUT = fade_out(0.05).after(CLOCK - 0.05)
animation_with_clips("timer/circle_timer", 168, 168, CLOCK, {
    "animation": [joint(spin(360, CLOCK) + GO_OUT, spark(y=-RING_RADIUS, scale=1.3))],
    "animation1": [joint(along_plate() + GO_OUT, spark(scale=0.9))]})

animation("effect/hightlightPlayer", 280, 280, 1.1, ripple(0), ripple(0.3), burst(150, 0, 0.8, 10, scale=1.2))
animation("effect/flycoin", 130, 130, 0.6, burst(50, 0, 0.6, 6, centred(28, 28, coin(13))), burst(66, 0.05, 0.5),
          Part(centred(64, 64, circle(32, p.LIGHT)), keys("scale", (0, 0.5), (0.5, 2, "out")) + fade_out(0.5)))

for vip_level, look in VIP_FRAMES.items():
    vip_frame(vip_level, *look)
