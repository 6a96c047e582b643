"""Skeletal animations: a tree of moving drawings in, a data file and its atlas out.

Parts are placed as in a drawing, with y down. The data file has y up, like the engine.
"""

import json
from dataclasses import dataclass
from typing import Optional

from .catalog import AssetError, catalog, data
from .pictures import Drawing, add_picture

EASES = ("linear", "step", "in", "out", "inOut", "backOut", "bounceOut")
MULTIPLYING_TRACKS = ("scaleX", "scaleY", "opacity")
PRECISION = 3


@dataclass(frozen=True)
class Motion:
    """Keys as (track, time, value, ease). `a + b` does both; two motions of one track must follow one another."""

    keys: tuple = ()

    def __add__(self, other):
        return Motion(self.keys + other.keys)

    def after(self, seconds):
        return Motion(tuple((track, time + seconds, value, ease) for track, time, value, ease in self.keys))


def keys(track, *points):
    """Points are (time, value) or (time, value, ease into it).

    Values of x, y and rotation add to the part's own; those of scale, scaleX, scaleY and opacity multiply it; those of
    picture are Drawings.
    """
    tracks = ("scaleX", "scaleY") if track == "scale" else (track,)
    return Motion(tuple((name, time, value, ease[0] if ease else "linear")
                        for name in tracks for time, value, *ease in points))


@dataclass(frozen=True)
class Part:
    """A drawing, centred on (x, y), that carries its children with it. Without a drawing it is only a joint."""

    drawing: Optional[Drawing]
    motion: Motion = Motion()
    children: tuple = ()
    x: float = 0
    y: float = 0
    rotation: float = 0
    scale: float = 1
    opacity: float = 1


def joint(motion, *children, **placing):
    return Part(None, motion, children, **placing)


def animation(name, width, height, duration, *parts):
    """Declares name.json and name.atlas with the one clip "animation". It rests in its last pose."""
    animation_with_clips(name, width, height, duration, {"animation": parts})


def animation_with_clips(name, width, height, duration, clips, durations=None):
    """Each clip shows its own parts and hides the others'. The first one gives the rest pose. `durations` may give a
    clip a length of its own."""
    durations = durations or {}
    skeleton = _Skeleton(name, max([duration, *durations.values()]))
    tracks = {}
    for index, (clip, parts) in enumerate(clips.items()):
        skeleton.bones.append({"name": clip, "opacity": 1 if index == 0 else 0})
        tracks[clip] = {other: {"opacity": [[0, 1 if other == clip else 0]]} for other in clips}
        for part in parts:
            skeleton.add(part, clip, tracks[clip])
    content = {"width": width, "height": height, "bones": skeleton.bones,
               "clips": {clip: {"duration": durations.get(clip, duration), "tracks": tracks[clip]} for clip in clips}}
    data(f"{name}.json", json.dumps(content, separators=(",", ":")))
    catalog.animations[f"{name}.json"] = content


class _Skeleton:
    def __init__(self, name, duration):
        self.name = name
        self.duration = duration
        self.bones = []
        self.frames = {}

    def add(self, part, parent, clip_tracks):
        own = {"x": part.x, "y": part.y, "rotation": part.rotation, "scaleX": part.scale, "scaleY": part.scale,
               "opacity": part.opacity}
        bone = {"name": f"b{len(self.bones)}", "parent": parent}
        bone.update({track: _exported(track, value) for track, value in own.items()})
        if part.drawing:
            bone["picture"] = self._frame(part.drawing)
        tracks = self._tracks(part.motion, own)
        bone.update({track: points[-1][1] for track, points in tracks.items()})
        self.bones.append(bone)
        if tracks:
            clip_tracks[bone["name"]] = tracks
        for child in part.children:
            self.add(child, bone["name"], clip_tracks)

    def _tracks(self, motion, own):
        tracks = {}
        for track, time, value, ease in motion.keys:
            time, value = round(time, PRECISION), self._absolute(track, value, own)
            points = tracks.setdefault(track, [[0, value]])
            if [time, value] == points[-1][:2]:
                continue
            if not points[-1][0] < time <= self.duration:
                self._refuse(f"a key of {track} at {time} s overlaps another or lies outside the {self.duration} s")
            if ease not in EASES:
                self._refuse(f'there is no ease "{ease}"')
            points.append([time, value] if ease == "linear" else [time, value, ease])
        return tracks

    def _absolute(self, track, value, own):
        if track == "picture":
            return self._frame(value)
        if track not in own:
            self._refuse(f'there is no track "{track}"')
        return _exported(track, own[track] * value if track in MULTIPLYING_TRACKS else own[track] + value)

    def _frame(self, drawing):
        if drawing not in self.frames:
            self.frames[drawing] = f"{self.name}/{len(self.frames)}.png"
            add_picture(self.frames[drawing], drawing, sheet=f"{self.name}.atlas")
        return self.frames[drawing]

    def _refuse(self, reason):
        raise AssetError(f'{catalog.caller()}: "{self.name}.json": {reason}')


def _exported(track, value):
    return round(-value if track == "y" else value, PRECISION)
