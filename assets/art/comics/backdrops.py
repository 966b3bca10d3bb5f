"""The comic's moor, at dusk and after nightfall."""

from art.comics._page import PANEL, PANEL_SHARP, moor, named
from art.ui._landscape import DUSK, NIGHT


def build(out):
    pictures = {
        "comics_bg_0": moor(DUSK, *(round(side * PANEL_SHARP) for side in PANEL)),
        # It has no texture record, and so is shown at its own size.
        "comics_bg_0_shadow": moor(NIGHT, *PANEL),
    }
    out.atlas("comics20150.plist", named(pictures), texture="comics20150.jpg")
