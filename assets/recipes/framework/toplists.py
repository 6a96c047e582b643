"""The rows of the top lists: the column rule and the mark of the chosen game."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.svg import rect

SHEET = c.COMMON_SHEET

# Stretched to the row's height between its columns.
add_picture("line_doc.png", Drawing(2, 24, rect(0, 0, 2, 24, p.GOLD_DARK, opacity=0.6)), sheet=SHEET)
add_picture("danhdaugamedangchon_thongtinuser.png", c.plate(48, 8, p.BACK, 2, p.GOLD_MID), sheet=SHEET)
