"""The icons of the sub-tabs that only the older guild dialog has."""

from assetbuild import add_picture
from kit.shapes import icon_disc
from kit.svg import centred

for name, icon in {"dang_ky_bang": "add_business", "quy_dinh": "gavel", "bangnapthe": "credit_card"}.items():
    add_picture(f"banghoi/{name}.png", centred(52, 52, icon_disc(icon, 24)))
