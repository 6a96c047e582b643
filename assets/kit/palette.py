"""Colours, gradients and filters. An SVG file may use them too, by id: fill="url(#gold)"."""

from assetbuild import catalog


def define(identifier, element):
    """Shares an SVG definition with every picture that refers to it. Gives the reference."""
    catalog.definitions[identifier] = element
    return f"url(#{identifier})"


def _stops(stops):
    """A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    result = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        result += f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
    return result


def linear(identifier, *stops, across=False):
    direction = "" if across else ' x2="0" y2="1"'
    return define(identifier, f'<linearGradient id="{identifier}"{direction}>{_stops(stops)}</linearGradient>')


def radial(identifier, *stops, cy=0.5, radius=0.5):
    return define(identifier,
                  f'<radialGradient id="{identifier}" cy="{cy}" r="{radius}">{_stops(stops)}</radialGradient>')


def _filter(identifier, body):
    return define(identifier, f'<filter id="{identifier}" color-interpolation-filters="sRGB" x="-40%" y="-40%" '
                              f'width="180%" height="180%">{body}</filter>')


def halo(identifier, colour, blur, opacity=1.0, drop=0):
    """A filter that lays a blurred copy of the shape behind it."""
    return _filter(identifier,
                   f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="blurred"/>'
                   f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                   '<feComposite in2="blurred" operator="in"/>'
                   '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')


def blur(deviation):
    return _filter(f"blur-{round(deviation * 10)}", f'<feGaussianBlur stdDeviation="{deviation}"/>')


TEXT = "#fff6e0"
TEXT_ON_GOLD = "#3a1a00"
AMOUNT = "#ffd866"
GOLD_LIGHT, GOLD_MID, GOLD_DARK = "#fff3c4", "#f2c65a", "#c58f22"
LACQUER, LACQUER_DARK, NIGHT = "#5a1420", "#2a0a12", "#12050a"
MUTED = "#6b3a3a"
RED = "#cf1f2e"
YELLOW = "#f4b52e"
GREEN = "#1a9a6c"
INK = "#1b1b24"
WHITE, BLACK = "#ffffff", "#000000"

ROOM = radial("room", (0, LACQUER), (0.6, LACQUER_DARK), (1, NIGHT), cy=0.45, radius=0.8)
FELT = radial("felt", (0, GREEN), (0.6, "#0d6b4c"), (1, "#063d2d"), cy=0.45, radius=0.65)
LIGHT = radial("light", (0, GOLD_LIGHT, 1), (0.3, AMOUNT, 0.55), (1, YELLOW, 0))
WOOD = linear("wood", "#7a4422", "#4a2410", "#2a1208")
GOLD = linear("gold", (0, GOLD_LIGHT), (0.35, GOLD_MID), (0.7, GOLD_DARK), (1, "#f0cf7a"))
SILVER = linear("silver", (0, WHITE), (0.35, "#d5dbe4"), (0.7, "#8e98a8"), (1, "#d9dee6"))
BRONZE = linear("bronze", (0, "#ffd9b0"), (0.35, "#dd935a"), (0.7, "#9a5524"), (1, "#d99a66"))
PAPER = linear("paper", WHITE, "#efe9dc")
IVORY = linear("ivory", "#fff0cf", "#d9ae6b")
PANEL = linear("panel", "#3a1119", "#1c080d")
GO = linear("go", "#ffe48a", YELLOW, "#d98a0b")
STOP = linear("stop", "#ef5a54", "#a3161f")
BACK = linear("back", "#b3202c", "#6f0f19")
JADE = linear("jade", "#1fa77a", "#08402f")
SKY = linear("sky", "#3572c9", "#10224d")
PLUM = linear("plum", "#8d3fb0", "#32104a")
FIRE = linear("fire", "#e8632c", "#6a1410")
ASH = linear("ash", "#7d6a68", "#463638")
GLOSS = linear("gloss", (0, WHITE, 0.34), (1, WHITE, 0.06))

SHADOW = halo("shadow", BLACK, 3.5, 0.5, drop=3)
SMALL_SHADOW = halo("small-shadow", BLACK, 1.2, 0.55, drop=1.5)
GLOW = halo("glow", AMOUNT, 6)

COINS = define("coins", '<pattern id="coins" width="40" height="40" patternUnits="userSpaceOnUse">'
               + "".join(f'<circle cx="{x}" cy="{y}" r="20" fill="none" stroke="{GOLD_MID}"/>'
                         for x, y in [(0, 0), (40, 0), (0, 40), (40, 40), (20, 20)]) + "</pattern>")
