"""The language table: one source file for each area of the game, merged into the one file that the program reads."""

import json

from .catalog import AssetError, catalog, data


def language_table(name, folder):
    origins, texts = {}, {}
    for path in sorted(folder.glob("*.json")):
        origin = catalog.place(path)
        for key, text in _entries(path, origin):
            if key in texts:
                raise AssetError(f'{origin}: the key "{key}" is already given in {origins[key]}')
            if not isinstance(text, str) or not text.strip():  # an empty text would hide its dialog
                raise AssetError(f'{origin}: the key "{key}" has no text')
            origins[key], texts[key] = origin, text
    data(name, json.dumps(texts, ensure_ascii=False, indent=0, sort_keys=True))


def _entries(path, origin):
    """As pairs, for a dictionary would swallow a key that one file gives twice."""
    try:
        entries = json.loads(path.read_bytes(), object_pairs_hook=tuple)
    except ValueError as error:
        raise AssetError(f"{origin}: is not JSON: {error}") from None
    if not isinstance(entries, tuple):
        raise AssetError(f"{origin}: must be one object of keys and texts")
    return entries
