"""The dice table: its felt, the spots of the board, the dice, chips and digits, and the covered bowl that throws."""

import json
from pathlib import Path

from assetbuild import add_picture, digit_font, picture
from assetbuild.animations import Part, animation, animation_with_clips, joint, keys
from kit import controls as c
from kit import palette as p
from kit.motion import fade_out, pop_in, shiver, sway
from kit.shapes import chip, die, icon_disc, panel, room
from kit.svg import at, box, centred, circle, ellipse, group, ring, text

BOARD_SHEET = "taixiusheet.plist"
PIECES_SHEET = "res/taixiu/Plist.plist"
DIE = 60
SCREEN_WIDTH, SCREEN_HEIGHT = 1136, 852


@picture("res/taixiu/bg_game.png", density=1)
def felt():
    cloth = box(SCREEN_WIDTH, SCREEN_HEIGHT, p.FELT)
    return centred(SCREEN_WIDTH, SCREEN_HEIGHT, room(SCREEN_WIDTH, SCREEN_HEIGHT), at(0, 0, cloth, opacity=0.92),
                   box(SCREEN_WIDTH, SCREEN_HEIGHT, p.COINS, opacity=0.05))


for face in range(1, 7):
    add_picture(f"res/taixiu/xn_{face}.png", centred(DIE + 4, DIE + 6, die(DIE, face)), sheet=PIECES_SHEET)

# By the board's chips: 1, 20, 50, 100 and 1000 units. Columns of them stand a chip's width apart, so two fit side by
# side in a double's cell, the narrowest of the board.
for name, colour, label in (("phinhvang", p.YELLOW, "1"), ("xanhla", p.GREEN, "20"), ("den", p.INK, "50"),
                            ("xanhduong", "#2a62c9", "100"), ("do", p.RED, "1K")):
    add_picture(f"res/taixiu/{name}.png", centred(24, 24, group(chip(11, colour, label), filter=p.SMALL_SHADOW)),
                sheet=PIECES_SHEET)

# The bettors' places in the bet dialog are the medals of the shared dialogs, "res/taixiu/circle_0..3".

# A spot of the board, stretched over its cell; the table tints it when the player has bet on it.
add_picture("res/taixiu/o.png", c.plate(48, 10, "#0b5a40", 2, p.GOLD_MID), sheet=BOARD_SHEET)
add_picture("res/taixiu/o_big.png", c.plate(48, 12, p.BACK, 2.5, p.GOLD), sheet=BOARD_SHEET)
add_picture("res/taixiu/hl.png", centred(48, 48, box(44, 44, "none", 10, stroke=p.GOLD_LIGHT, stroke_width=4,
                                                     filter=p.GLOW)), sheet=BOARD_SHEET)
add_picture("res/taixiu/pill.png", c.plate(40, 18, p.NIGHT, 1.5, p.GOLD_DARK, fill_opacity=0.8), sheet=BOARD_SHEET)
add_picture("res/taixiu/chat_bg.png", c.plate(40, 12, p.NIGHT, 1.5, p.GOLD_DARK, fill_opacity=0.55),
            sheet=BOARD_SHEET)
add_picture("res/taixiu/textbox_chat.png", c.field(40, 36, 10), sheet=BOARD_SHEET)
add_picture("res/taixiu/info_box.png", c.plate(48, 12, "#0b5a40", 2, p.GOLD_MID), sheet=BOARD_SHEET)
add_picture("res/taixiu/btn_unit.png", c.button(86, 60, p.GO), sheet=BOARD_SHEET)
add_picture("res/taixiu/btn_clear.png", centred(40, 40, icon_disc("backspace", 18, p.NIGHT)), sheet=BOARD_SHEET)
add_picture("res/taixiu/btn_history.png", c.round_button("history", 64), sheet=BOARD_SHEET)
add_picture("res/taixiu/icon_online.png", c.round_button("group", 52), sheet=BOARD_SHEET)


def digit(colour):
    return lambda character: text(character, 46, colour, weight=900, outline=(p.NIGHT, 3))


digit_font("res/taixiu/number2.png", "0123456789", 32, 55, digit(p.AMOUNT))
digit_font("res/taixiu/number2_red.png", "0123456789", 32, 55, digit("#ff4a3a"))


# The bowl: a plate with a dome over it. The engine places the bones from the table's point at the screen's foot.
def plate():
    return centred(150, 40, ellipse(72, 16, "#5a2e12", y=4), ellipse(72, 16, p.IVORY), ellipse(58, 11, "#efe2c0"))


def dome():
    body = centred(130, 120, ellipse(62, 58, p.BACK, y=6), ellipse(62, 56, p.STOP),
                   ellipse(40, 22, p.GLOSS, x=-12, y=-22), circle(9, p.GOLD, y=-58), ring(50, p.GOLD_MID, 3, y=8,
                                                                                        opacity=0.6))
    return body


