"""The guild search, the creation of a guild and the member search: the frame of a found guild's emblem, the lit row,
and the row button that sends guild gold."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import icon_disc
from kit.svg import centred, ring

# Around an emblem of 110 shown at 0.85.
add_picture("_0003_Layer-2-copy.png", centred(104, 104, ring(48.5, p.LACQUER_DARK, 6, opacity=0.6), ring(48.5, p.GOLD, 4)),
            sheet=c.COMMON_SHEET)
add_picture("banghoi/row_highlight.png", c.plate(36, 8, p.FIRE, 2, p.GOLD, fill_opacity=0.35), sheet=c.COMMON_SHEET)
add_picture("banghoi/btn_chuyen_gold.png", c.button(168, 64, p.GO, "Chuyển vàng", "paid", size=24),
            sheet=c.COMMON_SHEET)
# Where the emblem goes until one is chosen.
add_picture("banghoi/emblem_empty.png", centred(110, 110, icon_disc("add_photo_alternate", 55)))
