"""The lantern that holds a boost, 260 units square around the origin."""

from dataclasses import dataclass

from art.field import _specials as specials
from art.field._bubble import gloss
from assetkit.palette import GOLD, NIGHT, WHITE, darker, mix
from assetkit.svg import centred, circle, ellipse, glow, group, line, linear, path, radial, rect

SIZE = 260
GLOBE_Y = 14
GLOBE_RADIUS = 82
_EDGE = "#2a1420"


@dataclass(frozen=True)
class Boost:
    emblem: list
    light: str
    deep: str


BOOSTS = {
    "bomb": Boost(group(specials.cotton_bomb(), scale=1.12), "#8fe4ff", "#4a3fc4"),
    "fireball": Boost(group(specials.flame(0.1), at=(0, 24), scale=1.42), "#ffc14a", "#9c1630"),
    "rainbow": Boost(specials.multicolour(), "#f6c8ff", "#6a2bb8"),
    "deathrow": Boost(specials.lightning_ball(), "#a8ffc4", "#0b6a5c"),
}


def brass_work(lit):
    """Returns the parts behind and in front of the globe."""
    light, body, deep = GOLD if lit else (mix(colour, "#4a3560", 0.4) for colour in GOLD)
    metal = dict(
        fill=linear((0, deep), (0.28, light), (0.55, body), (1, darker(deep, 0.3)), end=(1, 0)),
        stroke=_EDGE,
        stroke_width=3.5,
    )
    handle = [circle(0, -107, 15, stroke=colour, stroke_width=width) for colour, width in ((_EDGE, 12), (body, 6))]
    hoop = [
        circle(0, GLOBE_Y, GLOBE_RADIUS + 3, stroke=c, stroke_width=w)
        for c, w in ((_EDGE, 15), (linear(light, body, deep, end=(0.5, 1)), 8.5))
    ]
    cap = [
        path("M-54,-64Q-24,-74 -15,-97H15Q24,-74 54,-64Z", **metal),
        rect(-60, -68, 120, 15, radius=7.5, **metal),
        rect(-19, -102, 38, 10, radius=5, **metal),
        [ellipse(x, -77, 3, 4.5, "#fff3a6" if lit else _EDGE) for x in (-14, 0, 14)],
    ]
    foot = [
        path("M-40,94H40Q44,108 62,113H-62Q-44,108 -40,94Z", **metal),
        rect(-48, 87, 96, 12, radius=6, **metal),
        rect(-68, 110, 136, 13, radius=6.5, **metal),
    ]
    return handle, [hoop, cap, foot]


def globe(boost, lit):
    if lit:
        air = radial((0, WHITE), (0.45, boost.light), (1, boost.deep))
    else:
        air = radial(darker(boost.deep, 0.45), darker(boost.deep, 0.85))
    dusk = None if lit else circle(0, 0, GLOBE_RADIUS, NIGHT, opacity=0.42)
    return group(
        circle(0, 0, GLOBE_RADIUS, air), boost.emblem, dusk, group(gloss(0.6), scale=GLOBE_RADIUS / 49), at=(0, GLOBE_Y)
    )


def lantern(boost, lit):
    behind, in_front = brass_work(lit)
    halo = glow(0, 0, SIZE / 2, boost.light) if lit else None
    return centred(SIZE, SIZE, halo, behind, globe(boost, lit), in_front)


def round_button(radius, colours, mark=None):
    return [
        circle(0, radius * 0.06, radius * 1.04, _EDGE),
        circle(0, 0, radius, linear(*GOLD), stroke=_EDGE, stroke_width=radius * 0.05),
        circle(0, 0, radius * 0.84, linear(*colours), stroke=darker(colours[2], 0.4), stroke_width=radius * 0.04),
        ellipse(0, -radius * 0.42, radius * 0.56, radius * 0.34, linear((0, WHITE, 0.6), (1, WHITE, 0))),
        mark and [line(mark, darker(colours[2], 0.3), radius * 0.42), line(mark, WHITE, radius * 0.26)],
    ]
