"""The logo and its spotlights on the sign-in screen, and the glints on a game tile."""

from assetbuild.animations import Part, animation, joint
from kit import palette as p
from kit.motion import bob, pulse, sunburst, sway, twinkle
from kit.scenery import logo
from kit.svg import centred, path

LOOP = 5
BEAM_LIGHT = p.linear("beam", (0, p.GOLD_LIGHT, 0.55), (1, p.AMOUNT, 0))
BEAM = centred(60, 128, path("M-2-62H2L24 62H-24Z", BEAM_LIGHT, filter=p.blur(2)))
BEAM_SCALE = 3.6  # it is all blur, so it is drawn small


def spotlight(x, aim, swing):
    return joint(sway(swing, LOOP), Part(BEAM, pulse(0.6, LOOP, 2, "opacity"), y=60 * BEAM_SCALE, scale=BEAM_SCALE),
                 x=x, y=-10, rotation=aim)


def glints(*places, scale=1):
    return [twinkle(x, y, index * LOOP / len(places), 0.8, scale) for index, (x, y) in enumerate(places)]


animation("login/light_logo1", 440, 300, LOOP, sunburst(250, LOOP, y=-10, opacity=0.55),
          Part(centred(440, 300, logo()), bob(4, LOOP),
               glints((-120, -30), (96, -36), (-30, 60), (150, 56), scale=1.4)))
# It hangs from the top edge of the screen.
animation("login/light_logo2", 440, 440, LOOP, spotlight(-190, -22, 8), spotlight(0, 0, 5), spotlight(190, 22, -8))
animation("home/anim/anim_item_home", 230, 310, LOOP,
          *glints((-106, -146), (70, -80), (-72, 30), (106, 146), (30, -128)))
