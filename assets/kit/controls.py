"""Whole pictures of controls. Those that screens stretch keep their corners within a third of each side."""

from assetbuild import Drawing
from assetbuild.typefaces import text_width

from . import palette as p
from .shapes import disc, icon_disc, panel, pill
from .svg import at, box, centred, circle, group, icon, rect, text

COMMON_SHEET = "uispritesheets.plist"
ROOM_SETUP_SHEET = "createroom.plist"
LOBBY_SHEET = "atlas_tlmn_lobby.plist"
SCREEN = 1136, 640

EMERALD = p.linear("emerald", "#2fbf8b", "#128059", "#0a5a3f")
AZURE = p.linear("azure", "#4f8ae0", "#1f4592")
WINE = p.linear("wine", "#6b1d2b", "#34101a")
WELL = p.linear("well", "#0d0407", "#210a10")


def raised(*children):
    return group(*children, filter=p.SMALL_SHADOW)


def blank(width, height):
    return Drawing(width, height, "")


def plate(side, radius, fill=p.PANEL, rim=2.5, rim_fill=p.GOLD, **attributes):
    """A square to be stretched as a nine-slice."""
    return centred(side, side, panel(side, side, radius, fill, rim, rim_fill, **attributes))


def wash(side, colour, opacity, radius=0):
    """A translucent square to be stretched."""
    return centred(side, side, box(side, side, colour, radius, opacity=opacity))


def field(width, height, radius=12, rim_fill=p.GOLD_DARK):
    """The sunken ground of an edit box, for white text."""
    return centred(width, height, panel(width, height, radius, WELL, 1.5, rim_fill))


def bar(height, gold_edge):
    """A strip across the screen, with a gold line along its "top" or "bottom"."""
    line = rect(0, 0 if gold_edge == "top" else height - 2, 48, 2, p.GOLD_MID)
    return Drawing(48, height, rect(0, 0, 48, height, p.PANEL) + line)


def tab(fill, rim_fill):
    """Rounded at the top and open at the bottom, where it meets its page."""
    return Drawing(60, 60, at(30, 40, panel(60, 80, 14, fill, 2, rim_fill)))


def button(width, height, fill=p.GO, label="", symbol=None, *, margin=4, radius=None, size=None, overlay=""):
    """A glossy button with room for its shadow. Without a label the screen writes the title."""
    face_width, face_height = width - 2 * margin, height - 8
    face = pill(face_width, face_height, fill, radius, p.ASH if fill == p.ASH else p.GOLD)
    colour = p.TEXT_ON_GOLD if fill in (p.GO, p.PAPER) else p.TEXT
    caption = _caption(label, symbol, size or face_height * 0.44, colour) if label else ""
    return centred(width, height, at(0, -1, raised(face), caption, overlay))


def _caption(label, symbol, size, colour):
    if not symbol:
        return text(label, size, colour)
    symbol_width = size * 1.45
    left = -(symbol_width + text_width(label, size)) / 2
    return (icon(symbol, size * 1.2, colour, left + size * 0.55)
            + text(label, size, colour, left + symbol_width, anchor="start"))


def round_button(symbol, side=64, fill=p.PANEL, symbol_fill=p.GOLD):
    return centred(side, side, raised(icon_disc(symbol, side / 2 - 4, fill, symbol_fill)))


def glyph(symbol, side=40, fill=p.GOLD):
    """An icon on nothing."""
    return centred(side, side, icon(symbol, side, fill))


def check_box(checked, side=44):
    tick = icon("check", side * 0.8, p.AMOUNT, stroke=p.AMOUNT, stroke_width=1.2) if checked else ""
    return centred(side, side, panel(side - 4, side - 4, 8, WELL, 2), tick)


def radio_button(checked, side=42):
    return centred(side, side, disc(side / 2 - 2, WELL, 2), circle(side * 0.27, p.GO) if checked else "")


def badge(side, fill=p.STOP):
    """A dot for a white number."""
    return centred(side, side, disc(side / 2, fill, 2))
