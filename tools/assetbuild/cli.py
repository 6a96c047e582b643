"""The command line of tools/assets."""

import argparse
import os
import sys
import time
from fnmatch import fnmatch
from pathlib import Path

from . import sources
from .build import build
from .cache import Cache
from .catalog import PROJECT, AssetError, catalog
from .contact import write_contact_sheets
from .filmstrips import filmstrips


def _matching(items, patterns):
    """A pattern is a glob or a piece of either a name or a source's path."""
    found = [item for item in items
             if not patterns or any(fnmatch(text, f"*{pattern}*")
                                    for pattern in patterns for text in (item.name, item.origin))]
    if not found:
        raise AssetError(f"nothing matches {' '.join(patterns)}")
    return found


def _build(options, cache):
    count = build(options.output, cache)
    print(f"{count} asset files; {cache.made} steps run in {time.monotonic() - options.started:.1f} s")


def _where(options, _cache):
    for item in _matching([*catalog.pictures.values(), *catalog.files.values()], options.patterns):
        details = ""
        if item.name in catalog.pictures:
            details = f"{item.width} x {item.height}" + (f" in {item.sheet}" if item.sheet else "")
        print(f"{item.name:40} {item.origin:48} {details}".rstrip())


def _contact(options, cache):
    pictures = _matching(catalog.pictures.values(), options.patterns)
    print(*write_contact_sheets(pictures, options.output, cache, options.zoom), sep="\n")


def _frames(options, cache):
    animations = _matching([catalog.files[name] for name in catalog.animations], options.patterns)
    strips = [strip for item in animations for strip in filmstrips(item.name, cache)]
    print(*write_contact_sheets(strips, options.output, cache, options.zoom), sep="\n")


def _parser():
    parser = argparse.ArgumentParser(prog="tools/assets", description="Builds, finds and shows the game's assets.")
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets")
    parser.add_argument("--cache", type=Path, default=PROJECT / "build" / "asset-cache")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    commands = parser.add_subparsers(required=True, metavar="command")

    command = commands.add_parser("build", help="bring a folder of built assets up to date")
    command.add_argument("output", type=Path)
    command.set_defaults(run=_build)

    command = commands.add_parser("where", help="list assets with their sources and sizes")
    command.add_argument("patterns", nargs="*", help="part of a name or of a source's path")
    command.set_defaults(run=_where)

    for name, subject, run, zoom in (("contact", "pictures", _contact, 1), ("frames", "animations", _frames, 1.5)):
        command = commands.add_parser(name, help=f"draw contact sheets of {subject}")
        command.add_argument("patterns", nargs="*", help="part of a name or of a source's path")
        command.add_argument("-o", "--output", type=Path, default=PROJECT / "build" / "contact")
        command.add_argument("--zoom", type=float, default=zoom)
        command.set_defaults(run=run)
    return parser


def main():
    options = _parser().parse_args()
    options.started = time.monotonic()
    try:
        sources.load(options.sources.resolve())
        options.run(options, Cache(options.cache, options.jobs))
    except AssetError as error:
        print(error, file=sys.stderr)
        return 1
    return 0
