"""The guild dialog's left menu: its plates, at rest and lit, and one icon for each entry."""

from assetbuild import add_picture
from kit import palette as p
from kit.shapes import icon_disc, panel
from kit.svg import centred

PLATE = 316, 65
add_picture("btn_normal_item_menuleft.png", centred(*PLATE, panel(*PLATE, 12, p.PANEL, 2, p.GOLD_DARK)))
add_picture("btn_active_item_menuleft.png", centred(*PLATE, panel(*PLATE, 12, p.FIRE, 2.5, p.GOLD)))

ICONS = {
    "thong_tin_bang": "shield",
    "gia_nhap_bang": "how_to_reg",
    "ko_login": "person_off",
    "user_moi": "person_add",
    "vinhdanhuser": "military_tech",
    "thao_luan": "forum",
    "tim_user": "person_search",
    "lap_bang_hoi": "supervisor_account",
    "quan_ly_bang": "manage_accounts",
    "lich_su_gold": "history",
    "icon_tim_bang": "search",
    "bangmanh": "fitness_center",
    "bangtichluygold": "savings",
    "phubang": "paid",
    "bangthuongnhieu": "redeem",
    "banglenlevel": "trending_up",
}
for name, icon in ICONS.items():
    add_picture(f"banghoi/{name}.png", centred(52, 52, icon_disc(icon, 24)))
