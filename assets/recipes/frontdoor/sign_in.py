"""The splash and the sign-in screen."""

import json

from assetbuild import Drawing, add_picture, data, picture
from kit import controls as c
from kit import palette as p
from kit.scenery import chip_stack, fan, gold_dust, ingot, lantern, logo, ribbon, shadowed, stack, waves
from kit.shapes import chess_piece, coin, die, drum, panel, rays, room, small_card, sparkle
from kit.svg import at, box, centred, circle, ellipse, icon, rect, text

WIDTH, HEIGHT = c.SCREEN
LOGO_X = -102  # where the sign-in screen shows the logo, from the middle
EMBER = p.radial("ember", (0, "#e0452c", 0.75), (0.5, "#9a1c22", 0.35), (1, "#5a1420", 0))
BEAM = p.define("beam", '<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="620">'
                        f'<stop stop-color="{p.AMOUNT}" stop-opacity="0.16"/>'
                        f'<stop offset="1" stop-color="{p.AMOUNT}" stop-opacity="0"/></radialGradient>')
RISING_SPARKS = {
    "maxParticles": 60, "rate": 8, "spread": [WIDTH / 2, 10], "life": [4, 7], "direction": [-14, 14],
    "speed": [35, 80], "startSize": [8, 20], "endSize": [2, 8], "startColor": "#ffd866d0", "endColor": "#f0532e00",
}


def festival_night(x, y, lanterns):
    """Light from behind the drum at (x, y); a lantern is (x, length of its cord, scale)."""
    glow = at(x, y, circle(520, EMBER), rays(620, BEAM, 14, filter=p.blur(16)), drum(290, 0.15))
    hanging = "".join(at(left, -HEIGHT / 2, lantern(cord), scale=scale) for left, cord, scale in lanterns)
    return centred(WIDTH, HEIGHT, room(WIDTH, HEIGHT), glow, gold_dust(WIDTH, HEIGHT, 70, 708),
                   at(0, HEIGHT / 2 - 84, waves(WIDTH, 5)), hanging)


@picture("login/pc_login.png")
def still_life():
    """Tall on the left and low on the right, where it runs under the logo's captions."""
    hand = fan([small_card(rank, "heart", 108) for rank in ("Q", "K", "A")], 16, 170)
    props = [
        (122, 118, hand), (48, 262, chip_stack(10, 38, p.RED)), (205, 258, stack(9, 34)),
        (124, 268, chip_stack(7, 38, "#23408e")), (272, 276, stack(4, 32)),
        (72, 282, at(0, 0, chess_piece(36, "帥", p.RED), rotate=-12)), (182, 288, ingot(104)),
        (326, 292, at(0, 0, die(46, 1), rotate=14)), (262, 300, at(0, 0, coin(21), rotate=20)),
    ]
    floor = ellipse(175, 18, p.BLACK, 185, 304, opacity=0.5, filter=p.blur(5))
    return Drawing(380, 332, floor + "".join(at(x, y, shadowed(prop)) for x, y, prop in props) + sparkle(13, 228, 186))


@picture("login/btn_help.png")
def help_button():
    """A whole plate: at the window's edge, a plate that ran off it looked cut."""
    return centred(68, 52, panel(68, 52, 26), icon("question_mark", 30, p.GOLD, 0, 0))


@picture("login/btn_forgot_pass.png")
def forgotten_password_link():
    return centred(220, 48, text("Quên mật khẩu?", 26, p.AMOUNT, weight=500), rect(-92, 16, 184, 1.5, p.AMOUNT))


# The splash's first frame waits for these.
add_picture("loading/bg_loading.jpg",
            festival_night(0, -50, [(-490, 120, 1), (-375, 50, 0.72), (375, 50, 0.72), (490, 120, 1)]), density=1,
            quick=True)
# Cut to the logo itself, which the splash places: the first frame decodes and draws no empty margin.
SPLASH_LOGO = (516, 370)
SPLASH_LOGO_CENTRE = (263, 180)
add_picture("loading/ng_mau.png", Drawing(*SPLASH_LOGO, at(*SPLASH_LOGO_CENTRE, logo(), scale=1.25)), quick=True)
add_picture("loading/processbar.png", centred(600, 30, box(600, 30, p.STOP, 15), rect(-290, -12, 580, 10, p.GLOSS, 5)),
            quick=True)
add_picture("loading/processbar_under.png", centred(612, 42, panel(612, 42, 21, c.WELL)), quick=True)
add_picture("loading/scroll_icon.png", centred(58, 58, c.raised(coin(25))), quick=True)

add_picture("login/bg_login.jpg",
            festival_night(LOGO_X, -20, [(-495, 70, 0.9), (-385, 30, 0.62), (215, 20, 0.6)]), density=1)
add_picture("login/bg_login1.jpg", festival_night(-270, 40, [(-420, 60, 0.8), (-130, 30, 0.62)]), density=1)
data("login/spot.plist", json.dumps(RISING_SPARKS))
add_picture("login/logo.png", centred(440, 300, logo()))

add_picture("login/btn_loginfb.png", c.button(320, 76, c.AZURE, "Facebook"))
add_picture("login/btn_logingp.png", c.button(320, 76, p.PAPER, "Google"))
add_picture("login/btn_login.png", c.button(320, 76, p.GO, "Đăng nhập", "login"))
add_picture("login/btn_signup.png", c.button(320, 76, p.STOP, "Đăng ký", "person_add"))
add_picture("login/btn_dangnhap.png", c.button(280, 76, p.GO, "Đăng nhập"))
add_picture("login/bt_dangky.png", c.button(280, 76, p.GO, "Đăng ký"))
add_picture("login/btn_back.png", c.round_button("arrow_back"))
add_picture("login/ic_refresh.png", c.round_button("refresh", 56))
add_picture("login/btn_remove.png", centred(44, 44, icon("cancel", 30, "#b39a94")))
add_picture("login/icon_username.png", c.glyph("person", 36))
add_picture("login/icon_block.png", c.glyph("lock", 36))
add_picture("login/title.png", centred(440, 84, c.raised(ribbon(356, 54))))
add_picture("login/editbox.png", c.field(460, 68, 18))
add_picture("login/editbox_capcha.png", c.field(230, 68, 18))
add_picture("login/bg_capcha.png", centred(151, 87, panel(151, 87, 4, p.PAPER, 2)))
# It lies on "login/editbox.png", which is the whole look of the box.
add_picture("login/spr_lobby_1_1.png", c.blank(12, 12), transparent=True)
