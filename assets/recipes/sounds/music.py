"""The tunes of the dice table: eight bars of our own in a five-note scale, played twice by different instruments."""

from assetbuild.sounds import music
from kit.instruments import bamboo, bass, drum, flute, noise, play, repeated, woodblock, zither

STEPS_PER_BAR = 8
BARS = 8
# The root, the fifth and a broken chord for each harmony.
HARMONIES = {
    "C": ("C3", "G2", ". G3 C4 E4 . G3 D4 G3"), "Am": ("A2", "E3", ". A3 C4 E4 . A3 E4 C4"),
    "F": ("F2", "C3", ". A3 C4 F4 . A3 C4 A3"), "G": ("G2", "D3", ". G3 D4 G4 . G3 D4 A3"),
    "Dm": ("D3", "A2", ". A3 D4 F4 . A3 D4 A3"), "Em": ("E3", "B2", ". G3 B3 E4 . G3 E4 B3"),
}


def tune(name, tempo, lead, answer, harmonies, melody):
    step = 30 / tempo
    bar = STEPS_PER_BAR * step
    chords = [HARMONIES[harmony] for harmony in harmonies.split()]
    beat = (drum(120) * 0.2 + repeated(woodblock(800), 2, 4 * step).after(2 * step) * 0.12
            + repeated(noise(5000, 0.06, attack=0.01), 4, 2 * step).after(step) * 0.06)
    backing = (play(bass, " ".join(f"{root} - - - {fifth} - - -" for root, fifth, _ in chords), step) * 0.45
               + play(zither, " ".join(broken for _, _, broken in chords), step) * 0.17 + repeated(beat, BARS, bar))
    verse = BARS * bar
    voices = play(lead, melody, step) * 0.55 + play(answer, melody, step).after(verse) * 0.45
    music(name, repeated(backing, 2, verse) + voices, 2 * verse)


tune("taixiu/nhacnen_benthuonghai", 104, zither, flute, "C Am F G C Am G C",
     "G4 - C5 D5 E5 - D5 C5 | A4 - - C5 E5 D5 C5 - | A4 C5 D5 - F5 - D5 C5 | D5 - - - G4 A4 C5 D5 |"
     "E5 - G5 - A5 G5 E5 - | C5 D5 E5 - A4 - - C5 | D5 E5 D5 - G4 - A4 - | C5 - - - - - . .")
tune("taixiu/nhacnen_tinhxuanghiacu1", 88, flute, zither, "Am Dm G Am F Dm Em Am",
     "E5 - - D5 C5 - A4 - | D5 - A4 C5 D5 - - - | G5 - E5 D5 G4 - A4 C5 | A4 - - - - - C5 D5 |"
     "A5 - G5 A5 C5 - - - | D5 E5 D5 C5 A4 - D5 - | E5 - G4 - E5 D5 G4 - | A4 - - - - - . .")
tune("taixiu/nhacnen_tinhxuanghiacu2", 120, bamboo, zither, "Dm F C Dm F G Am Dm",
     "D5 D5 . A4 D5 F5 G5 F5 | A5 - F5 . C5 D5 F5 . | G5 G5 . C5 G5 A5 G5 F5 | D5 - A4 . D5 - . . |"
     "F5 A5 C6 A5 F5 . C5 F5 | G5 - D5 G5 A5 G5 D5 . | C5 A4 C5 . A5 G5 A5 C5 | D5 - - - . . A4 C5")
tune("taixiu/phongcho_benthuonghai", 80, zither, bamboo, "F Dm C F Dm G C F",
     "C5 - - - F5 - G5 A5 | D5 - - - - - C5 A4 | G4 - C5 - D5 - G5 - | F5 - - - - - . . |"
     "A5 - - G5 F5 - D5 - | G5 - D5 - G4 - A4 - | C5 - D5 C5 G4 - - A4 | F4 - - - - - . .")
