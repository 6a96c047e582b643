"""The dice table: the shaker, the dealer's calls, the last seconds and a win."""

from assetbuild.sounds import effect, voice
from kit.instruments import bell, coins, noise, play, repeated, woodblock

# Dice rattling in the covered bowl.
effect("taixiu/lacxingau", repeated(woodblock(1900) * 0.6 + noise(3000, 0.05, focus=2) * 0.3, 9, 0.09, 0.97), level=-2)
effect("taixiu/hetgiotaixiu", woodblock(1500) + woodblock(1150).after(0.12), level=-3)
effect("taixiu/thang", play(bell, "C5 E5 G5 C6", 0.09) * 0.5 + coins(8).after(0.25) * 0.35)
voice("taixiu/datxonglaytayra1", "Đặt xong, lấy tay ra", female=True)
voice("taixiu/thanvanosongbac", "Chào mừng đến sòng Tài Xỉu", female=True)
