"""The asset build. Recipes (assets/recipes/) declare what they make with the functions exported here."""

from .catalog import AssetError, catalog, data, generated, run_tool
from .fonts import bitmap_font, digit_font
from .pictures import Drawing, add_picture, picture

__all__ = ["AssetError", "Drawing", "add_picture", "bitmap_font", "catalog", "data", "digit_font", "generated",
           "picture", "run_tool"]
