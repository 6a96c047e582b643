"""The top-up dialog: the gold panel, the networks' plates, the top-up button and the store's gold pack."""

from assetbuild import add_picture
from kit import controls as c
from kit import palette as p
from kit.shapes import coin, panel, rays
from kit.svg import at, centred, group, text

# Each network's plate carries its name in its own colour, as plain text.
NETWORKS = [
    ("mobi", "MobiFone", p.linear("net-mobi", "#3d7fd6", "#123a7a")),
    ("vina", "VinaPhone", p.linear("net-vina", "#2fa8e0", "#0b5a86")),
    ("viettel", "Viettel", p.linear("net-viettel", "#1aa58a", "#075446")),
    ("gate", "Gate", p.linear("net-gate", "#e0892f", "#8a3d0b")),
    ("bit", "Bit", p.linear("net-bit", "#9b57d0", "#3f1764")),
]
PLATE_WIDTH, PLATE_HEIGHT = 160, 44

add_picture("v2.png", c.plate(48, 12, c.WELL, 2, p.GOLD_DARK))

for name, label, fill in NETWORKS:
    add_picture(f"napgold/icon_{name}.png",
                centred(PLATE_WIDTH, PLATE_HEIGHT,
                        c.raised(panel(PLATE_WIDTH - 6, PLATE_HEIGHT - 6, 10, fill, 2, p.GOLD)),
                        text(label, 24, p.TEXT, fit=PLATE_WIDTH - 24)))

add_picture("napgold/bt_nap.png", c.button(180, 170, p.GO, "Nạp", size=44, margin=6))

# The store's cell writes the product over the top of the pack and its gold under it, so the coins sit low and small.
add_picture("chung/Goi1k.png",
            centred(240, 150, at(0, 18, rays(60, p.AMOUNT, opacity=0.35),
                                 group(at(-46, 18, coin(34)), at(46, 18, coin(34)), at(0, -6, coin(42))), scale=0.8)))
