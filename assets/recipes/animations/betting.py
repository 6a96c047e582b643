"""The hands of Poker and Liêng named on the table, and the winner's ribbon of the three betting tables. The plates
spring up, then breathe, and rest as they began. Xì Tố stamps its hands with the seals of hand_types.py."""

from assetbuild.animations import Motion, Part, animation, joint
from kit import palette as p
from kit.banners import LOOP, ribbon
from kit.motion import burst, pop_in, pulse, sunburst, twinkle
from kit.shapes import panel
from kit.svg import box, centred, group, text

# By the client's numbers, from the high card up; the stronger, the warmer.
POKER_HANDS = [("MẬU THẦU", p.ASH), ("ĐÔI", p.SKY), ("THÚ", p.SKY), ("SÁM CÔ", p.JADE), ("SẢNH", p.JADE),
               ("THÙNG", p.PLUM), ("CÙ LŨ", p.PLUM), ("TỨ QUÝ", p.BACK), ("THÙNG PHÁ SẢNH", p.BACK)]
LIENG_HANDS = {"anh": ("ẢNH", p.JADE), "lieng": ("LIÊNG", p.PLUM), "sap": ("SÁP", p.BACK)}
WIDTH, HEIGHT = 230, 70


def plate(words, fill):
    inner_width, inner_height = WIDTH - 10, HEIGHT - 14
    return centred(WIDTH, HEIGHT, group(panel(inner_width, inner_height, 14, fill, 3, p.GOLD), filter=p.SMALL_SHADOW),
                   box(inner_width - 14, inner_height - 14, "none", 8, stroke=p.TEXT, opacity=0.35),
                   text(words, 30, y=2, weight=900, outline=(p.NIGHT, 2), fit=inner_width - 30))


def hand_name(name, words, fill):
    animation(name, WIDTH, HEIGHT, LOOP, joint(pop_in(), Part(plate(words, fill), pulse(1.04, LOOP, 2))),
              twinkle(WIDTH / 2 - 18, -HEIGHT / 2 + 10, 0.4))


def winner(name, lift=0):
    """Small enough to crown a seat; `lift` raises it from where the table puts it, over a hand, to above the hand."""
    animation(name, 240, 120, 1.5,
              joint(Motion(), sunburst(80, 1.5), joint(pop_in(), Part(ribbon("THẮNG", width=220), scale=0.8)),
                    burst(95, 0.15, 0.6), twinkle(-84, -30, 0.7), y=-lift, scale=0.8))


for number, (words, fill) in enumerate(POKER_HANDS, 1):
    hand_name(f"res/poker/spine/{number}", words, fill)
for points in range(10):
    hand_name(f"res/lieng/spine/{points}", f"{points} NÚT", p.ASH if points < 5 else p.SKY)
for name, (words, fill) in LIENG_HANDS.items():
    hand_name(f"res/lieng/spine/{name}", words, fill)
# Xì Tố puts the ribbon on the winner's cards; Poker and Liêng put it on the seat.
winner("res/xito/spine/win", lift=30)
for game in ("poker", "lieng"):
    winner(f"res/{game}/spine/win")
