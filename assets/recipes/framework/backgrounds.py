"""The wall behind the hall, the lobby and the full-screen dialogs."""

from assetbuild import picture
from kit.controls import SCREEN
from kit.shapes import drum, room
from kit.svg import at, centred


@picture("home/bg_home.jpg", "spr_lobby_background.png", density=1)
def wall_with_drum():
    return centred(*SCREEN, room(*SCREEN), at(0, -20, drum(420, 0.06)))


@picture("spr_temp_lobby.png", density=1)
def wall():
    return centred(*SCREEN, room(*SCREEN))
