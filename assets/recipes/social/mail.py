"""The mailbox and the events strip."""

from assetbuild import Drawing, add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import disc, drum, panel, sparkle
from kit.svg import at, box, centred, group, icon, rect, text


# A mail's envelope: sealed and bright while unread, opened and dimmed once read.
add_picture("mail/mail_chuadoc.png", centred(72, 72, c.raised(disc(34, c.WINE, 2.5, p.GOLD)), icon("mail", 40, p.AMOUNT)))
add_picture("mail/mail_dadoc.png", centred(72, 72, disc(34, c.WELL, 2, p.GOLD_DARK), icon("drafts", 40, "#b8a58a")))
add_picture("mail/line_newmail.png", Drawing(8, 100, rect(0, 6, 6, 88, p.GOLD_MID, 3)))
add_picture("mail/checkbox_mail_off.png", c.check_box(False, 48))
add_picture("mail/checkbox_mail_on.png", c.check_box(True, 48))
add_picture("mail/delete_all.png", c.round_button("delete_sweep", 64))
add_picture("mail/btn_xoa.png", c.button(210, 72, p.STOP, "Xoá", "delete"))
add_picture("mail/btn_huybo.png", c.button(210, 72, p.ASH, "Huỷ bỏ", "undo"))

# The arrows beside the events strip; the right one is this turned round.
add_picture("chung/arrow.png", c.round_button("chevron_left", 56))
# What an event's card shows until its banner has come.
add_picture("0Event.png", centred(280, 160, panel(280, 160, 14, p.PANEL, 2.5, p.GOLD_DARK),
                                  at(0, 0, drum(52, 0.35)), text("Z708", 34, p.GOLD_MID)))

# The banners that the sandbox's events point to, below its "images" folder.
EVENTS = [
    (1, "Chào tân thủ", "Tiến lên miền Nam", "style", p.linear("event-jade", "#1fa77a", "#08402f")),
    (2, "Đêm Mậu Binh", "Xếp ba chi, đón sảnh rồng", "nights_stay", p.linear("event-plum", "#8d3fb0", "#32104a")),
    (3, "Lắc Tài Xỉu", "Ba viên xúc xắc", "casino", p.linear("event-fire", "#e8632c", "#6a1410")),
]
for number, title, line, symbol, fill in EVENTS:
    add_picture(f"images/event{number}.png",
                centred(280, 160, box(280, 160, fill, 14, stroke=p.GOLD, stroke_width=3),
                        at(92, -6, drum(70, 0.25, p.GOLD_LIGHT)), icon(symbol, 64, p.GOLD_LIGHT, 92, -8),
                        text(title, 30, p.GOLD_LIGHT, -128, -22, anchor="start", fit=170,
                             outline=(p.NIGHT, 2)),
                        text(line, 18, p.TEXT, -128, 24, anchor="start", fit=170),
                        group(sparkle(7, -118, -58), sparkle(5, 120, 58))),
                density=1)
