"""Pictures: SVG in, PNG out."""

import base64
import re
import struct
import zlib
from dataclasses import dataclass
from pathlib import PurePosixPath
from typing import Optional
from xml.etree import ElementTree

from .catalog import AssetError, Job, catalog, digest, run_tool

_REFERENCE = re.compile(r'url\(#([\w-]+)\)|href="#([\w-]+)"')
_IDENTIFIER = re.compile(r'\bid="([\w-]+)"')
_SVG_TAG = re.compile(r"<svg\b[^>]*>")


@dataclass(frozen=True)
class Drawing:
    """SVG elements on a canvas measured in design units, from the top left."""

    width: int
    height: int
    body: str

    def document(self):
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">{self.body}</svg>'


@dataclass
class Picture:
    name: str
    origin: str
    width: int
    height: int
    svg: str
    density: int = 2
    sheet: Optional[str] = None
    transparent: bool = False
    quick: bool = False

    @property
    def pixels(self):
        return self.width * self.density, self.height * self.density

    @property
    def file(self):
        path = PurePosixPath(self.name)
        return self.name if self.density == 1 else str(path.with_name(f"{path.stem}@{self.density}x{path.suffix}"))

    def job(self):
        return Job(self.name, self.origin, digest(self.completed_svg(), self.density, self.transparent, self.quick),
                   self._render)

    def completed_svg(self):
        return _SVG_TAG.sub(lambda tag: f"{tag[0]}<defs>{self._shared_definitions()}</defs>", self.svg, count=1)

    def _shared_definitions(self):
        """The renderer silently skips what it cannot resolve, so an unknown id is refused here."""
        known = set(_IDENTIFIER.findall(self.svg))
        texts = [self.svg]
        for text in texts:
            for identifier in sorted({paint or link for paint, link in _REFERENCE.findall(text)} - known):
                if identifier not in catalog.definitions:
                    raise AssetError(f'{self.origin}: "{self.name}": refers to "#{identifier}", which is not defined')
                known.add(identifier)
                texts.append(catalog.definitions[identifier])
        return "".join(texts[1:])

    def _render(self):
        if "feDropShadow" in self.svg:
            raise AssetError('the renderer drops whatever uses feDropShadow; use filter="url(#shadow)"')
        png = rasterize(self.completed_svg(), self.density)
        if _is_blank(png) and not self.transparent:
            raise AssetError("draws nothing")
        return quick_to_decode(png) if self.quick else png


def add_picture(name, drawing, *, density=2, sheet=None, transparent=False, quick=False):
    """Declares a picture: a file of its own, or a frame of the named sheet.

    Backgrounds and soft glows take density 1. A picture that is meant to be invisible says `transparent`. One that
    the first frame shows says `quick`: its file is then written to be decoded fast rather than to be small.
    """
    _add(Picture(name, catalog.caller(), drawing.width, drawing.height, drawing.document(), density, sheet,
                 transparent, quick))


def picture(*names, **options):
    """Decorates a function that returns a Drawing: `add_picture` under each of the names."""
    def declare(draw):
        drawing = draw()
        for name in names:
            add_picture(name, drawing, **options)
        return draw
    return declare


def add_svg_file(name, path):
    """The root element may carry data-density and data-sheet."""
    origin = catalog.place(path)
    svg = path.read_text(encoding="utf-8")
    try:
        root = ElementTree.fromstring(svg).attrib
        size = int(root["width"]), int(root["height"])
    except ElementTree.ParseError as error:
        raise AssetError(f'{origin}: "{name}": cannot be drawn: {error}') from None
    except (KeyError, ValueError):
        raise AssetError(f'{origin}: "{name}": needs a width and a height, in whole design units') from None
    _add(Picture(name, origin, *size, svg, int(root.get("data-density", 2)), root.get("data-sheet")))


def _add(item):
    if not all(isinstance(side, int) and side > 0 for side in (item.width, item.height)):
        raise AssetError(f'{item.origin}: "{item.name}": needs a width and a height, in whole design units')
    catalog.add(catalog.pictures, item)


def rasterize(svg, zoom=1):
    return run_tool(["rsvg-convert", "--unlimited", "--zoom", str(zoom)], svg.encode())


def embedded(png):
    """A PNG as the address of an SVG image element."""
    return "data:image/png;base64," + base64.b64encode(png).decode()


def _is_blank(png):
    """Every row filter turns zeros into zeros, so a transparent picture is recognised without decoding it."""
    width, _, _, colour_type = struct.unpack_from(">IIBB", png, 16)
    with_alpha = 6
    if colour_type != with_alpha:
        return False
    compressed, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        if kind == b"IDAT":
            compressed += png[offset + 8:offset + 8 + length]
        offset += length + 12
    rows = bytearray(zlib.decompress(compressed))
    del rows[::width * 4 + 1]
    return rows.count(0) == len(rows)


def _chunks(png):
    offset = 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        yield kind, png[offset + 8:offset + 8 + length]
        offset += length + 12


def _chunk(kind, content):
    return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))


def _unfiltered_rows(png):
    """The rows of an 8-bit, non-interlaced RGB or RGBA picture; None for any other kind."""
    header = next(content for kind, content in _chunks(png) if kind == b"IHDR")
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour_type not in (2, 6) or interlace:
        return None
    step = 3 if colour_type == 2 else 4
    stride = width * step
    data = zlib.decompress(b"".join(content for kind, content in _chunks(png) if kind == b"IDAT"))
    rows, above = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = data[start], bytearray(data[start + 1:start + 1 + stride])
        if kind == 1:
            for x in range(step, stride):
                row[x] = (row[x] + row[x - step]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, above))
        elif kind == 3:
            for x in range(stride):
                row[x] = (row[x] + ((row[x - step] if x >= step else 0) + above[x]) // 2) & 0xFF
        elif kind == 4:
            for x in range(stride):
                left, up = (row[x - step], above[x - step]) if x >= step else (0, 0)
                over = above[x]
                guess = left + over - up
                near_left, near_over, near_up = abs(guess - left), abs(guess - over), abs(guess - up)
                if near_left <= near_over and near_left <= near_up:
                    nearest = left
                else:
                    nearest = over if near_over <= near_up else up
                row[x] = (row[x] + nearest) & 0xFF
        rows.append(bytes(row))
        above = rows[-1]
    return header, rows


def quick_to_decode(png):
    """The same pixels with unfiltered rows, which the decoder copies as they come. Deflate compresses such rows as
    well as it did the filtered ones where a picture has large even areas; where it shrinks them little, they are
    mostly literals, which inflate slowly, and are stored as they are, which decodes five times as fast."""
    unfiltered = _unfiltered_rows(png)
    if not unfiltered:
        return png
    header, rows = unfiltered
    raw = b"".join(b"\0" + row for row in rows)
    packed = zlib.compress(raw, 9)
    worth_packing = 4
    content = packed if len(packed) * worth_packing < len(raw) else zlib.compress(raw, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", content) + _chunk(b"IEND", b"")
