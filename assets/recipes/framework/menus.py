"""The pop-up menus and their icons."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import icon_disc
from kit.svg import centred, rect

SHEET = c.COMMON_SHEET
ICONS = {
    "home/banhoi.png": "shield",
    "home/event.png": "celebration",
    "home/friend_icon.png": "people",
    "home/icon_global_exit_room.png": "exit_to_app",
    "home/icon_global_show_result.png": "leaderboard",
    "home/logout.png": "power_settings_new",
    "home/mess_icon.png": "email",
    "home/notify_icon.png": "notifications",
    "home/sendcoin.png": "currency_exchange",
    "home/sound.png": "volume_up",
    "home/support.png": "support_agent",
    "home/topuser.png": "emoji_events",
    "icon_global_sound_on.png": "volume_up",
    "icon_napgold.png": "account_balance_wallet",
    "login/icon_gopy.png": "rate_review",
    "login/icon_huongdan.png": "menu_book",
    "vibrate_on.png": "vibration",
}
SWITCHED_OFF_ICONS = {
    "home/soundoff.png": "volume_off",
    "icon_global_sound_off.png": "volume_off",
    "vibrate_off.png": "mobile_off",
}

for name, symbol in ICONS.items():
    add_picture(name, c.glyph(symbol, 38), sheet=SHEET)
for name, symbol in SWITCHED_OFF_ICONS.items():
    add_picture(name, c.glyph(symbol, 38, "#b39a94"), sheet=SHEET)

for name in ("home/menu_bg.png", "home/menu_bg1.png", "spr_bg_sub_menu.png"):
    add_picture(name, c.plate(48, 6, rim=1.5, rim_fill=p.GOLD_DARK), sheet=SHEET)
add_picture("spr_border_sub_menu.png", c.plate(48, 6, "none", 2), sheet=SHEET)
add_picture("bg_9x9_sub_menu_item.png", c.plate(48, 14, rim=2), sheet=SHEET)
add_picture("home/line_menu.png", Drawing(345, 63, rect(2, 0, 341, 63, "#ffb9a0", opacity=0.07)), sheet=SHEET)

add_picture("btn_chat.png", centred(76, 68, c.raised(icon_disc("chat", 27))), sheet=SHEET)
add_picture("status_chat.png", c.badge(32), sheet=SHEET)

# The count of news on a tab of a full-screen dialog.
add_picture("home/notify_status.png", c.badge(32), sheet=SHEET)
