"""The controls along the top of every table."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import coin, disc, icon_disc, panel, star
from kit.svg import at, centred, text

SHEET = c.COMMON_SHEET
UNLIT = "#8f7a76"


def switch(lit, mark):
    return centred(48, 48, disc(23, p.BACK if lit else c.WELL, 2.5, p.GOLD if lit else p.MUTED), mark)


# The button's box starts at the screen's top-left corner; the disc sits low to be level with the chat button.
add_picture("home/menu_icon.png", Drawing(70, 80, at(39, 49, c.raised(icon_disc("menu", 27)))), sheet=SHEET)
# It runs off the right edge of the screen.
add_picture("icon_thongtinbanchoi.png", Drawing(60, 60, at(45, 30, panel(90, 60, 17, p.PANEL, 1.5, p.GOLD_DARK))),
            sheet=SHEET)
add_picture("icon_dollar.png", centred(22, 22, coin(10.5)), sheet=SHEET)
add_picture("bg_star.png", centred(174, 44, panel(174, 44, 22, p.PANEL, 1.5, p.GOLD_DARK)), sheet=SHEET)
add_picture("btn_star.png", switch(True, star(16, p.GO)), sheet=SHEET)
add_picture("btn_star_dis.png", switch(False, star(16, UNLIT)), sheet=SHEET)
add_picture("icon_jackpot.png", switch(True, text("777", 20, p.AMOUNT, weight=900)), sheet=SHEET)
add_picture("icon_jackpot_unactive.png", switch(False, text("777", 20, UNLIT, weight=900)), sheet=SHEET)
