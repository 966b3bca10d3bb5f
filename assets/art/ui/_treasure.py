"""Coins, stars and the other things a player wins."""

import math

from assetkit.palette import GOLD, OUTLINE, RED, WHITE, WOOD, darker
from assetkit.svg import circle, clip, ellipse, glow, group, line, linear, path, polar, polygon, radial, rect, star

from art.ui._materials import POLISHED_GOLD, PURPLE, bevel, plank, rounded, stud

COIN_EDGE = "#6b3208"
_CRESCENT = "M6,-24A24.5,24.5 0 1 0 23,9A19,19 0 0 1 6,-24Z"


def coin(turn=0):
    """A moon coin of radius 50, turned about its upright by `turn` degrees."""
    width = max(abs(math.cos(math.radians(turn))), 0.05)
    depth = 7 * math.sin(math.radians(turn)) * math.copysign(1, math.cos(math.radians(turn)))
    rim = [(depth * (step / 4 - 1), 47 * width) for step in range(9)]
    face = [
        circle(0, 0, 47, linear(GOLD[0], GOLD[1], "#dd8a14", start=(0.2, 0), end=(0.8, 1))),
        circle(
            0, 0, 36, linear("#e08e12", "#ffd34d", start=(0.3, 0), end=(0.7, 1)), stroke="#b8690f", stroke_width=2.5
        ),
        group(path(_CRESCENT, "#b8690f"), at=(1.5, 3)),
        path(_CRESCENT, linear(WHITE, GOLD[0], "#ffdf6b")),
        line("M-37,-18A41,41 0 0 1 -12,-39", WHITE, 4, opacity=0.85),
    ]
    return [
        [ellipse(x, 0, half + 3, 50, COIN_EDGE) for x, half in rim],
        [ellipse(x, 0, half, 47, linear(GOLD[1], GOLD[2])) for x, half in rim],
        group(face, at=(depth, 0), scale=(width, 1)),
    ]


def coin_stack(x, y, count):
    """Coins lying on one another, standing on (x, y)."""
    for level in range(count):
        side = linear("#c97a10", "#ffd95c", "#e39a1a", "#a85a0c", end=(1, 0))
        lying = [
            path("M-40,-12V0A40,16 0 0 0 40,0V-12Z", side, stroke=COIN_EDGE, stroke_width=3),
            ellipse(0, -12, 40, 16, linear(GOLD[0], GOLD[1]), stroke=COIN_EDGE, stroke_width=3),
            ellipse(0, -12, 28, 10, "#f5b526", stroke="#c97a10", stroke_width=2),
        ]
        yield group(lying, at=(x + (0, 3, -2, 2)[level % 4], y - 13 * level))


def gold_star():
    """A faceted star of radius 50."""
    body = star(42, 23)
    facets = [
        path(polygon([(0, 0), polar(44, 72 * tip), polar(24, 72 * tip + side * 36)]), colour, opacity=opacity)
        for tip in range(5)
        for side, colour, opacity in ((-1, "#fffbd0", 0.42), (1, "#e07a0c", 0.3))
    ]
    fill = linear("#fff27a", "#ffc928", "#f58f14", start=(0, -45), end=(0, 42), absolute=True)
    return [
        group(path(body, COIN_EDGE, stroke=COIN_EDGE, stroke_width=16), at=(0, 1.2)),
        path(body, fill, stroke=fill, stroke_width=10, filter=bevel(2, 0.9, 0.3)),
        facets,
        line("M-3,-36L-11,-20M-34,-13L-21,-16", WHITE, 3, opacity=0.9),
    ]


def star_socket(colour):
    """The hollow that a star will fill."""
    body = star(42, 23)
    return [
        path(body, OUTLINE, stroke=OUTLINE, stroke_width=16),
        path(body, "none", stroke=linear("#c9955a", "#7a4a2a"), stroke_width=11),
        path(body, colour, stroke=colour, stroke_width=3, filter=bevel(-4, 0.12, 0.7)),
    ]


