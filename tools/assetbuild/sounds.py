"""Sounds: tones and noises laid out in time, mixed, brought to one loudness and encoded.

The files are Ogg Vorbis under the ".mp3" names that SoundManager builds. The engine decodes by content, and unlike MP3
Vorbis adds no silence in front, so a click is prompt and a tune loops without a gap.
"""

import functools
import io
import math
import random
import wave
from array import array
from dataclasses import dataclass
from itertools import accumulate
from operator import add, sub

from .catalog import AssetError, generated, run_tool

RATE = 32000
EFFECT_LOUDNESS = -20  # dB below full scale, over the loudest LOUDNESS_WINDOW
MUSIC_LOUDNESS = -13  # the program plays music at a quarter of full volume
LOUDNESS_WINDOW = 0.1
PEAK_LIMIT = -3
RELEASE = 0.02
FADED = 6  # a ringing has died away when it has fallen by e to this power
VIBRATO_RATE = 5.5


@dataclass(frozen=True)
class Tone:
    """`partials` holds (frequency ratio, gain, share of the length that it rings for)."""

    frequency: float
    length: float
    partials: tuple = ((1, 1, 1),)
    attack: float = 0.003
    glide: float = 0  # semitones, reached at the end
    vibrato: float = 0  # semitones

    def samples(self):
        times = [index / RATE for index in range(round(self.length * RATE))]
        phases = list(accumulate(math.tau * self.frequency / RATE * 2 ** (self._bend(time) / 12) for time in times))
        total = [0.0] * len(times)
        for ratio, gain, share in self.partials:
            if ratio * self.frequency < RATE / 2:
                decay = FADED / (share * self.length)
                ringing = times[:round(share * len(times))]
                _add_into(total, 0, [gain * math.exp(-decay * time) * math.sin(ratio * phase)
                                     for time, phase in zip(ringing, phases)])
        return _shaped(total, self.attack)

    def _bend(self, time):
        progress = time / self.length
        return self.glide * progress + self.vibrato * min(1, 3 * progress) * math.sin(math.tau * VIBRATO_RATE * time)


@dataclass(frozen=True)
class Noise:
    """Hiss in a band around a frequency; a larger `focus` narrows the band."""

    frequency: float
    length: float
    focus: float = 1
    attack: float = 0.001
    glide: float = 0

    def samples(self):
        chance = random.Random(self.frequency)
        count = round(self.length * RATE)
        low = band = 0.0
        result = []
        for index in range(count):  # a state-variable filter, which is stable up to about a sixth of the rate
            centre = min(self.frequency * 2 ** (self.glide * index / count / 12), RATE / 6)
            step = 2 * math.sin(math.pi * centre / RATE)
            low += step * band
            band += step * (chance.uniform(-1, 1) - low - band / self.focus)
            result.append(band * math.exp(-FADED * max(0, index / RATE - self.attack) / (self.length - self.attack)))
        peak = max(map(abs, result))
        return _shaped([sample / peak for sample in result], self.attack)


@dataclass(frozen=True)
class Speech:
    """Words, spoken by espeak-ng's Vietnamese voice. `speed` is in words a minute, `pitch` from 0 to 99."""

    text: str
    speed: int = 150
    pitch: int = 45

    def samples(self):
        command = ["espeak-ng", "-v", "vi", "-s", str(self.speed), "-p", str(self.pitch), "--stdout", self.text]
        with wave.open(io.BytesIO(run_tool(command))) as spoken:
            if spoken.getsampwidth() != 2 or spoken.getnchannels() != 1:
                raise AssetError(f"espeak-ng gave an unexpected format for {self.text!r}")
            rate = spoken.getframerate()
            pcm = array("h", spoken.readframes(spoken.getnframes()))
        if not any(pcm):
            raise AssetError(f"espeak-ng said nothing for {self.text!r}")
        voiced = [index for index, sample in enumerate(pcm) if abs(sample) > 200]
        pcm = pcm[voiced[0]:voiced[-1] + 1]  # without the silence around the words
        count = round(len(pcm) * RATE / rate)
        peak = max(map(abs, pcm))
        result = []
        for index in range(count):  # linear resampling to the mix's rate
            position = index * rate / RATE
            low = min(int(position), len(pcm) - 1)
            high = min(low + 1, len(pcm) - 1)
            result.append((pcm[low] + (pcm[high] - pcm[low]) * (position - low)) / peak)
        return _shaped(result, 0.005)


