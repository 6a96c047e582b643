"""The text fonts, taken from the installed Roboto, and the installed Symbola for emoji and symbols."""

import string
import unicodedata

from assetbuild import bitmap_font, data
from assetbuild.typefaces import font_file, roboto
from kit import palette as p
from kit.svg import CAP_HEIGHT, text

TONES = ["", "\u0300", "\u0301", "\u0303", "\u0309", "\u0323"]
VOWELS = "".join(unicodedata.normalize("NFC", vowel + tone) for vowel in "aăâeêioôơuưy" for tone in TONES)
CHARACTERS = " " + string.digits + string.ascii_letters + string.punctuation + "đĐ" + VOWELS + VOWELS.upper()


def plain_font(name, size):
    """White, so that a label's colour comes out as it is given."""
    def draw(character):
        return text(character, size, p.WHITE, y=-size * CAP_HEIGHT / 2, weight=500)

    bitmap_font(name, CHARACTERS, size, draw, weight=500, margin=3)


data("fonts/roboto_normal.ttf", roboto(400).read_bytes())
data("fonts/roboto_bold.ttf", roboto(700).read_bytes())
data("fonts/symbols.ttf", font_file("Symbola_hint.ttf", "fonts-symbola").read_bytes())
plain_font("fonts/roboto_normal.fnt", 28)
plain_font("fonts/roboto_normal_small.fnt", 22)
