"""Fills the catalog from the folder of sources."""

import importlib
import json
import sys

from .catalog import AssetError, catalog, data
from .pictures import add_svg_file


def load(root):
    catalog.root = root
    sys.path.insert(0, str(root))
    if (root / "kit").is_dir():
        importlib.import_module("kit")  # it registers the shared definitions
    for path in _files(root / "recipes", "*.py"):
        importlib.import_module(".".join(path.relative_to(root).with_suffix("").parts))
    for path in _files(root / "pictures", "*.svg"):
        add_svg_file(path.relative_to(root / "pictures").with_suffix(".png").as_posix(), path)
    for path in _files(root / "config"):
        _copy(path, root / "config")
    for path in _files(root / "layouts") + list(root.glob("settings.json")):
        _copy(path, root)


def _files(folder, pattern="*"):
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


def _copy(path, base):
    content = path.read_bytes()
    if path.suffix == ".json":
        try:
            json.loads(content)
        except ValueError as error:
            raise AssetError(f"{catalog.place(path)}: is not JSON: {error}") from None
    data(path.relative_to(base).as_posix(), content, catalog.place(path))
