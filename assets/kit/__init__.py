"""The palette and the shapes that all pictures share: red lacquer, gold and jade, and the bronze-drum star."""

from . import palette, shapes, svg

__all__ = ["palette", "shapes", "svg"]
