"""The gold transfer, the second-level password and the reward exchange."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import panel
from kit.svg import centred, text

add_picture("btn_hoantat.png", c.button(286, 80, p.GO, "Hoàn tất", "check"))
add_picture("btn_chuyengold.png", c.button(286, 80, p.GO, "Chuyển vàng", "send"))
# A card of the exchange grid; the cell writes its price above and its value below.
add_picture("box_doithuong.png", c.plate(60, 14, p.PANEL, 2, p.GOLD_MID))

# Phone cards of the three operators carry the operator's name as plain text.
for name, label, fill in [("mobi", "MobiFone", p.SKY), ("viettel", "Viettel", p.JADE), ("vina", "VinaPhone", p.FIRE)]:
    add_picture(f"chung/{name}.png", centred(120, 36, panel(120, 36, 8, fill, 2, p.GOLD_MID), text(label, 20, p.TEXT)))
