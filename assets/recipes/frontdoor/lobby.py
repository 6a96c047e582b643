"""The room list, its tabs and its bottom bar."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.scenery import gold_heap
from kit.svg import centred, icon, rect

SHEET = c.LOBBY_SHEET
SEAT_COLOURS = {"available": "#7d5a58", "had_slot": "#4fe0a0", "full": "#ff6a60"}

add_picture("spr_lobby_top_botpanel.png", c.bar(78, "bottom"), sheet=c.COMMON_SHEET)
add_picture("spr_lobby_border_roomlist.png", c.plate(48, 6, p.NIGHT, 1.5, p.GOLD_DARK, fill_opacity=0.6),
            sheet=c.COMMON_SHEET)
add_picture("btn_ketban.png", c.button(220, 80, c.EMERALD, "Kết bạn", "person_add", size=29), sheet=c.COMMON_SHEET)

add_picture("spr_lobby_title_roomlist.png", Drawing(48, 40, rect(0, 0, 48, 40, p.BACK)), sheet=SHEET)
add_picture("spr_lobby_line_vertical.png", Drawing(2, 70, rect(0.5, 0, 1, 70, p.GOLD_MID, opacity=0.22)), sheet=SHEET)
add_picture("lobby_line_normal.png", c.wash(36, "#ffb9a0", 0.07), sheet=SHEET)
add_picture("lobby_line_select.png", c.plate(36, 4, p.YELLOW, 1.5, p.GOLD_MID, fill_opacity=0.2), sheet=SHEET)
for state, colour in SEAT_COLOURS.items():
    add_picture(f"spr_icon_user_{state}.png", centred(28, 32, icon("person", 38, colour)), sheet=SHEET)

add_picture("btn_lobby_quick_join_0.png", c.button(230, 72, p.GO, "Chơi ngay", "bolt"), sheet=SHEET)
add_picture("btn_lobby_create_room_0.png", c.button(206, 72, c.EMERALD, "Tạo bàn", "add_circle"), sheet=SHEET)
add_picture("btn_lobby_show_list_user_in_zone_0.png", c.round_button("people", 72), sheet=SHEET)
add_picture("btn_lobby_purchase_gold_0.png", centred(80, 64, c.raised(gold_heap())), sheet=SHEET)

add_picture("lobby/bg_tab_normal.png", c.plate(48, 12, p.LACQUER_DARK, 1.5, p.MUTED))
add_picture("lobby/bg_tab_select.png", c.plate(48, 12, p.BACK, 2))
add_picture("lobby/bg_tab_room.png", c.plate(48, 8, "#34101a", 1, p.MUTED))
add_picture("lobby/menu_tab.png", c.plate(48, 12, rim=2))
