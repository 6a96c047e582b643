"""The hall: one tile for each game, under "home/<game id>.png", and what goes around the tiles."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.scenery import chip_stack, fan, ingot, shadowed, stack, wordmark
from kit.shapes import chess_piece, chip, coin, die, drum, panel, rays, small_card, small_card_back, sparkle, suit
from kit.svg import at, box, brush_character, centred, circle, clipped, ellipse, path, rect, ring, stroke, text

SHEET = c.COMMON_SHEET
TILE = 230, 310
TILE_RADIUS = 22
SCENE_Y = -34  # the title plate takes the bottom of the tile

CRIMSON = p.linear("crimson", "#dc3340", "#560a14")
TEAL = p.linear("teal", "#18a5b4", "#07384a")
AMBER = p.linear("amber", "#e6a323", "#6e3408")
ROSE = p.linear("rose", "#dc4585", "#560e36")
MOSS = p.linear("moss", "#7fa630", "#1f3d10")
INDIGO = p.linear("indigo", "#6558d6", "#1c1652")
SLATE = p.linear("slate", "#55708c", "#141e2c")
UMBER = p.linear("umber", "#a8663a", "#3a190a")
PORCELAIN = p.linear("porcelain", p.WHITE, "#dfe6ee", "#9fb0c6", across=True)
COBALT = "#2a56a8"


def put(x, y, shape, rotate=0):
    return at(x, y, shadowed(at(0, 0, shape, rotate=rotate)))


def cards(names, width):
    """From a text like "A-spade 10-heart"."""
    return [small_card(*name.split("-"), width) for name in names.split()]


def tien_len():
    return at(0, -6, fan(cards("2-spade 2-club 2-diamond 2-heart", 88), 13, 125))


def sam_loc():
    flash = path("M8-42L-24 6H-3L-10 42L25-10H3Z", p.GO, stroke="#7a4408", stroke_width=2, stroke_linejoin="round")
    run = fan(cards("10-spade J-heart Q-club K-diamond A-spade", 72), 12, 135)
    return at(0, -26, run) + put(0, 48, flash, 8)


def phom():
    seal = circle(36, p.BACK, stroke=p.GOLD, stroke_width=4) + text("Ù", 42, p.GOLD, y=5, weight=900)
    return at(0, -20, fan(cards("9-club 9-diamond 9-spade", 86), 18, 110)) + put(48, 54, seal, 10)


def mau_binh():
    hands = ["Q-club Q-diamond Q-heart", "5-spade 6-spade 7-spade 8-spade 9-spade",
             "A-spade A-club A-diamond K-club K-heart"]
    return "".join(put((index - (len(hand.split()) - 1) / 2) * 31, -56 + row * 50, card)
                   for row, hand in enumerate(hands) for index, card in enumerate(cards(hand, 60)))


def xi_to():
    hand = fan([small_card_back(80), *cards("K-club K-diamond K-spade", 80)], 14, 125)
    return at(0, -26, hand) + put(-48, 70, stack(5, 28)) + put(52, 72, stack(3, 28)) + put(2, 68, ingot(78))


def poker():
    return (at(0, -22, fan(cards("K-heart A-spade", 96), 18, 130)) + put(-56, 70, chip_stack(6, 30, p.RED))
            + put(58, 72, chip_stack(4, 30, p.INK)) + put(2, 58, chip(32, p.GREEN), 12))


def lieng():
    steps = "".join(put((index - 1) * 46, (1 - index) * 24 - 4, card, -6)
                    for index, card in enumerate(cards("J-diamond Q-diamond K-diamond", 82)))
    return steps + put(62, 66, coin(21), 15) + put(30, 78, coin(15), -10)


def chan_card(number, kind, colour):
    figure = rect(-12, 12, 24, 44, "none", 2, stroke=colour, stroke_width=1.5) + "".join(
        suit("diamond", 13, 0, y, colour) for y in (22, 34, 46))
    return (box(40, 152, p.PAPER, 6, stroke="#b9b0a0", stroke_width=0.8) + brush_character(number, 27, colour, y=-54)
            + brush_character(kind, 27, colour, y=-22) + figure + rect(-14, 62, 28, 7, p.INK, 1))


def chan():
    faces = [("二", "文", p.INK), ("八", "萬", p.RED), ("五", "索", p.INK), ("九", "索", p.RED), ("七", "萬", p.INK)]
    return at(0, -10, fan([chan_card(*face) for face in faces], 15, 82))


def tai_xiu():
    return put(-42, -38, die(72, 1), -15) + put(45, -22, die(72, 6), 18) + put(-8, 48, die(76, 4), 6)


def xoc_dia():
    dish = (ellipse(94, 44, "#8496b0", y=6) + ellipse(94, 44, p.PAPER)
            + ellipse(84, 37, "none", stroke=COBALT, stroke_width=3) + ellipse(68, 28, "#e2e6ea", y=2))
    counters = "".join(ellipse(16, 10, "#5b4a4a", x, y + 3) + ellipse(16, 10, colour, x, y)
                       for x, y, colour in [(-38, 0, p.RED), (-6, -12, p.WHITE), (2, 14, p.RED), (38, 0, p.WHITE)])
    bowl = (rect(-22, -46, 44, 14, PORCELAIN, 3) + ellipse(66, 15, "#55657e", y=26, stroke=p.WHITE, stroke_width=3)
            + path("M-67 26C-64-58 64-58 67 26Q0 4-67 26Z", PORCELAIN) + stroke("M-62 13Q0-8 62 13", COBALT, 4)
            + stroke("M-38-22Q0-34 38-22", COBALT, 2)
            + "".join(suit("diamond", 14, x, y, COBALT) for x, y in [(-38, -7), (-13, -13), (13, -13), (38, -7)]))
    return put(0, 44, dish + counters) + put(10, -42, bowl, 16)


def board_lines():
    lines = "".join(f"M{offset}-130V130M-130 {offset}H130" for offset in range(-100, 101, 50))
    return stroke(lines + "M-50-100L50 0M50-100L-50 0", p.GOLD_LIGHT, 1.2, opacity=0.16)


def co_tuong():
    return (board_lines() + put(-50, -42, chess_piece(40, "馬", p.INK), -10)
            + put(52, -34, chess_piece(40, "車", p.INK), 10) + put(0, 30, chess_piece(56, "帥", p.RED)))


def co_up():
    def face_down(radius, fill):
        return chess_piece(radius, "", p.INK) + circle(radius * 0.84, fill) + drum(radius * 0.74, 0.9)

    unknown = circle(52, p.IVORY) + circle(44, p.BACK) + ring(39, p.GOLD_MID, 1.5) + text("?", 66, p.GOLD, weight=900)
    return (put(-50, -44, face_down(39, p.INK)) + put(48, -48, face_down(39, p.BACK))
            + put(52, 46, chess_piece(37, "炮", p.INK), 12) + put(-22, 30, unknown, -8))


def tile(ground, scene):
    backdrop = at(0, SCENE_Y, circle(130, p.LIGHT, opacity=0.4), rays(230, p.WHITE, 14, opacity=0.05), drum(104, 0.2))
    glints = sparkle(9, -84, -122) + sparkle(6, 88, -108)
    foot = rect(-115, 82, 230, 73, p.BLACK, opacity=0.3)
    inside = clipped("tile", box(226, 306, p.WHITE, TILE_RADIUS), backdrop, foot, at(0, SCENE_Y, scene), glints)
    return centred(*TILE, box(226, 306, ground, TILE_RADIUS), inside, panel(*TILE, TILE_RADIUS, "none", 4))


def tile_halo(colour, opacity, drop):
    return centred(280, 360, at(0, drop, box(236, 316, colour, 26, opacity=opacity, filter=p.blur(7))))


GAMES = {
    40: tile(p.JADE, tien_len()),
    201: tile(CRIMSON, sam_loc()),
    41: tile(TEAL, phom()),
    34: tile(AMBER, mau_binh()),
    42: tile(INDIGO, xi_to()),
    43: tile(p.SKY, poker()),
    200: tile(ROSE, lieng()),
    250: tile(UMBER, chan()),
    45: tile(p.PLUM, tai_xiu()),
    209: tile(MOSS, xoc_dia()),
    206: tile(p.FIRE, co_tuong()),
    207: tile(SLATE, co_up()),
}
GAMES[44] = GAMES[250]  # servers know Chắn under both ids

for game_id, drawing in GAMES.items():
    add_picture(f"home/{game_id}.png", drawing, sheet=SHEET)
add_picture("home/game_default.png", tile(c.WINE, wordmark(78)))
add_picture("home/bg_item_home.png", tile_halo(p.BLACK, 0.55, 5), density=1)
add_picture("home/bg_item_home_select.png", tile_halo(p.AMOUNT, 1, 0), density=1)
# The game's name is written on these in black, or in dark red on the selected tile.
add_picture("home/title_item.png", c.button(206, 58, p.IVORY, radius=14), sheet=SHEET)
add_picture("home/title_item_select.png", c.button(206, 58, p.linear("butter", p.GOLD_LIGHT, p.AMOUNT), radius=14),
            sheet=SHEET)

add_picture("home/page.png", centred(18, 18, circle(7, p.MUTED)), sheet=SHEET)
add_picture("home/select_page.png", centred(18, 18, circle(8, p.GO)), sheet=SHEET)
add_picture("home/coin_icon.png", centred(26, 26, coin(12.5)), sheet=SHEET)
add_picture("home/btn_purchase.png", c.button(220, 72, p.GO, "Nạp vàng"))
add_picture("home/btn_award.png", c.button(220, 72, p.STOP, "Đổi thưởng"))
add_picture("home/wordmark.png", centred(150, 60, at(0, -1, wordmark(56))))
