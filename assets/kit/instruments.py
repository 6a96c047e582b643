"""The instruments and noises that sounds are put together from. Each gives a Sound that starts at once."""

import re

from assetbuild import AssetError
from assetbuild.sounds import Noise, Sound, Tone

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """Of a note such as "A4", "F#5" or "Bb3"."""
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not parts:
        raise AssetError(f'"{note}" is not a note')
    letter, sign, octave = parts.groups()
    above_a4 = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[sign] + 12 * int(octave) - 57
    return 440 * 2 ** (above_a4 / 12)


def tone(*arguments, **options):
    return Sound(((0, 1, Tone(*arguments, **options)),))


def noise(*arguments, **options):
    return Sound(((0, 1, Noise(*arguments, **options)),))


def repeated(sound, count, every, fading=1.0):
    return sum((sound.after(index * every) * fading ** index for index in range(count)), Sound())


def play(instrument, score, step):
    """A score has one word for each step: a note, a chord ("C4+E4"), "-" to hold on, "." to rest. "|" is ignored."""
    words = score.replace("|", " ").split()
    sound = Sound()
    for index, word in enumerate(words):
        if word not in ("-", "."):
            held = next(count for count, later in enumerate([*words[index + 1:], "."], 1) if later != "-")
            for note in word.split("+"):
                sound += instrument(note, held * step).after(index * step)
    return sound


def zither(note, held=0):
    """A plucked steel string, pressed behind the bridge on long notes like the đàn tranh."""
    partials = ((1, 1, 1), (2, 0.55, 0.6), (3, 0.35, 0.35), (4, 0.2, 0.22), (6, 0.1, 0.1))
    is_long = held > 0.5
    return tone(frequency(note), 1.6 if is_long else 0.9, partials, vibrato=0.3 if is_long else 0)


def bamboo(note, held=0):
    """A struck bamboo tube, like the đàn t'rưng."""
    return tone(frequency(note), 0.4 + held / 2, ((1, 1, 1), (3.9, 0.25, 0.25), (9.2, 0.06, 0.08)), attack=0.002)


def bell(note, held=0):
    return tone(frequency(note), 0.7 + held, ((1, 1, 1), (2, 0.3, 0.6), (2.76, 0.2, 0.4), (5.4, 0.08, 0.15)))


def flute(note, held=0.3):
    return tone(frequency(note), held + 0.05, ((1, 1, 6), (2, 0.18, 5), (3, 0.07, 4)), attack=0.06, vibrato=0.18)


def horn(note, held=0.3, glide=0):
    partials = tuple((ratio, 1 / ratio ** 1.2, 4 / ratio ** 0.5) for ratio in range(1, 7))
    return tone(frequency(note), held + 0.03, partials, attack=0.025, vibrato=0.1, glide=glide)


def bass(note, held=0.5):
    return tone(frequency(note), 0.6 + held, ((1, 1, 1.3), (2, 0.45, 0.7), (3, 0.15, 0.4)), attack=0.008)


def gong(note, length=1.5):
    partials = ((1, 1, 1), (1.01, 0.5, 1), (1.52, 0.5, 0.8), (2.31, 0.45, 0.6), (3.17, 0.3, 0.45), (4.43, 0.2, 0.3))
    return tone(frequency(note), length, partials, attack=0.006, glide=-0.4)


def drum(pitch=150):
    return tone(pitch, 0.35, ((1, 1, 1), (1.6, 0.4, 0.5), (2.3, 0.25, 0.3)), glide=-9) + noise(900, 0.05) * 0.35


def woodblock(pitch=900):
    return tone(pitch, 0.1, ((1, 1, 1), (2.4, 0.3, 0.4)), attack=0.001) + noise(pitch * 2, 0.02) * 0.2


def cymbal(length=0.7):
    return noise(5000, length, attack=0.004)


def whoosh(length=0.25, glide=14):
    return noise(900, length, focus=2, attack=length * 0.45, glide=glide)


def card_slide():
    return noise(2600, 0.11, attack=0.03, glide=6)


def card_slap():
    return noise(1900, 0.08) + tone(210, 0.09, glide=-6) * 0.7


def coin(pitch=2600):
    return tone(pitch, 0.22, ((1, 1, 1), (1.49, 0.6, 0.7), (2.2, 0.3, 0.4)), attack=0.001)


def coins(count):
    pitches = (2600, 3100, 2350, 2900, 3400)
    return sum((coin(pitches[index % 5]).after(index * 0.06 + index % 3 * 0.012) * 0.9 ** index
                for index in range(count)), Sound())
