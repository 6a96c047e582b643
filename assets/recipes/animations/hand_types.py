"""The kinds of poker hand, laid on a hand as it is shown: Xì Tố's and Mậu Binh's. Each is named by its rank. Xì Tố
loops them for as long as the result stays, so they beat rather than stamp."""

from kit import palette as p
from kit.banners import plaque

HAND_TYPES = [("MẬU THẦU", p.ASH), ("ĐÔI", p.SKY), ("THÚ", p.SKY), ("SÁM CÔ", p.JADE), ("SẢNH", p.JADE),
              ("THÙNG", p.PLUM), ("CÙ LŨ", p.PLUM), ("TỨ QUÝ", p.BACK), ("THÙNG PHÁ SẢNH", p.BACK)]

for rank, (words, fill) in enumerate(HAND_TYPES, 1):
    # Flat and low, so that hanging under a row of Mậu Binh cards it leaves their pips clear.
    plaque(f"res/xito/spine/{rank}", words, fill, 160, 40, rotation=0)
