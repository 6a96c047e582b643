"""Bitmap fonts and digit fonts."""

import json
import math
from pathlib import PurePosixPath

from .catalog import catalog, data
from .pictures import Drawing, Picture, add_picture
from .typefaces import text_width

DENSITY = 2
PAGE_WIDTH = 512
BASELINE = 0.96  # of the font size; leaves room for two stacked accents
LINE_HEIGHT = 1.24


def bitmap_font(name, characters, size, draw, *, weight=700, margin=2, spacing=0):
    """Declares a ".fnt" and its page, spaced like Roboto.

    `draw(character)` gives the SVG of one character, centred on x = 0 with its baseline on y = 0. It may reach
    `margin` beyond its cell (an outline, a shadow).
    """
    line_height = math.ceil(size * LINE_HEIGHT)
    cell_height = line_height + 2 * margin
    glyphs, body, x, y = {}, [], 0, 0
    for character in dict.fromkeys(characters):
        advance = text_width(character, size, weight)
        cell_width = math.ceil(advance) + 2 * margin
        if x + cell_width > PAGE_WIDTH:
            x, y = 0, y + cell_height + 1
        baseline = y + margin + round(size * BASELINE)
        body.append(f'<g transform="translate({x + margin + advance / 2:.2f} {baseline})">{draw(character)}</g>')
        metrics = (x, y, cell_width, cell_height, -margin, -margin, advance + spacing)
        glyphs[character] = [round(value * DENSITY) for value in metrics]
        x += cell_width + 1

    path = PurePosixPath(name)
    drawing = Drawing(PAGE_WIDTH if y else x, y + cell_height, "".join(body))
    page = FontPage(str(path.with_suffix(".glyphs.png")), catalog.caller(), drawing.width, drawing.height,
                    drawing.document(), DENSITY)
    catalog.add(catalog.pictures, page)
    index = {"density": DENSITY, "page": PurePosixPath(page.name).name, "lineHeight": line_height * DENSITY,
             "glyphs": glyphs}
    data(name, json.dumps(index, ensure_ascii=False, separators=(",", ":")))


class FontPage(Picture):
    """Its font states the density, so the file name does not."""

    @property
    def file(self):
        return self.name


def digit_font(name, characters, width, height, draw):
    """Declares one picture of equal cells. `draw(character)` gives the SVG of one, centred on (0, 0)."""
    cells = (f'<g transform="translate({(index + 0.5) * width} {height / 2})">{draw(character)}</g>'
             for index, character in enumerate(characters))
    add_picture(name, Drawing(width * len(characters), height, "".join(cells)))
