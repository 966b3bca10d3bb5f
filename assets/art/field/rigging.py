"""The beam that the board hangs from, and the ropes that tie bubbles together."""

import random

from assetkit.palette import GOLD, WHITE, WOOD
from assetkit.svg import centred, circle, clip, group, line, linear, mask, rect, svg

HEMP = ("#8a5a2c", "#f0d29a", "#b98548", "#5a3418")
EDGE = "#2a1420"


def rope(length):
    """Upright, 24 wide, centred on the origin."""
    outline = rect(-12, -length / 2, 24, length, linear(*HEMP, end=(1, 0)), 8)
    twists = [
        line(f"M-13,{y + 6}Q0,{y + 4} 13,{y - 7}", HEMP[3], 2.2) for y in range(-length // 2, length // 2 + 12, 12)
    ]
    return [outline, group(twists, clip_path=clip(outline))]


def tie():
    loop = [circle(0, 0, 50, stroke=colour, stroke_width=width) for colour, width in ((EDGE, 12), (HEMP[1], 8.5))]
    return centred(
        112,
        112,
        loop,
        circle(0, 0, 50, stroke=HEMP[0], stroke_width=8.5, stroke_dasharray="2.5 7.3"),
        circle(0, 0, 12, linear(*GOLD), stroke=EDGE, stroke_width=3),
    )


def beam():
    dice = random.Random(4)
    grain = [
        line(
            f"M{dice.randint(-100, 1000)},{dice.randint(146, 192)}q60,{dice.randint(-5, 5)} {dice.randint(120, 260)},0",
            WOOD[2],
            1.6,
            opacity=0.5,
        )
        for _ in range(46)
    ]
    hangers = (150, 540, 930)
    fading = mask(rect(0, 0, 1080, 200, linear((0, WHITE, 0), (0.45, WHITE, 1))))
    straps = [
        rect(x - 22, 132, 44, 66, linear(*GOLD), 7, stroke=EDGE, stroke_width=3)
        + circle(x, 166, 7, GOLD[2], stroke=EDGE, stroke_width=2)
        for x in hangers
    ]
    return svg(
        1080,
        200,
        group([group(rope(156), at=(x, 70)) for x in hangers], mask=fading),
        rect(-6, 138, 1092, 60, linear(*WOOD), stroke=EDGE, stroke_width=4),
        grain,
        line("M0,143H1080", "#e8b080", 2.5, opacity=0.6),
        straps,
    )


def build(out):
    out.picture("weight.png", beam())
    out.picture("rope_texture.png", centred(36, 48, rope(60)))
    out.picture("tie_texture.png", tie())
