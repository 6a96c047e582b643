"""The dialog that sets up a table. Wallet and social dialogs use its panel, field and arrow too."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.svg import centred, icon, path, rect


def add(name, drawing, **options):
    add_picture(f"createroom/{name}.png", drawing, sheet=c.ROOM_SETUP_SHEET, **options)


add("bg_light", c.plate(72, 14, rim=2))
add("gamble_box", c.field(48, 48))
add("bg_nghin_cuoc", c.plate(48, 12, c.WINE, 1.5, p.GOLD_DARK))
add("bg_thoigian_luatchoi", c.plate(48, 10, p.NIGHT, 1, p.MUTED, fill_opacity=0.55))
add("header", c.wash(36, "#ffb9a0", 0.09))
add("arrow", centred(36, 50, path("M-9-5H9L0 6Z", p.GOLD_MID, stroke=p.GOLD_MID, stroke_width=3,
                                  stroke_linejoin="round")))
add("cancel", centred(44, 44, icon("cancel", 34, "#b39a94")))
add("checkbox_time_off", c.radio_button(False))
add("checkbox_time_on", c.radio_button(True))
add("line_hoz", Drawing(30, 3, rect(0, 1, 30, 1, p.MUTED)))
add("line_ver", Drawing(3, 30, rect(1, 0, 1, 30, p.MUTED)))
