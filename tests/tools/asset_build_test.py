"""Runs tools/assets on small folders of sources."""

import json
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "assets"
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
SQUARE = '<rect width="4" height="4" fill="red"/>'


def svg(body, size='width="4" height="4"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>'


def recipe(*lines):
    return "\n".join(["from assetbuild import *", *lines])


def predict(kind, left, above, corner):
    paeth = min((left, above, corner), key=lambda value: abs(left + above - corner - value))
    return (0, left, above, (left + above) // 2, paeth)[kind]


def read_pixels(path):
    """Rows of (red, green, blue, alpha)."""
    png = path.read_bytes()
    width, height, _, colour_type = struct.unpack_from(">IIBB", png, 16)
    channels = 4 if colour_type == 6 else 3
    compressed, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        compressed += png[offset + 8:offset + 8 + length] if kind == b"IDAT" else b""
        offset += length + 12
    filtered = iter(zlib.decompress(compressed))
    rows, above = [], [0] * (width + 1) * channels
    for _ in range(height):
        kind, row = next(filtered), [0] * channels
        for x in range(width * channels):
            row.append((next(filtered) + predict(kind, row[x], above[x + channels], above[x])) % 256)
        rows.append([(*row[x:x + channels], 255)[:4] for x in range(channels, len(row), channels)])
        above = row
    return rows


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.sources, self.cache, self.output = (Path(folder.name, name) for name in ("assets", "cache", "built"))

    def write(self, files):
        for name, content in files.items():
            (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
            (self.sources / name).write_text(content, encoding="utf-8")

    def run_tool(self, *arguments):
        command = [sys.executable, TOOL, "--sources", self.sources, "--cache", self.cache, "-j2", *arguments]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def build(self):
        """Gives the number of steps that ran."""
        result = self.run_tool("build", self.output)
        self.assertEqual(result.returncode, 0, result.stderr)
        return int(re.search(r"(\d+) steps", result.stdout)[1])

    def built_files(self):
        return {path.relative_to(self.output).as_posix() for path in self.output.rglob("[!.]*") if path.is_file()}

    def test_a_faulty_source_fails_the_build_and_is_named(self):
        declare_square = f"add_picture('a.png', Drawing(4, 4, '{SQUARE}'))"
        cases = [
            ("pictures/a.svg", "<svg><rect", "cannot be drawn"),
            ("pictures/a.svg", svg(SQUARE, 'viewBox="0 0 4 4"'), "needs a width and a height"),
            ("pictures/a.svg", svg(""), "draws nothing"),
            ("pictures/a.svg", svg('<rect x="9" width="4" height="4"/>'), "draws nothing"),
            ("pictures/a.svg", svg(SQUARE + '<circle r="2" fill="url(#glod)"/>'), '"#glod", which is not defined'),
            ("pictures/a.svg", svg(SQUARE + '<filter id="f"><feDropShadow/></filter>'), "feDropShadow"),
            ("recipes/a.py", recipe("add_picture('a.png', Drawing(4, 4, '<g>'))"), "rsvg-convert failed"),
            ("recipes/a.py", recipe(declare_square, declare_square), "already made by assets/recipes/a.py:2"),
            ("recipes/a.py", recipe(declare_square, "data('a@2x.png', '')"), "already made by"),
            ("recipes/a.py", recipe(f"add_picture('a.png', Drawing(1030, 4, '{SQUARE}'), sheet='s')"), "too large"),
            ("layouts/a.json", '{"name": }', "is not JSON"),
        ]
        for name, content, message in cases:
            with self.subTest(content):
                self.write({name: content})
                results = [self.run_tool("build", self.output) for _ in range(2)]  # a failure is not cached
                (self.sources / name).unlink()
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"assets/{name}", result.stderr)
                    self.assertIn(message, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)

    def test_sources_land_under_the_names_that_the_program_uses(self):
        self.write({
            "pictures/dir/sharp.svg": svg(SQUARE),
            "pictures/soft.svg": svg(SQUARE, 'width="4" height="4" data-density="1"'),
            "recipes/deep/more.py": recipe("add_picture('none.png', Drawing(4, 4, ''), transparent=True)"),
            "config/game.txt": "x", "settings.json": "{}", "layouts/wallet/Row.json": "{}",
        })
        self.build()
        self.assertEqual(self.built_files(), {"dir/sharp@2x.png", "soft.png", "none@2x.png", "game.txt",
                                              "settings.json", "layouts/wallet/Row.json"})
        self.assertEqual(read_pixels(self.output / "dir/sharp@2x.png"), [[RED] * 8] * 8)
        self.assertEqual(read_pixels(self.output / "soft.png"), [[RED] * 4] * 4)
        self.assertIn("assets/recipes/deep/more.py:2", self.run_tool("where", "none.png").stdout)

    def test_only_what_changed_is_made_again(self):
        def palette(colour):
            gradient = f'<linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>'
            return recipe(f"catalog.definitions['paint'] = '{gradient}'")

        def slow_file(length):
            return recipe(f"generated('slow.bin', lambda: bytes({length}))")

        self.write({"kit/__init__.py": palette("red"), "recipes/slow.py": slow_file(1), "pictures/b.svg": svg(SQUARE),
                    "pictures/a.svg": svg('<rect width="4" height="4" fill="url(#paint)"/>')})
        self.assertEqual(self.build(), 3)
        self.assertEqual(self.build(), 0)

        self.write({"kit/__init__.py": palette("blue"), "recipes/slow.py": slow_file(2)})
        self.assertEqual(self.build(), 2)
        self.assertEqual(read_pixels(self.output / "a@2x.png")[0][0], BLUE)
        self.assertEqual((self.output / "slow.bin").read_bytes(), bytes(2))

        (self.sources / "pictures/b.svg").unlink()
        (self.output / "slow.bin").unlink()
        self.assertEqual(self.build(), 0)
        self.assertEqual(self.built_files(), {"a@2x.png", "slow.bin"})

    def test_a_quick_picture_keeps_its_pixels_unfiltered_and_stores_what_deflate_hardly_shrinks(self):
        noise = '<filter id="n"><feTurbulence baseFrequency="0.9" numOctaves="4"/></filter>' \
                '<rect width="32" height="32" filter="url(#n)"/>'
        drawings = {"even": '<rect width="32" height="32" fill="red"/>', "noisy": noise}
        self.write({"recipes/a.py": recipe(*(f"add_picture('{name}{kind}.png', Drawing(32, 32, '{body}')"
                                             f"{', quick=True' if kind == '_quick' else ''})"
                                             for name, body in drawings.items() for kind in ("", "_quick")))})
        self.build()
        for name in drawings:
            with self.subTest(name):
                quick = self.output / f"{name}_quick@2x.png"
                self.assertEqual(read_pixels(quick), read_pixels(self.output / f"{name}@2x.png"))
                png = quick.read_bytes()
                width, height, _, colour_type = struct.unpack_from(">IIBB", png, 16)
                idat = png[png.index(b"IDAT") + 4:png.index(b"IEND") - 8]
                rows = zlib.decompress(idat)
                stride = 1 + width * (4 if colour_type == 6 else 3)
                self.assertEqual({rows[y * stride] for y in range(height)}, {0})
                self.assertEqual(len(idat) > len(rows), name == "noisy")

    def test_a_frame_keeps_its_pixels_and_is_padded_with_its_edges(self):
        in_sheet = 'width="3" height="2" data-sheet="dir/s.plist"'
        one_pixel_edge = '<rect width="0.5" height="2" fill="red"/><rect x="0.5" width="2.5" height="1.5" fill="blue"/>'
        self.write({"pictures/a.svg": svg(one_pixel_edge, in_sheet), "pictures/b.svg": svg(SQUARE, in_sheet)})
        self.build()
        sheet = json.loads((self.output / "dir/s.plist").read_text())
        expected = {"a.png": [[RED] * 3 + [BLUE] * 7] * 5 + [[RED] * 3 + [CLEAR] * 7] * 3, "b.png": [[RED] * 10] * 8}
        for name, pixels in expected.items():
            page, x, y, width, height = sheet["frames"][name]
            rows = read_pixels(self.output / "dir" / sheet["pages"][page])
            self.assertEqual([row[x - 2:x + width + 2] for row in rows[y - 2:y + height + 2]], pixels, name)

    def test_frames_that_overflow_a_page_go_to_another_without_overlapping(self):
        self.write({"recipes/a.py": recipe(
            f"for n in range(40): add_picture(f'{{n}}.png', Drawing(190, 170 + n % 2, '{SQUARE}'), sheet='s.plist')")})
        self.build()
        sheet = json.loads((self.output / "s.plist").read_text())
        sizes = [struct.unpack_from(">II", (self.output / page).read_bytes(), 16) for page in sheet["pages"]]
        self.assertGreater(len(sizes), 1)
        self.assertLessEqual(max(width * height for width, height in sizes), 1024 * 512)
        frames = list(sheet["frames"].values())
        self.assertEqual(len(frames), 40)
        for index, (page, x, y, width, height) in enumerate(frames):
            self.assertTrue(x + width + 2 <= sizes[page][0] and y + height + 2 <= sizes[page][1])
            for other_page, left, top, across, down in frames[:index]:
                apart = max(left - x - width, x - left - across, top - y - height, y - top - down) >= 4
                self.assertTrue(apart or page != other_page)

    def test_a_bitmap_font_is_spaced_like_its_typeface(self):
        self.write({"recipes/a.py": recipe("bitmap_font('fonts/f.fnt', 'iWeệ', 50, lambda _: '<circle r=\"2\"/>')")})
        self.build()
        font = json.loads((self.output / "fonts/f.fnt").read_text(encoding="utf-8"))
        self.assertTrue((self.output / "fonts" / font["page"]).is_file())
        advances = {character: glyph[6] for character, glyph in font["glyphs"].items()}
        self.assertGreater(advances["W"], 3 * advances["i"])
        self.assertEqual(advances["ệ"], advances["e"])


if __name__ == "__main__":
    unittest.main()
