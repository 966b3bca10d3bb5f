"""The board's special bubbles, drawn large for the popup that introduces them."""

from assetkit.svg import centred, group

from art.field import _overlays as overlays
from art.field import _specials as specials
from art.field._bubble import bubble
from art.ui._materials import SOFT_SHADOW

ELEMENTS = {
    "stone": specials.dark(),
    "chains": [bubble("red"), overlays.chains()],
    "slime": [bubble("pink"), overlays.slime()],
    "diamond": specials.stone(),
    "water": [bubble("yellow"), overlays.water()],
    "ice": [bubble("darkblue"), overlays.ice()],
    "snow": [bubble("green"), overlays.snow()],
    "black_hole": specials.black_hole(),
    "cloud": specials.cloud(),
    "paint_bubble": [bubble("lightblue"), overlays.paint_pot(), overlays.paint()],
    "random_mine": [bubble("pink"), overlays.paint_spots()],
    "bomb_bubble": [bubble("red"), overlays.mine(), overlays.mine_heat(1)],
    "shield": [bubble("green"), overlays.armour(broken=False)],
    "wing": [bubble("darkblue"), overlays.wings(1.5, 10), overlays.moth()],
    "fire_bubble": [bubble("yellow"), overlays.fire()],
    "laser": [bubble("pink"), overlays.eye()],
}


def build(out):
    for name, drawing in ELEMENTS.items():
        out.picture(f"ui_element_{name}.png", centred(420, 330, group(drawing, filter=SOFT_SHADOW), zoom=2.5))
