"""The results of Phỏm that are shown at a seat: the kinds of U, paying for another's, one suit, and no meld."""

from kit import palette as p
from kit.banners import defeat, fan, seal, triumph
from kit.shapes import small_card_back
from kit.svg import at, centred

FOLDER = "PhomEffect"

triumph(f"{FOLDER}/u", "Ù", fan("As 2s 3s 5c 5d 5h 9d 10d Jd"), p.BACK)
triumph(f"{FOLDER}/utron", "Ù TRÒN", fan("As 2s 3s 7c 7d 7h 9d 10d Jd Qd"), p.PLUM)
triumph(f"{FOLDER}/uthong", "Ù THÔNG", fan("4h 5h 6h 8s 8c 8d Kc Kd Kh"), p.SKY)
triumph(f"{FOLDER}/donghoa", "ĐỒNG HOA", fan("As 3s 4s 6s 8s 9s Js Qs Ks"), p.JADE)
triumph(f"{FOLDER}/donghoatrang", "ĐỒNG HOA TRẮNG", fan("Ah 2h 4h 5h 7h 9h 10h Qh Kh"), p.FIRE)
seal(f"{FOLDER}/den", "ĐỀN", p.BACK, 300)
defeat(f"{FOLDER}/mom", "MÓM",
       centred(200, 90, *(at(x, 0, small_card_back(46), rotate=x / 6) for x in range(-60, 61, 30))))
