"""The key that a level is won by freeing."""

from assetkit.palette import GOLD, WHITE
from assetkit.svg import circle, line, linear, path, radial

_BOW = "M-8,-36A10.5,10.5 0 1 1 8,-36A12,12 0 1 1 10,-13L5,-9H-5L-10,-13A12,12 0 1 1 -8,-36Z"
_SHAFT = "M-5,-14H5V22H20V30H14V35H20V44H5Q0,53 -5,44Z"
_COLLAR = "M-8,-7H8Q11,-3.5 8,0H-8Q-11,-3.5 -8,-7Z"


def key():
    """A white edge round a dark one keeps it apart from every colour of bubble."""
    parts = (_SHAFT, _BOW, _COLLAR)
    edges = [
        [path(part, colour, stroke=colour, stroke_width=width) for part in parts]
        for colour, width in ((WHITE, 13), ("#4a2208", 7))
    ]
    metal = linear(GOLD[0], GOLD[1], "#e08a12", end=(1, 0.6))
    return [
        edges,
        [path(part, metal, stroke="#a85a0c", stroke_width=1) for part in parts],
        line("M-2,4V42M-6,-44Q-3,-50 2,-50M-22,-24Q-22,-31 -16,-33", WHITE, 2.2, opacity=0.85),
        circle(
            0,
            -27,
            7.5,
            radial("#f0c4ff", "#a23be0", "#4a1496", centre=(0.38, 0.32), radius=0.7),
            stroke="#4a2208",
            stroke_width=2,
        ),
        circle(-2.4, -29.5, 2, WHITE),
    ]