SHAKEN = 0.6
# Small enough to be scaled twice by the table as it rises.
animation("taixiu/char_lacxingau", 160, 160, SHAKEN,
          joint(shiver(5, SHAKEN, 4) + sway(4, SHAKEN, 3), Part(plate(), y=-40), Part(dome(), y=-90)))

OPENED = 1.2
animation_with_clips("taixiu/dotaixiu_nap", 320, 420, OPENED, {
    "animation1": [Part(dome(), keys("y", (0, 0), (0.5, -90, "out")) + fade_out(0.5).after(0.6), y=-330, scale=2)]})

# The three dice that the lifted bowl shows, one animation for each die, one clip for each face. The first die's
# animation also holds the plate, which lies under the lid and behind the dice.
for index, x in enumerate((-46, 0, 46), start=1):
    under = [Part(plate(), y=-260, scale=2)] if index == 1 else []
    faces = {f"animation{face}": under + [Part(centred(DIE + 4, DIE + 6, die(DIE, face)),
                                               pop_in(0.3).after(0.35 + index * 0.08), x=x,
                                               y=-280 + (index % 2) * 12, scale=0.8)] for face in range(1, 7)}
    animation_with_clips(f"taixiu/lacxingaunum{index}", 320, 420, OPENED, faces)


# The faces of the 52 spots, each drawn whole at the size that the table's layout gives it.
LAYOUT = Path(__file__).resolve().parents[2] / "layouts" / "TaiXiuScene2.json"
WORDS = {"Panel_Le": ("LẺ", ""), "Panel_Chan": ("CHẴN", ""), "Panel_Xiu": ("XỈU", "4 - 10"),
         "Panel_Tai": ("TÀI", "11 - 17")}
TOTAL_RATES = {4: 50, 5: 18, 6: 14, 7: 12, 8: 8, 9: 6, 10: 6, 11: 6, 12: 6, 13: 8, 14: 12, 15: 14, 16: 18, 17: 50}


def small_die(face, x, y, side):
    return at(x, y, die(side, face))


def spot_face(name, width, height):
    """Centred on the middle of the cell; y grows downwards."""
    key = name.removeprefix("Panel_")
    top, bottom = -height / 2, height / 2
    big = name in WORDS
    ground = panel(width - 2, height - 2, 12 if big else 10, p.BACK if big else "#0b5a40", 2.5 if big else 2,
                   p.GOLD if big else p.GOLD_MID)

    def rate(words, size=15, x=0):
        return text(words, size, p.TEXT, x=x, y=bottom - 14, outline=("#10241c", 2))

    # On a small cell the chips land at its lower left corner, so its rate stands at the right.
    aside = width / 2 - 22

    if big:
        title, hint = WORDS[name]
        parts = [text(title, 34 if width > 90 else 26, p.AMOUNT, y=-18 if hint else -8, outline=("#3a1a00", 2))]
        if hint:
            parts.append(text(hint, 18, p.TEXT, y=14))
        parts.append(rate("1:1", 18))
    elif key == "xxx":
        parts = [small_die(face, (face % 2 - 0.5) * 30, top + 24 + (face - 1) // 2 * 30, 26) for face in range(1, 7)]
        parts.append(rate("1:24", 16))
    elif key.startswith("T"):
        total = int(key[1:])
        parts = [text(str(total), 30, p.AMOUNT, y=-8, outline=("#10241c", 2)), rate(f"1:{TOTAL_RATES[total]}", x=aside)]
    elif key.startswith("D"):
        # The chips stand in two columns at the right, clear of the rate.
        parts = [small_die(int(key[1:]), -30, 0, 42), text("1:1", 20, p.TEXT, x=20, outline=("#10241c", 2))]
    elif len(key) == 2 and key[0] != key[1]:
        parts = [small_die(int(key[0]), -15, -8, 26), small_die(int(key[1]), 15, -8, 26), rate("1:5", x=aside)]
    else:  # a double or a triple, stacked
        parts = [small_die(int(face), 0, top + 24 + index * 31, 27) for index, face in enumerate(key)]
        parts.append(rate("1:150" if len(key) == 3 else "1:8"))
    return centred(width, height, ground, *parts)


def spot_faces():
    for node in json.loads(LAYOUT.read_text(encoding="utf-8"))["children"]:
        face = next((child for child in node.get("children", []) if child.get("image") == "M"), None)
        if face:
            width, height = (round(side) for side in face["size"])
            add_picture(face["picture"], spot_face(node["panel"], width, height), sheet=BOARD_SHEET)


spot_faces()
