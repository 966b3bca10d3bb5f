"""The screen that advertises another game."""

from assetkit.palette import RED
from assetkit.svg import centred

from art.ui._icons import icon_button
from art.ui._landscape import NIGHT, landscape
from art.ui._materials import lettering, ribbon


def build(out):
    out.picture("bg1.png", landscape(NIGHT, zoom=0.5))
    # Its height is set by the room above the advertisement, so the margin keeps it narrower than the screen.
    out.picture("pc_banner_trynewgame.png", centred(860, 400, ribbon(840), lettering("Try a new game!", 0, -10, 70)))
    for name in ("cross_maingame_x_zmr.png", "screenBeforeLevel_x.png"):
        out.picture(name, centred(136, 136, icon_button("cross", RED), zoom=1.16))
