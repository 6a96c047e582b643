"""The application's own picture, which a deployment serves on its pages and with social invitations."""

from assetbuild import add_picture
from kit import palette as p
from kit.scenery import logo
from kit.svg import at, box, centred

add_picture("images/app.png",
            centred(512, 512, box(504, 504, p.LACQUER_DARK, 88, stroke=p.GOLD, stroke_width=8),
                    at(0, 10, logo(), scale=1.12)),
            density=1)
