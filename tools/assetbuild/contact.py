"""Contact sheets: many pictures with their names and sizes, for looking them over."""

from xml.sax.saxutils import escape

from .pictures import Drawing, embedded, rasterize
from .typefaces import text_width

WIDTH, HEIGHT = 1800, 1300
GAP = 12
CAPTION_SIZE = 12
CAPTION_HEIGHT = 30
LARGEST_SIDE = 570
BACKDROP = "#40485a"  # unlike any colour of the palette, so that edges and transparency show


def _cell(picture, png, zoom):
    scale = min(zoom, LARGEST_SIDE * zoom / max(picture.width, picture.height))
    width, height = picture.width * scale, picture.height * scale
    captions = [picture.name, f"{picture.width} x {picture.height}"]
    body = f'<image width="{width}" height="{height}" href="{embedded(png)}"/>' + "".join(
        f'<text y="{height + 14 * (line + 1)}" font-family="Roboto" font-size="{CAPTION_SIZE}" fill="#fff">'
        f"{escape(caption)}</text>" for line, caption in enumerate(captions))
    widest = max(width, *(text_width(caption, CAPTION_SIZE, 400) for caption in captions))
    return Drawing(round(widest), round(height) + CAPTION_HEIGHT, body)


def _pages(cells):
    body, x, y, bottom = "", GAP, GAP, 0
    for cell in cells:
        if x + cell.width > WIDTH:
            x, y = GAP, bottom
        if y + cell.height > HEIGHT and x == GAP and body:
            yield body, bottom
            body, y, bottom = "", GAP, 0
        body += f'<g transform="translate({x} {y})">{cell.body}</g>'
        x += cell.width + GAP
        bottom = max(bottom, y + cell.height + GAP)
    yield body, bottom


def write_contact_sheets(pictures, folder, cache, zoom=1):
    """Gives the paths of the pages."""
    pictures = sorted(pictures, key=lambda picture: -picture.height)
    jobs = [picture.job() for picture in pictures]
    cache.fill(jobs)
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("contact-*.png"):
        old.unlink()
    cells = [_cell(picture, cache.read(job.key), zoom) for picture, job in zip(pictures, jobs)]
    paths = []
    for number, (body, height) in enumerate(_pages(cells), 1):
        page = Drawing(WIDTH, height, f'<rect width="100%" height="100%" fill="{BACKDROP}"/>{body}')
        paths.append(folder / f"contact-{number}.png")
        paths[-1].write_bytes(rasterize(page.document()))
    return paths
