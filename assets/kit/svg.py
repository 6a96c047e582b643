"""SVG elements as strings; join them with +. Keyword arguments are attributes (stroke_width is stroke-width)."""

import functools
import math
import re
from pathlib import Path
from xml.sax.saxutils import escape

from assetbuild import AssetError, Drawing
from assetbuild.typefaces import font_file, text_width

from .palette import GOLD, TEXT

ICON_NAMES = Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")
CAP_HEIGHT = 0.711  # of Roboto, in em


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def element(tag, content="", **attributes):
    listed = "".join(f' {name.replace("_", "-")}="{_value(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{content}</{tag}>"


def group(*children, **attributes):
    return element("g", "".join(children), **attributes)


def at(x, y, *children, rotate=0, scale=1, **attributes):
    """Moves the children's origin to (x, y), turned clockwise and scaled about it."""
    return group(*children, transform=f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale:g})", **attributes)


def centred(width, height, *children):
    """A Drawing whose origin is its centre."""
    return Drawing(width, height, at(width / 2, height / 2, *children))


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def box(width, height, fill, radius=0, **attributes):
    """A rectangle centred on the origin."""
    return rect(-width / 2, -height / 2, width, height, fill, radius, **attributes)


def circle(radius, fill, x=0, y=0, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x_radius, y_radius, fill, x=0, y=0, **attributes):
    return element("ellipse", cx=x, cy=y, rx=x_radius, ry=y_radius, fill=fill, **attributes)


def ring(radius, colour, width, **attributes):
    return circle(radius, "none", stroke=colour, stroke_width=width, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def stroke(outline, colour, width, **attributes):
    """A line with round ends. A gradient cannot paint one that is exactly level or upright."""
    return path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def polygon(points, fill, **attributes):
    return element("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **attributes)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(count, *children):
    """The children, repeated in even turns about the origin."""
    return "".join(at(0, 0, *children, rotate=360 * index / count) for index in range(count))


def mirrored(*children):
    """The children and their mirror image in x = 0."""
    return group(*children) + group(*children, transform="scale(-1 1)")


def clipped(identifier, shape, *children):
    return element("clipPath", shape, id=identifier) + group(*children, clip_path=f"url(#{identifier})")


def text(words, size, fill=TEXT, x=0, y=0, *, weight=700, anchor="middle", outline=None, fit=None, **attributes):
    """Roboto whose capitals are centred on y. `outline` is (colour, width); `fit` is a width to shrink to."""
    if fit:
        size = min(size, size * fit / text_width(words, size, weight))
    attributes.update(x=x, y=y + size * CAP_HEIGHT / 2, font_family="Roboto", font_weight=weight, font_size=size,
                      text_anchor=anchor)
    behind = ""
    if outline:
        colour, width = outline
        behind = element("text", escape(words), fill=colour, stroke=colour, stroke_width=2 * width,
                         stroke_linejoin="round", **attributes)
    return behind + element("text", escape(words), fill=fill, **attributes)


def brush_character(character, size, fill, x=0, y=0, **attributes):
    """A Chinese character, centred on (x, y)."""
    font_file("ukai.ttc", "fonts-arphic-ukai")
    return element("text", character, x=x, y=y + size * 0.35, font_family="AR PL UKai CN", font_size=size, fill=fill,
                   stroke=fill, stroke_width=size / 40, text_anchor="middle", **attributes)


@functools.lru_cache(maxsize=None)
def _icon_codes():
    font_file("MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont")
    return dict(re.findall(r'"?(\w+)"?: *"?([0-9a-f]{4,5})\b', ICON_NAMES.read_text()))


def icon(name, size, fill=GOLD, x=0, y=0, **attributes):
    """A Material icon by its name ("settings"), centred on (x, y)."""
    if name not in _icon_codes():
        raise AssetError(f'there is no icon "{name}" in {ICON_NAMES}')
    return element("text", f"&#x{_icon_codes()[name]};", x=x, y=y + size / 2, font_family="Material Icons",
                   font_size=size, fill=fill, text_anchor="middle", **attributes)
