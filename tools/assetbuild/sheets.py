"""Packs pictures into the pages of a sheet."""

import json
import math
from dataclasses import dataclass, field
from pathlib import PurePosixPath

from .catalog import AssetError, Job, digest
from .pictures import Drawing, embedded, rasterize

PAGE_SIDE = 2048
PAGE_AREA = 1024 * 512  # the client makes room for a page within one frame, and frees memory page by page
PADDING = 2
OWN_PAGE_AREA = 400 * 400  # a page is decoded whole, so a frame of this many pixels does not share one


@dataclass
class Page:
    """Filled shelf by shelf; `frames` holds (picture, x, y)."""

    frames: list = field(default_factory=list)
    shelves: list = field(default_factory=list)  # [top, width used], the tallest first
    height: int = 0

    @property
    def width(self):
        return max(used for _, used in self.shelves)

    def place(self, picture, page_width):
        """Pictures must come in order of falling height."""
        width, height = (side + 2 * PADDING for side in picture.pixels)
        shelf = next((shelf for shelf in self.shelves if shelf[1] + width <= page_width), None)
        if shelf is None:
            if self.shelves and self.height + height > min(PAGE_SIDE, PAGE_AREA // page_width):
                return False
            shelf = [self.height, 0]
            self.shelves.append(shelf)
            self.height += height
        self.frames.append((picture, shelf[1] + PADDING, shelf[0] + PADDING))
        shelf[1] += width
        return True


def _pack(pictures, page_width):
    pages = []
    for picture in sorted(pictures, key=lambda picture: (-picture.height, picture.name)):
        if not any(page.place(picture, page_width) for page in pages):
            pages.append(Page())
            pages[-1].place(picture, page_width)
    return pages


def _pages(pictures):
    large = [picture for picture in pictures if math.prod(picture.pixels) >= OWN_PAGE_AREA]
    small = [picture for picture in pictures if picture not in large]
    return [page for batch in [small, *([picture] for picture in large)] if batch for page in _tightest(batch)]


def _tightest(pictures):
    widest = max(picture.pixels[0] for picture in pictures) + 2 * PADDING
    tallest = max(picture.pixels[1] for picture in pictures) + 2 * PADDING
    longest_shelf = max(widest, min(PAGE_SIDE, PAGE_AREA // tallest))
    packings = (_pack(pictures, width) for width in range(longest_shelf, widest - 1, -128))
    return min(packings, key=lambda pages: (len(pages), sum(page.width * page.height for page in pages)))


def _bands(start, length):
    """(target start, target length, source start, source length) of a frame's side and the padding around it.

    The padding magnifies the outer half of the edge pixel, where no neighbour is blended in.
    """
    return [(start - PADDING, PADDING, 0, 0.5), (start, length, 0, length),
            (start + length, PADDING, length - 0.5, 0.5)]


def _render(page, keys, cache):
    body = []
    for index, ((picture, x, y), key) in enumerate(zip(page.frames, keys)):
        width, height = picture.pixels
        body.append(f'<defs><image id="f{index}" width="{width}" height="{height}" '
                    f'href="{embedded(cache.read(key))}"/></defs>')
        body += [f'<svg x="{left}" y="{top}" width="{across}" height="{down}" viewBox="{u} {v} {du} {dv}" '
                 f'preserveAspectRatio="none"><use href="#f{index}"/></svg>'
                 for left, across, u, du in _bands(x, width) for top, down, v, dv in _bands(y, height)]
    return rasterize(Drawing(page.width, page.height, "".join(body)).document())


def _check(name, pictures):
    for picture in pictures:
        if max(picture.pixels) + 2 * PADDING > PAGE_SIDE:
            raise AssetError(f'{picture.origin}: "{picture.name}": is too large for a page of "{name}"')
        if picture.density != pictures[0].density:
            raise AssetError(f'{picture.origin}: "{picture.name}": differs in density from the rest of "{name}"')


def sheet_jobs(name, pictures, keys, cache):
    """The jobs for a sheet's pages and its index. They read the pictures from the cache, by `keys[name]`."""
    _check(name, pictures)
    path, origin = PurePosixPath(name), pictures[0].origin
    index = {"density": pictures[0].density, "pages": [], "frames": {}}
    jobs = []
    for number, page in enumerate(_pages(pictures)):
        page_path = path.with_name(f"{path.stem}.{number}.png")
        page_keys = [keys[picture.name] for picture, _, _ in page.frames]
        index["pages"].append(page_path.name)
        index["frames"].update({picture.name: [number, x, y, *picture.pixels] for picture, x, y in page.frames})
        key = digest(page_keys, [(x, y) for _, x, y in page.frames], PADDING)
        jobs.append(Job(str(page_path), origin, key, lambda page=page, used=page_keys: _render(page, used, cache)))
    text = json.dumps(index, separators=(",", ":")).encode()
    return jobs + [Job(name, origin, digest(text), lambda: text)]
