"""The friends dialog, its rows and the invitation of social-network friends."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import panel
from kit.svg import centred, circle

ONLINE = p.linear("online", "#7cf29c", "#1a9a4a")
OFFLINE = p.linear("offline", "#b7aeac", "#5e5152")

add_picture("friendlist/btn_search.png", c.round_button("search", 64, p.GO, p.TEXT_ON_GOLD))
add_picture("friendlist/icon_status.png", centred(28, 28, circle(11, ONLINE, stroke=p.TEXT, stroke_width=2)))
add_picture("friendlist/icon_status_offline.png", centred(28, 28, circle(11, OFFLINE, stroke=p.TEXT, stroke_width=2)))

# The three ways of the invitation page, one above the other.
add_picture("friendlist/btn_invite_mess.png", c.button(460, 96, p.SKY, "Mời bạn qua tin nhắn", "sms", size=30))
add_picture("friendlist/btn_invite_facebook.png",
            c.button(460, 96, p.PLUM, "Mời bạn từ mạng xã hội", "group_add", size=30))
add_picture("friendlist/btn_add_friend.png", c.button(460, 96, p.GO, "Lời mời kết bạn", "person_add", size=30))

add_picture("friendlist/check_box.png", c.check_box(False))
add_picture("friendlist/icon_check.png", c.check_box(True))
# Around a social-network picture, which comes square.
add_picture("friendlist/avatar_frame.png", centred(120, 120, panel(116, 116, 14, "none", 4)))
add_picture("friendlist/btn_moi.png", c.button(240, 76, p.GO, "Mời", "send"))
add_picture("friendlist/btn_chon_het.png", c.button(240, 76, p.SKY, "Chọn hết", "done_all"))
