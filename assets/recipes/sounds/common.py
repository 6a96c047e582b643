"""Sounds that every screen and every table uses."""

from assetbuild.sounds import effect
from kit.instruments import bamboo, bell, card_slap, card_slide, play, repeated, tone, woodblock, zither

effect("chung/Touch_ButtonIcon", woodblock(1050) + tone(520, 0.07, glide=5) * 0.5, level=-5)
effect("chung/ThongBao_XuatHien", play(bamboo, "G5 C6", 0.07), level=-3)
effect("chung/VaoBanChoi", play(zither, "C4 D4 F4 G4 A4 C5 D5 G5", 0.045))
effect("chung/VePhongCho", play(zither, "G5 D5 C5 G4", 0.08), level=-2)
effect("chung/ToiLuot", play(bell, "E5 A5", 0.11))

# A deal starts one of these every frame, so they pile up.
effect("chung/Chia1LaBai", card_slide(), level=-11)
effect("chung/danh_bai_it", card_slide() * 0.4 + card_slap().after(0.05), level=-2)
effect("chung/danh_bai_nhieu", repeated(card_slide(), 3, 0.04) * 0.4 + repeated(card_slap(), 3, 0.05, 1.15).after(0.07))

# The turn clock, at all card tables.
effect("xito/hetgio5s", repeated(woodblock(1400) + woodblock(1050).after(0.25), 3, 0.5), level=-3)
effect("xito/het gio_tieng_reng", repeated(bell("E6") + bell("G6").after(0.03), 7, 0.06, 0.95), level=-2)
