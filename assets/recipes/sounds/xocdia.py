"""Xóc Đĩa: four coins rattled under a bowl on a plate, the bowl lifted, and the winner's coins."""

from assetbuild.sounds import effect
from kit.instruments import bell, coin, coins, noise, play, repeated, tone, woodblock

# One shake: the coins jump against the plate and the bowl knocks on it.
RATTLE = coin(2900) * 0.35 + coin(3300).after(0.02) * 0.3 + noise(4200, 0.05, focus=2) * 0.4
KNOCK = woodblock(420) * 0.6 + tone(180, 0.08, glide=-4) * 0.4

effect("xocdia/XocDia", repeated(RATTLE + KNOCK.after(0.05), 8, 0.3, 0.97), level=-3)
effect("xocdia/MoBat", noise(700, 0.3, focus=2, attack=0.12, glide=10) * 0.6 + bell("C6").after(0.22) * 0.5)
effect("xocdia/thang", play(bell, "E5 G5 C6 - E6", 0.09) * 0.5 + coins(6).after(0.25) * 0.4)

# Chips thrown onto a spot, a few or a handful.
CHIP = noise(5200, 0.03, focus=3) + tone(2600, 0.04, glide=-2) * 0.3
effect("xito/to_it_phinh", repeated(CHIP, 2, 0.06), level=-4)
effect("xito/to_nhieu_phinh", repeated(CHIP, 6, 0.045), level=-2)
