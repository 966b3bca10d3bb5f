"""Boost icons, the cannon with each of its charges, and beams and halos."""

from art.field import _specials as specials
from art.field._bubble import bubble, sparkle
from assetkit.palette import GOLD, LANTERN, OUTLINE, WHITE
from assetkit.svg import centred, circle, glow, line, linear, path, polar, radial, rect, svg


def cross_hairs():
    marks = "M0,-40V-14M0,14V40M-40,0H-14M14,0H40"
    return [
        specials.clear(),
        circle(0, 0, 27, stroke="#ff4a4a", stroke_width=5),
        line(marks, WHITE, 4),
        circle(0, 0, 4, "#ff4a4a"),
    ]


CHARGES = {
    "cannon": [],
    "cannon_reg": bubble("red"),
    "cannon_bomb": specials.cotton_bomb(),
    "cannon_fireball": specials.fireball(),
    "cannon_multicolor": specials.multicolour(),
    "cannon_sniper": cross_hairs(),
}


def cannon(charge):
    """Five bubbles high, turning about its middle."""
    brass = dict(fill=linear(GOLD[2], GOLD[0], GOLD[1], GOLD[2], end=(1, 0)), stroke=OUTLINE, stroke_width=5)
    barrel = [
        path("M-62,0L-50,-200H50L62,0Z", **brass),
        rect(-64, -236, 128, 40, radius=16, **brass),
        rect(-64, -124, 128, 22, radius=10, **brass),
    ]
    return centred(100, 250, barrel, circle(0, 0, 82, **brass), circle(0, 0, 58, OUTLINE), charge, zoom=0.5)


def icon(drawing, colour):
    return centred(256, 256, glow(0, 0, 64, colour), drawing, sparkle(-44, -42, 11), sparkle(48, 36, 8), zoom=2)


def beam(width, height, colour):
    core = linear(
        (0, colour, 0), (0.32, colour, 0.8), (0.45, WHITE), (0.55, WHITE), (0.68, colour, 0.8), (1, colour, 0)
    )
    return svg(width, height, rect(0, 0, width, height, core, height / 2))


def aura():
    ring = radial((0.55, LANTERN, 0), (0.8, WHITE, 0.9), (1, LANTERN, 0))
    return centred(
        160,
        160,
        specials.starburst(80, LANTERN, 14),
        circle(0, 0, 76, ring),
        [sparkle(*polar(61, 72 * i), 15) for i in range(5)],
    )


def build(out):
    for name, charge in CHARGES.items():
        out.picture(f"{name}.png", cannon(charge))
    out.picture("boost_bomb.png", icon(specials.cotton_bomb(), specials.CANDY_BLUE[1]))
    out.picture("boost_multicolor.png", icon(specials.multicolour(), WHITE))
    out.picture("gamescreen_boosts_sniper.png", icon(cross_hairs(), specials.CANDY[1]))
    out.picture("bubbleSoap.png", centred(150, 150, specials.clear(), zoom=1.5))
    out.picture("eye_laser.png", beam(96, 40, "#ff4a3a"))
    out.picture("laser.png", beam(1080, 44, "#ff3d8e"))
    out.picture("aura.png", aura())
    out.picture(
        "hint_a.png",
        centred(
            128,
            128,
            circle(0, 0, 64, radial((0.68, WHITE, 0), (0.86, WHITE, 0.9), (1, WHITE, 0))),
            sparkle(38, -38, 20),
        ),
    )