def pouch(tones=PURPLE):
    """A bag of coins, about 150 across."""
    bag = "M-26,-34C-84,6 -78,66 0,66C78,66 84,6 26,-34Z"
    cloth = radial(*tones, centre=(0.38, 0.3), radius=0.8)
    return [
        [group(coin(), at=at, scale=0.4, rotate=at[0]) for at in ((-18, -58), (18, -60), (0, -68))],
        path("M-24,-30L-42,-58Q-20,-48 0,-54Q20,-48 42,-58L24,-30Z", cloth, stroke=OUTLINE, stroke_width=4),
        path(bag, cloth, stroke=OUTLINE, stroke_width=4),
        line("M-14,-26Q-30,-10 -36,4M14,-26Q30,-10 36,4", tones[2], 3, opacity=0.6),
        rect(-31, -39, 62, 12, POLISHED_GOLD, 6, stroke=OUTLINE, stroke_width=3),
        group(coin(), at=(0, 24), scale=0.48),
    ]


def chest():
    """An open chest heaped with coins, about 190 across."""
    heap = ((-48, -8), (48, -8), (-24, -26), (26, -28), (0, -40), (-20, -2), (20, -4), (0, -16))
    return [
        path("M-72,-4L-64,-66Q0,-92 64,-66L72,-4Z", linear(WOOD[1], WOOD[2]), stroke=OUTLINE, stroke_width=5),
        line("M-67,-8L-60,-62Q0,-86 60,-62L67,-8", GOLD[1], 6),
        glow(0, -22, 86, GOLD[0], 0.9),
        [group(coin(), at=at, scale=0.42, rotate=at[0] * 2) for at in heap],
        plank(-76, 2, 152, 68, 9, tones=("#c07c44", WOOD[0], WOOD[1])),
        [rect(x, 2, 16, 68, POLISHED_GOLD, 3, stroke=OUTLINE, stroke_width=2.5) for x in (-62, 46)],
        rect(-81, -3, 162, 15, POLISHED_GOLD, 6, stroke=OUTLINE, stroke_width=3.5),
        path("M-15,6H15V30L0,42L-15,30Z", POLISHED_GOLD, stroke=OUTLINE, stroke_width=3),
        line("M0,19V28", OUTLINE, 6),
        [stud(x, 56, 3.5) for x in (-54, 54)],
    ]


def gift(tones=RED):
    """A box tied with a gold bow, about 150 across."""
    edge = dict(stroke=OUTLINE, stroke_width=4.5)
    loop = [
        path("M0,-36C-14,-86 -64,-80 -52,-50C-46,-36 -18,-34 0,-36Z", POLISHED_GOLD, **edge),
        path("M-8,-40C-20,-62 -42,-62 -36,-50C-32,-44 -18,-41 -8,-40Z", GOLD[2]),
    ]
    box = rounded(-56, -12, 112, 84, 10)
    dots = [
        circle(x, y, 5, tones[0], opacity=0.7)
        for x, y in ((-40, 18), (-26, 40), (-44, 56), (40, 20), (27, 42), (44, 58))
    ]
    return [
        path(box, linear(tones[1], darker(tones[1], 0.3)), **edge),
        group(dots, rect(-56, -12, 112, 17, OUTLINE, opacity=0.3), clip_path=clip(path(box))),
        rect(-13, -12, 26, 84, linear(GOLD[2], GOLD[1], GOLD[1]), **edge),
        loop,
        group(loop, scale=(-1, 1)),
        rect(-66, -36, 132, 32, linear(tones[0], tones[1]), 9, **edge),
        line("M-55,-27H-26", WHITE, 4, opacity=0.7),
        rect(-15, -36, 30, 32, POLISHED_GOLD, **edge),
        ellipse(0, -40, 14, 11, POLISHED_GOLD, **edge),
    ]


def ticket():
    """About 170 across."""
    outline = "M-80,-44H80V-14A14,14 0 0 0 80,14V44H-80V14A14,14 0 0 0 -80,-14Z"
    return group(
        path(outline, POLISHED_GOLD, stroke=OUTLINE, stroke_width=5),
        rect(
            -56, -31, 112, 62, linear(PURPLE[1], PURPLE[2]), 8, stroke=GOLD[0], stroke_width=3, stroke_dasharray="7 5"
        ),
        group(gold_star(), scale=0.5),
        rotate=-12,
    )


def rays(radius, colour, count=14):
    """A sunburst that fades outwards."""
    fade = radial((0, colour, 0.95), (0.45, colour, 0.5), (1, colour, 0), centre=(0, 0), radius=radius, absolute=True)
    step = 360 / count
    beams = (polygon([(0, 0), polar(radius, step * i), polar(radius, step * (i + 0.48))]) for i in range(count))
    return [path("".join(beams), fade), glow(0, 0, radius * 0.75, colour, 0.9)]
