"""Everything that the sources declare, by the name that the program asks for."""

import hashlib
import inspect
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

PACKAGE = Path(__file__).resolve().parent
PROJECT = PACKAGE.parent.parent


class AssetError(Exception):
    """A fault in the sources, worded for whoever edits them."""


def digest(*inputs):
    hasher = hashlib.sha256()
    for item in inputs:
        hasher.update(hashlib.sha256(item if isinstance(item, bytes) else repr(item).encode()).digest())
    return hasher.hexdigest()[:32]


@dataclass
class Job:
    """Makes the bytes of one file. `key` is a digest of all that they depend on."""

    name: str
    origin: str
    key: str
    make: Callable[[], bytes]


@dataclass
class Catalog:
    root: Path = PROJECT / "assets"
    pictures: dict = field(default_factory=dict)
    files: dict = field(default_factory=dict)
    # The content of those files that are animation data.
    animations: dict = field(default_factory=dict)
    # Gives a picture the shared gradients, filters and shapes that it refers to, by id.
    definitions: dict = field(default_factory=dict)

    def add(self, table, item):
        earlier = self.pictures.get(item.name) or self.files.get(item.name)
        if earlier:
            raise AssetError(f'{item.origin}: "{item.name}" is already made by {earlier.origin}')
        table[item.name] = item

    def place(self, path, line=None):
        path = Path(path)
        shown = path.relative_to(self.root.parent) if path.is_relative_to(self.root.parent) else path
        return f"{shown}:{line}" if line else str(shown)

    def caller(self):
        """Where the running recipe declares something: the top-level line of the file being loaded."""
        frames = []
        frame = sys._getframe(1)
        while frame:
            if Path(frame.f_code.co_filename).is_relative_to(self.root / "recipes"):
                frames.append(frame)
                if frame.f_code.co_name == "<module>":
                    break
            frame = frame.f_back
        if not frames:
            return "the asset build"
        return self.place(frames[-1].f_code.co_filename, frames[-1].f_lineno)


catalog = Catalog()


def data(name, content, origin=None):
    """Declares a file whose text or bytes are already at hand."""
    content = content.encode() if isinstance(content, str) else content
    catalog.add(catalog.files, Job(name, origin or catalog.caller(), digest(content), lambda: content))


def generated(name, make, *arguments, uses=()):
    """Declares a file that is slow to make: `make(*arguments)` gives its bytes, in a process of its own.

    It runs again only when the repr of the arguments changes, or the source file of `make` or of one of the
    modules or functions in `uses`.
    """
    code = [Path(inspect.getfile(used)).read_bytes() for used in (make, *uses)]
    key = digest(name, make.__qualname__, arguments, *code)
    catalog.add(catalog.files, Job(name, catalog.caller(), key, lambda: make(*arguments)))


def run_tool(command, stdin=b""):
    """Gives what a program writes to its standard output."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
