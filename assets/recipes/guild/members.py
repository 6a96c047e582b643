"""The guild's lists of players: the owner's row buttons, and the marks and empty portrait of the deputies' grid."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import icon_disc
from kit.svg import centred

ROW_BUTTON = 168, 64
add_picture("banghoi/btn_moi_vao_bang.png", c.button(*ROW_BUTTON, c.EMERALD, "Mời vào", "group_add", size=24),
            sheet=c.COMMON_SHEET)
add_picture("banghoi/btn_kich.png", c.button(*ROW_BUTTON, p.STOP, "Mời ra", "person_remove", size=24),
            sheet=c.COMMON_SHEET)
add_picture("banghoi/btn_xem_them.png", c.button(220, 56, p.SKY, "Xem thêm", "expand_more", size=22))

add_picture("banghoi/mark_xoa.png", centred(44, 44, icon_disc("close", 22, fill=p.STOP)))
add_picture("banghoi/mark_them.png", centred(44, 44, icon_disc("add", 22, fill=c.EMERALD)))
add_picture("banghoi/avatar_chuaco.png", centred(110, 110, icon_disc("person_add", 53, fill=p.PANEL)))
