"""The general kit that layouts are put together from, under "ui/". docs/assets.md lists it."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.scenery import gold_heap, ingot, ribbon
from kit.shapes import coin, disc, drum, panel, star
from kit.svg import at, box, centred, circle, path, rect

BUTTON_FILLS = {"gold": p.GO, "red": p.STOP, "jade": c.EMERALD, "blue": c.AZURE, "dark": c.WINE}
BUTTON_SHAPES = {"button": (210, 68, None), "key": (96, 60, 12)}  # width, height, corner radius
SYMBOLS = {
    "add": "add", "back": "arrow_back", "calendar": "calendar_month", "camera": "photo_camera", "chat": "chat",
    "check": "check", "close": "close", "delete": "delete", "down": "expand_more", "edit": "edit",
    "event": "celebration", "fanpage": "thumb_up", "friends": "people", "gift": "card_giftcard", "guild": "shield",
    "help": "question_mark", "history": "history", "info": "info", "invite": "person_add", "left": "chevron_left",
    "lock": "lock", "mail": "email", "menu": "menu", "phone": "phone", "photos": "photo_library", "play": "play_arrow",
    "refresh": "refresh", "remove": "remove", "right": "chevron_right", "search": "search", "send": "send",
    "settings": "settings", "smile": "mood", "sound": "volume_up", "time": "schedule", "trophy": "emoji_events",
    "up": "expand_less", "user": "person", "vibrate": "vibration", "wallet": "account_balance_wallet",
}
FADING_LINE = p.linear("fading-line", (0, p.GOLD_MID, 0), (0.33, p.GOLD_MID, 0.7), (0.67, p.GOLD_MID, 0.7),
                       (1, p.GOLD_MID, 0), across=True)


def add(name, drawing, **options):
    add_picture(f"ui/{name}.png", drawing, **options)


def add_buttons(shape, width, height, radius):
    shade = box(width - 8, height - 8, p.BLACK, radius or (height - 8) / 2, opacity=0.28)
    for colour, fill in BUTTON_FILLS.items():
        add(f"{shape}_{colour}", c.button(width, height, fill, radius=radius))
        add(f"{shape}_{colour}_pressed", c.button(width, height, fill, radius=radius, overlay=shade))
    add(f"{shape}_disabled", c.button(width, height, p.ASH, radius=radius))


def track(fill, rim_fill):
    return centred(300, 18, panel(300, 18, 9, fill, 1.5, rim_fill))


for button_shape, measures in BUTTON_SHAPES.items():
    add_buttons(button_shape, *measures)
for purpose, symbol in SYMBOLS.items():
    add(f"round_{purpose}", c.round_button(symbol))
    add(f"icon_{purpose}", c.glyph(symbol))

add("panel", c.plate(96, 20))
add("panel_inset", c.plate(60, 12, p.NIGHT, 1.5, p.MUTED, fill_opacity=0.6))
add("panel_card", c.plate(60, 14, c.WINE, 1.5, p.GOLD_DARK))
add("panel_card_selected", c.plate(60, 14, p.BACK, 3))
add("panel_felt", c.plate(96, 20, "#0b5a40"))
add("panel_paper", c.plate(60, 12, "#fbf1d8", 2))
add("plate", centred(132, 44, panel(132, 44, 22, p.PANEL, 1.5, p.GOLD_DARK)))
add("plate_gold", centred(132, 44, panel(132, 44, 22, p.GO, 1.5)))
add("plate_shade", centred(132, 44, box(132, 44, p.BLACK, 22, opacity=0.45)))
add("bar_top", c.bar(78, "bottom"))
add("bar_bottom", c.bar(96, "top"))
add("header", c.plate(48, 8, p.BACK, 1.5, p.GOLD_DARK))
add("ribbon", centred(440, 84, at(0, -4, c.raised(ribbon(356, 54)))))
add("field", c.field(60, 60))
add("field_focused", c.field(60, 60, rim_fill=p.AMOUNT))
add("tab", c.tab(p.PANEL, p.MUTED))
add("tab_selected", c.tab(p.BACK, p.GOLD_MID))
add("row", c.wash(36, "#ffb9a0", 0.07, 6))
add("row_selected", c.plate(36, 6, p.YELLOW, 1.5, p.GOLD_MID, fill_opacity=0.2))
add("line_horizontal", Drawing(300, 2, rect(0, 0, 300, 2, FADING_LINE)))
add("line_vertical", Drawing(2, 60, rect(0, 0, 2, 60, p.GOLD_MID, opacity=0.3)))
add("check_off", c.check_box(False))
add("check_on", c.check_box(True))
add("radio_off", c.radio_button(False))
add("radio_on", c.radio_button(True))
add("slider_track", track(c.WELL, p.GOLD_DARK))
add("slider_fill", track(p.GO, p.GOLD_DARK))
add("slider_thumb", centred(48, 48, c.raised(disc(20, p.BACK, 3), star(12, p.GOLD_MID, 14, 0.45))))
add("badge", c.badge(30))
add("tip", c.plate(36, 10, "#b3202c", 1.5, p.GOLD_MID))
add("tip_arrow", Drawing(14, 20, path("M0 1H2L13 10L2 19H0Z", "#b3202c")
                         + path("M1.5 1L13 10L1.5 19", "none", stroke=p.GOLD_MID, stroke_width=1.5)))
add("avatar_frame", c.plate(60, 10, "none", 3))
add("coin", centred(48, 48, coin(23)))
add("coins", centred(80, 68, c.raised(gold_heap())))
add("ingot", centred(80, 60, at(0, 3, c.raised(ingot(74)))))
add("star", centred(48, 48, at(0, 2, c.raised(star(22, p.GO)))))
add("drum", centred(320, 320, drum(156)), density=1)
add("glow", centred(256, 256, circle(128, p.LIGHT)), density=1)
