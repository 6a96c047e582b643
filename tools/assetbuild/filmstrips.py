"""Moments of an animation side by side, drawn from its data file, for the contact sheets."""

from .catalog import catalog
from .pictures import Drawing, Picture, embedded

MOMENTS = (0.06, 0.16, 0.3, 0.5, 0.75, 1)  # shares of the duration; entrances come early
MARGIN = 16


def _bounce_out(t):
    centre, top = next((centre, top) for end, centre, top in
                       ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (3, 2.625, 0.984375)) if t * 2.75 < end)
    return (t * 2.75 - centre) ** 2 + top


EASES = {"linear": lambda t: t, "step": lambda t: 0, "in": lambda t: t * t, "out": lambda t: t * (2 - t),
         "inOut": lambda t: t * t * (3 - 2 * t), "backOut": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
         "bounceOut": _bounce_out}


def filmstrips(name, cache):
    """A Picture for each clip."""
    content = catalog.animations[name]
    frames = [picture for picture in catalog.pictures.values() if picture.sheet == name.replace(".json", ".atlas")]
    cache.fill([picture.job() for picture in frames])
    images = "".join(f'<image id="{picture.name}" x="{-picture.width / 2}" y="{-picture.height / 2}" '
                     f'width="{picture.width}" height="{picture.height}" '
                     f'href="{embedded(cache.read(picture.job().key))}"/>' for picture in frames)
    width, height = content["width"] + 2 * MARGIN, content["height"] + 2 * MARGIN
    for clip_name, clip in content["clips"].items():
        poses = "".join(f'<g transform="translate({(index + 0.5) * width} {height / 2})">'
                        f'{_pose(content["bones"], None, clip["tracks"], share * clip["duration"])}</g>'
                        for index, share in enumerate(MOMENTS))
        strip = Drawing(width * len(MOMENTS), height, f"<defs>{images}</defs>{poses}")
        yield Picture(f'{name}: {clip_name}, {clip["duration"]} s', catalog.files[name].origin, strip.width,
                      strip.height, strip.document(), density=1)


def _pose(bones, parent, tracks, time):
    body = ""
    for bone in (bone for bone in bones if bone.get("parent") == parent):
        now = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, **bone}
        now.update({track: _value(points, time) for track, points in tracks.get(bone["name"], {}).items()})
        if now["scaleX"] and now["scaleY"]:
            picture = f'<use href="#{now["picture"]}"/>' if "picture" in now else ""
            body += ('<g opacity="{opacity}" transform="translate({x} {down}) rotate({rotation}) '
                     'scale({scaleX} {scaleY})">'.format(down=-now["y"], **now)
                     + picture + _pose(bones, bone["name"], tracks, time) + "</g>")
    return body


def _value(points, time):
    for (start, before, *_), (end, after, *ease) in zip(points, points[1:]):
        if time < end:
            if isinstance(before, str):
                return before
            return before + (after - before) * EASES[ease[0] if ease else "linear"]((time - start) / (end - start))
    return points[-1][1]
