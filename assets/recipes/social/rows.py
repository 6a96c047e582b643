"""What the lists of players share: the avatar's frame, the row grounds, and the buttons of a row or a profile card."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.svg import centred, ring

SHEET = c.COMMON_SHEET

# Drawn over a round avatar of 110.
add_picture("ava_border.png", centred(124, 124, ring(56.5, p.LACQUER_DARK, 8.5, opacity=0.6), ring(56.5, p.GOLD, 6)),
            sheet=SHEET)

# Every second row of a list of players, and the rows between.
add_picture("mail/line_bg.png", c.wash(36, "#ffb9a0", 0.07, radius=8))
add_picture("mail/bg_chung_linebox.png", c.plate(36, 8, p.LACQUER_DARK, 1.2, p.GOLD_DARK, fill_opacity=0.75))

ROW_BUTTON = 168, 64
add_picture("friendlist/btn_sendmess.png", c.button(*ROW_BUTTON, c.AZURE, "Nhắn tin", "mail", size=24), sheet=SHEET)
add_picture("friendlist/transgold.png", c.button(*ROW_BUTTON, p.GO, "Tặng vàng", "paid", size=24), sheet=SHEET)
add_picture("friendlist/btn_addfriend.png", c.button(*ROW_BUTTON, c.EMERALD, "Kết bạn", "person_add", size=24),
            sheet=SHEET)
add_picture("friendlist/btn_dongy.png", c.button(*ROW_BUTTON, c.EMERALD, "Đồng ý", "check", size=24), sheet=SHEET)
add_picture("friendlist/btn_tuchoi.png", c.button(*ROW_BUTTON, p.STOP, "Từ chối", "close", size=24), sheet=SHEET)
