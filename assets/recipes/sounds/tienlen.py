"""Tiến Lên and Sâm Lốc. The stronger a play, the longer its run of notes; a loss falls where a win rises."""

from assetbuild.sounds import effect
from kit.instruments import (bamboo, bell, card_slap, coins, cymbal, drum, gong, horn, noise, play, repeated, tone,
                             whoosh, woodblock, zither)

OINK = horn("A3", 0.09, glide=7) + horn("D4", 0.12, glide=-8).after(0.09)  # players call a two "the pig"
CHOP = whoosh(0.2) * 0.6 + (drum(170) + card_slap() + cymbal(0.5) * 0.4).after(0.14)


def fanfare(score, step=0.11):
    return play(horn, score, step) * 0.5 + play(bell, score, step) * 0.35


effect("tienlen/touch_labai", noise(3200, 0.045, focus=2) + tone(740, 0.05, glide=4) * 0.4, level=-8)
effect("tienlen/boqua", woodblock(520) + woodblock(410).after(0.12), level=-2)
effect("tienlen/HoiThucDanhBai", play(bamboo, "A5 A5 . A5 A5", 0.09), level=-2)

effect("tienlen/heone", card_slap() + OINK.after(0.07) * 0.6)
effect("tienlen/doiheo", card_slap() + repeated(OINK, 2, 0.26).after(0.07) * 0.6)
effect("tienlen/3doithong", card_slap() + play(zither, "G4 G4 A4 A4 C5 C5", 0.07).after(0.06) * 0.5)
effect("tienlen/4doithong", drum() + play(zither, "G4 G4 A4 A4 C5 C5 D5 D5 G5+D6", 0.07).after(0.06) * 0.5)
effect("tienlen/tuquy", repeated(drum(190), 4, 0.1) + play(bell, "C5+G5+C6", 0.3).after(0.3) * 0.4)
effect("tienlen/chatheone", CHOP + horn("A4", 0.3, glide=9).after(0.24) * 0.4)
effect("tienlen/chat_hang", repeated(CHOP, 2, 0.2) + gong("G3", 1.2).after(0.34) * 0.5)

effect("tienlen/Thang_toi_nhat", fanfare("G4 C5 E5 G5 - E5 G5+C5 - - -") + coins(6).after(0.7) * 0.2)
effect("tienlen/thang3bich", fanfare("E5 E5 E5 . C5 E5 A5+E5 - - -") + repeated(drum(), 3, 0.11) * 0.5)
effect("tienlen/toi_trang", play(zither, "C4 D4 F4 G4 A4 C5 D5 F5", 0.04) * 0.4
       + (fanfare("G5 - A5 C6+G5+E5 - - - -") + gong("C3") * 0.4 + coins(10).after(0.3) * 0.2).after(0.33))
effect("tienlen/den", gong("D3", 1.3) + play(horn, "D4 - Ab3 - - -", 0.12) * 0.5)
# The tables ask for this one with the doubled letter in its folder.
effect("ttienlen/thua_3_bich_chet_13_la", play(horn, "G4 F#4 F4", 0.22) + horn("E4", 0.6, glide=-2).after(0.66), -2)

effect("samloc/BaoSam", repeated(drum(180), 5, 0.07, 1.15) * 0.5 + gong("A3").after(0.38))
effect("samloc/baonha", play(bell, "A5 F5 A5 F5", 0.13))
effect("samloc/sam_thanh_cong", gong("A3") * 0.4 + fanfare("A4 D5 E5 A5 - F#5 A5+D5 - - -") + coins(8).after(0.7) * 0.2)
effect("samloc/sam_that_bai", play(zither, "A4 G4 E4 D4 C4 A3+E3", 0.13) + drum(110).after(0.65))
