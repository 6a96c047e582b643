"""The wall behind the hall, the lobby and the full-screen dialogs."""

from assetbuild import picture
from kit import palette as p
from kit.controls import SCREEN
from kit.shapes import drum, room
from kit.svg import centred, ellipse, rect

# The hall's wall is as tall as the tallest window it is shown in (5:4), and is cut, never stretched, in wider ones.
HALL_WALL = SCREEN[0], 910
# Between the bars of a 16:9 window lie 225 units either side of the middle; beyond them a taller window shows more.
HALL_ROW = 225
HALL_LIGHT = p.radial("hall-light", (0, p.AMOUNT, 0.22), (0.55, p.YELLOW, 0.07), (1, p.YELLOW, 0))
HALL_SHADE_TOP = p.linear("hall-shade-top", (0, p.NIGHT, 0.85), (1, p.NIGHT, 0))
HALL_SHADE_FOOT = p.linear("hall-shade-foot", (0, p.NIGHT, 0), (1, p.NIGHT, 0.85))


@picture("home/bg_home.jpg", density=1)
def hall_wall():
    """The row of games is lit in the middle of the wall; the wall darkens towards the bars above and below it."""
    width, height = HALL_WALL
    shade = height / 2 - HALL_ROW + 40
    return centred(width, height, room(width, height), ellipse(640, 250, HALL_LIGHT),
                   drum(420, 0.07), drum(560, 0.035),
                   rect(-width / 2, -height / 2, width, shade, HALL_SHADE_TOP),
                   rect(-width / 2, height / 2 - shade, width, shade, HALL_SHADE_FOOT))


# The lobby's wall is stretched to the window's height, so it shows no drum: stretched, the drum would become an egg.
LOBBY_SEAM = p.linear("lobby-seam", (0, p.GOLD_MID, 0), (0.5, p.GOLD_MID, 0.09), (1, p.GOLD_MID, 0))


@picture("spr_lobby_background.png", density=1)
def lacquer_panels():
    """Tall lacquer panels with faint gold seams, which look the same however much they are stretched upwards."""
    width, height = SCREEN
    seams = "".join(rect(x - 1, -height / 2, 2, height, LOBBY_SEAM) for x in range(-width // 2 + 142, width // 2, 142))
    return centred(width, height, room(width, height), seams)


@picture("spr_temp_lobby.png", density=1)
def wall():
    return centred(*SCREEN, room(*SCREEN))
