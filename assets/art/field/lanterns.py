"""The lantern buttons: unlit, lit (revealed from the bottom as it charges) and the halo that pulses over a lit one."""

from art.field._bubble import sparkle
from art.field._lantern import BOOSTS, SIZE, lantern, round_button
from assetkit.palette import GREEN, WHITE
from assetkit.svg import centred, circle, polar, radial


def halo(boost):
    ring = radial(
        (0.55, boost.light, 0),
        (0.74, boost.light, 0.5),
        (0.79, WHITE, 0.8),
        (0.85, boost.light, 0.4),
        (1, boost.light, 0),
    )
    return centred(
        SIZE, SIZE, circle(0, 0, SIZE / 2, ring), [sparkle(*polar(103, angle), 15) for angle in range(30, 390, 60)]
    )


def build(out):
    for name, boost in BOOSTS.items():
        out.picture(f"{name}_empty.png", lantern(boost, lit=False))
        out.picture(f"{name}_full.png", lantern(boost, lit=True))
        out.picture(f"{name}_shine.png", halo(boost))
    out.picture("plus_lantern.png", centred(64, 64, round_button(28, GREEN, "M-11,0H11M0,-11V11")))
    out.picture(
        "extra_bubble_btn.png", centred(168, 168, round_button(74, GREEN), sparkle(54, -54, 24), sparkle(-62, 44, 14))
    )
