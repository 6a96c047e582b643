"""The marks on the chess board, the check, the taking of a piece and the end of a game."""

from assetbuild.animations import Part, animation, joint
from kit import palette as p
from kit.banners import defeat, ribbon, seal, triumph
from kit.motion import burst, fade_in, pop_in, pulse, spin
from kit.shapes import chess_piece, star
from kit.svg import centred, circle, group, ring

FOLDER = "res/cotuong/spine"
BLUE = "#1d4f9c"
MARK_LOOP = 1.2

# Where a selected piece may go: a point that breathes.
animation(f"{FOLDER}/step", 30, 30, MARK_LOOP,
          Part(centred(30, 30, circle(9, p.JADE, stroke=p.GOLD_LIGHT, stroke_width=2), circle(4, p.GOLD_LIGHT)),
               pulse(1.25, MARK_LOOP)))

# A piece that can be taken.
animation(f"{FOLDER}/vang", 76, 76, MARK_LOOP,
          Part(centred(76, 76, ring(33, p.STOP, 4, filter=p.SMALL_SHADOW), ring(33, p.AMOUNT, 1.5)),
               pulse(1.08, MARK_LOOP)))

# The selected piece, and the two ends of the last move.
animation(f"{FOLDER}/select", 80, 80, 2.4,
          Part(centred(80, 80, ring(34, p.GOLD_LIGHT, 3, stroke_dasharray="14 7.4", filter=p.SMALL_SHADOW)),
               spin(360, 2.4)),
          Part(centred(80, 80, ring(30, p.AMOUNT, 1.2, opacity=0.7)), pulse(1.06, 1.2, 2)))

# Taken: sparks for the 0.2 s that the table shows it.
animation(f"{FOLDER}/kill", 120, 120, 0.2, burst(48, 0, 0.2, 10))

# Check, beside the board, and the general in danger.
animation(f"{FOLDER}/chieutuong", 340, 110, 1.4,
          joint(pop_in(), Part(ribbon("CHIẾU TƯỚNG", p.STOP, width=300)),
                Part(centred(40, 40, star(18, p.GOLD_LIGHT, 8)), spin(90, 1.4), x=-150)))
animation(f"{FOLDER}/do", 90, 90, 1.2,
          Part(centred(90, 90, circle(38, p.STOP, opacity=0.45, filter=p.blur(4)), ring(34, p.STOP, 3)),
               fade_in(0.15) + pulse(1.18, 1.2, 2)))

# The end of a game, in the middle of the board.
triumph(f"{FOLDER}/win", "THẮNG", centred(100, 100, group(chess_piece(44, "帥", p.RED), filter=p.SMALL_SHADOW)))
defeat(f"{FOLDER}/lose", "THUA", centred(100, 100, group(chess_piece(44, "將", BLUE), filter=p.SMALL_SHADOW)))
seal(f"{FOLDER}/draw", "HÒA", p.SKY, 260, 100)
