"""The installed fonts: where they are, and how wide their characters are."""

import functools
import struct
from pathlib import Path

from .catalog import AssetError

FONT_FOLDER = Path("/usr/share/fonts")
ROBOTO_WEIGHTS = {400: "Regular", 500: "Medium", 700: "Bold", 900: "Black"}


@functools.lru_cache(maxsize=None)
def font_file(name, package):
    """The renderer would quietly substitute another font for a missing one, so its absence is an error."""
    path = next(FONT_FOLDER.rglob(name), None)
    if path is None:
        raise AssetError(f"the font {name} is missing: install {package}")
    return path


def roboto(weight):
    return font_file(f"Roboto-{ROBOTO_WEIGHTS[weight]}.ttf", "fonts-roboto-unhinted")


def text_width(text, size, weight=700):
    """In Roboto, without kerning (which only makes a text a little narrower)."""
    advances = _advances(roboto(weight))
    return size * sum(advances.get(character, 1.0) for character in text)


@functools.lru_cache(maxsize=None)
def _advances(path):
    """Each character's advance in em, from the TrueType tables."""
    font = path.read_bytes()

    def words(offset, count=1):
        return struct.unpack_from(f">{count}H", font, offset)

    entries = (struct.unpack_from(">4s4xI", font, 12 + 16 * index) for index in range(words(4)[0]))
    tables = dict(entries)
    units_per_em, = words(tables[b"head"] + 18)
    metric_count, = words(tables[b"hhea"] + 34)
    widths = words(tables[b"hmtx"], 2 * metric_count)[::2]

    maps = (tables[b"cmap"] + struct.unpack_from(">4xI", font, tables[b"cmap"] + 4 + 8 * index)[0]
            for index in range(words(tables[b"cmap"] + 2)[0]))
    segmented = next(offset for offset in maps if words(offset)[0] == 4)
    count = words(segmented + 6)[0] // 2
    ends = words(segmented + 14, count)
    starts, deltas, ranges = (words(segmented + 16 + 2 * count * column, count) for column in (1, 2, 3))

    advances = {}
    for segment in range(count - 1):  # the last segment only ends the table
        for code in range(starts[segment], ends[segment] + 1):
            glyph = code
            if ranges[segment]:
                glyph, = words(segmented + 16 + 6 * count + 2 * segment + ranges[segment]
                               + 2 * (code - starts[segment]))
            glyph = (glyph + deltas[segment]) & 0xFFFF
            advances[chr(code)] = widths[min(glyph, metric_count - 1)] / units_per_em
    return advances