@dataclass(frozen=True)
class Sound:
    """Voices as (start, gain, Tone or Noise). `a + b` plays both at once and `a * 0.5` is softer."""

    voices: tuple = ()

    def __add__(self, other):
        return Sound(self.voices + other.voices)

    def __mul__(self, factor):
        return Sound(tuple((start, gain * factor, voice) for start, gain, voice in self.voices))

    def after(self, seconds):
        return Sound(tuple((start + seconds, gain, voice) for start, gain, voice in self.voices))


def effect(name, sound, level=0):
    """Declares the effect that SoundManager plays by this name. `level` (dB) lowers one that is heard all the time."""
    generated(f"soundHQ/mp3/{name}.mp3", _encode, sound, EFFECT_LOUDNESS + level, None)


def voice(name, words, female=False, level=0):
    """Declares an effect that says `words` in Vietnamese, in a man's voice or a woman's."""
    generated(f"soundHQ/mp3/{name}.mp3", _speak, words, "vi+f3" if female else "vi", EFFECT_LOUDNESS + level)


def music(name, sound, length):
    """Declares a tune that repeats after `length` seconds."""
    generated(f"sound/mp3/{name}.mp3", _encode, sound, MUSIC_LOUDNESS, length)


def mix(sound, loop_length=None):
    """In a loop, what still rings at the end sounds on over the beginning."""
    render = functools.lru_cache(maxsize=None)(lambda voice, gain: [gain * sample for sample in voice.samples()])
    total = []
    for start, gain, voice in sound.voices:
        _add_into(total, round(start * RATE), render(voice, gain))
    if loop_length:
        count = round(loop_length * RATE)
        total, overhang = total[:count] + [0.0] * (count - len(total)), total[count:]
        _add_into(total, 0, overhang)
    return total


def loudness(samples):
    window = round(LOUDNESS_WINDOW * RATE)
    energy = list(accumulate((sample * sample for sample in samples + [0.0] * window), initial=0))
    return 10 * math.log10(max(map(sub, energy[window:], energy)) / window)


def levelled(samples, target):
    if not any(samples):
        raise AssetError("is silent")
    peak = 20 * math.log10(max(map(abs, samples)))
    gain = 10 ** (min(target - loudness(samples), PEAK_LIMIT - peak) / 20)
    return [sample * gain for sample in samples]


def _encode(sound, target, loop_length):
    return _vorbis(levelled(mix(sound, loop_length), target))


def _speak(words, speaker, target):
    spoken = run_tool(["espeak-ng", "-v", speaker, "-s", "140", "--stdout", words])
    pcm = array("h", run_tool(["sox", "-R", "-t", "wav", "-", *_RAW, "-"], spoken))
    return _vorbis(levelled([sample / 32768 for sample in pcm], target))


_RAW = ["-t", "s16", "-c", "1", "-r", str(RATE)]


def _vorbis(samples):
    pcm = array("h", (round(sample * 32767) for sample in samples))
    return run_tool(["sox", "-R", *_RAW, "-", "-t", "ogg", "-C", "3", "-"], pcm.tobytes())


def _add_into(total, start, samples):
    end = start + len(samples)
    total += [0.0] * (end - len(total))
    total[start:end] = map(add, total[start:end], samples)


def _shaped(samples, attack):
    """Ramps both ends, so that a voice neither starts nor stops with a click."""
    rise, fall = (min(round(seconds * RATE), len(samples) // 2) for seconds in (attack, RELEASE))
    for index in range(rise):
        samples[index] *= index / rise
    for index in range(fall):
        samples[-1 - index] *= index / fall
    return samples
