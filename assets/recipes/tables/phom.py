"""The marks, frames and banners of the Phỏm table."""

from assetbuild import add_picture
from kit import palette as p
from kit.shapes import disc, pill, sparkle, star, suit, title
from kit.svg import box, centred, group, mirrored, path, text

SHEET = "card.plist"
CARD_WIDTH, CARD_HEIGHT, CORNER = 119, 160, 10

# The number badge: points at the end of a match, beside the hand.
add_picture("shadow_numCARD.png", centred(84, 84, group(disc(38, p.PANEL, rim=3), filter=p.SHADOW)), sheet=SHEET)
# Who made the closing discard, and who must lay down first.
add_picture("icon_bich.png", centred(48, 48, disc(22, p.PAPER, rim=2.5), suit("spade", 26)), sheet=SHEET)
add_picture("icon_chot.png", centred(48, 48, disc(22, p.STOP, rim=2.5), star(12, p.GOLD_LIGHT)), sheet=SHEET)
# Frames drawn over a card: the last discard and a meld's eaten card, and a card that was sent.
add_picture("vien_bai.png", centred(CARD_WIDTH, CARD_HEIGHT,
                                     box(CARD_WIDTH - 6, CARD_HEIGHT - 6, "none", CORNER, stroke=p.AMOUNT,
                                         stroke_width=6)), sheet=SHEET)
add_picture("res/orange_stroke.png", centred(CARD_WIDTH, CARD_HEIGHT,
                                              box(CARD_WIDTH - 6, CARD_HEIGHT - 6, "none", CORNER, stroke="#ff7a1a",
                                                  stroke_width=6)))
# Points to the cards that a changed meld may take.
add_picture("arrowPhom.png", centred(40, 44, group(path("M-16-20H16L0 20Z", p.GO), filter=p.SMALL_SHADOW)),
            sheet=SHEET)
add_picture("effect/hu_Thang.png", centred(220, 90, group(pill(200, 70, p.GO), filter=p.SHADOW),
                                             text("NHẤT", 40, p.TEXT_ON_GOLD, y=1, weight=900),
                                             mirrored(sparkle(9, -112, -30))))
# Narrow enough to fit between the side seats' discards of the last lap, over the deck.
add_picture("PhomEffect/vonghabai.png",
            centred(250, 72, group(pill(228, 54, p.STOP), filter=p.SHADOW), title("VÒNG HẠ BÀI", 30, y=2),
                    mirrored(sparkle(8, -118, -22), sparkle(6, 116, 20))))
