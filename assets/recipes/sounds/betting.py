"""Xì Tố, Poker and Liêng: chips that click when thrown and gathered, the winner's coins, and each Xì Tố hand named aloud
by a man and by a woman, for a table's announcer is one or the other. The turn's warnings are in common.py."""

from assetbuild.sounds import effect, voice
from kit.instruments import bell, card_slap, coins, horn, noise, play, repeated, tone, whoosh

CHIP = noise(5200, 0.03, focus=3) + tone(2600, 0.04, glide=-2) * 0.3

effect("lieng_poker/ToItPhinh", repeated(CHIP, 2, 0.06), level=-4)
effect("lieng_poker/ToNhieuPhinh", repeated(CHIP, 6, 0.045), level=-2)
effect("lieng_poker/gom_phinh", whoosh(0.25) * 0.5 + repeated(CHIP, 8, 0.035).after(0.15))
effect("lieng_poker/bo_bai", card_slap() + whoosh(0.2).after(0.05) * 0.4, level=-2)
effect("lieng_poker/Thang", play(horn, "C5 E5 G5 - C6 - -", 0.1) * 0.5 + coins(8).after(0.3) * 0.3)
effect("lieng_poker/thang_phinh", coins(5) * 0.4 + play(bell, "G5 C6", 0.12) * 0.4)

HANDS = {
    "mauthau": "Mậu thầu",
    "doi": "Đôi",
    "thu": "Thú",
    "xamco": "Sám cô",
    "sanh": "Sảnh",
    "thung": "Thùng",
    "culu": "Cù lũ",
    "tuqui": "Tứ quý",
    "thungphasanh": "Thùng phá sảnh",
}
for name, words in HANDS.items():
    voice(f"xito/{name}_nam", words)
    voice(f"xito/{name}_nu", words, female=True)
