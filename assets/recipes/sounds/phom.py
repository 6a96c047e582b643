"""Phỏm: the draw and the sent card slide, a meld laid down knocks, an eaten closing card rings, U is a fanfare."""

from assetbuild.sounds import effect
from kit.instruments import bell, card_slap, card_slide, coins, drum, gong, horn, play, repeated, woodblock, zither

effect("phom/RutBai_GuiBai", card_slide() + card_slap().after(0.06) * 0.5, level=-4)
effect("phom/HaPhom", repeated(card_slap(), 3, 0.07) + woodblock(620).after(0.24) * 0.6, level=-2)
effect("phom/an_chot", drum(160) + play(bell, "A5 E6", 0.1).after(0.08) * 0.5, level=-2)
effect("phom/thuau_utron_uthong_uKhan",
       gong("C3") * 0.4 + play(horn, "G4 C5 E5 G5 - C6", 0.11) * 0.5 + play(zither, "C5 E5 G5 C6", 0.05).after(0.5) * 0.4
       + coins(8).after(0.8) * 0.2)
