"""The bear who walks the moor, in a traveller's hat."""

from assetkit.palette import OUTLINE, WHITE
from assetkit.svg import circle, ellipse, group, line, linear, path, radial

from art.ui._materials import POLISHED_GOLD, PURPLE, TEAL
from art.ui._nature import lantern
from art.ui._treasure import gold_star

_FUR = radial("#eeb06a", "#cf8542", "#96532a", centre=(0.38, 0.28), radius=0.85)
_MUZZLE = linear("#fff0d0", "#f2cc96")
_EDGE = dict(stroke=OUTLINE, stroke_width=4)


def _mirrored(*shapes):
    return [shapes, group(shapes, scale=(-1, 1))]


def _eye(x):
    return [
        ellipse(x, -1, 7.5, 9.5, "#2a1424"),
        circle(x - 2.3, -5, 3.2, WHITE),
        circle(x + 2.6, 3, 1.5, WHITE, opacity=0.8),
    ]


_OPEN_SMILE = [
    path("M-12,25Q0,29 12,25Q10,41 0,41Q-10,41 -12,25Z", "#6b1c2c", stroke=OUTLINE, stroke_width=2.5),
    ellipse(0, 36.5, 6, 3.4, "#ff8a94"),
]
_FACES = {
    "smiling": [_eye(-24), _eye(24), line("M-12,26Q-6,33 0,26Q6,33 12,26", OUTLINE, 3)],
    "blinking": [_mirrored(line("M16,0Q24,7 32,0", "#2a1424", 4)), line("M-12,26Q-6,33 0,26Q6,33 12,26", OUTLINE, 3)],
    "startled": [
        _eye(-24),
        _eye(24),
        _mirrored(line("M16,-17Q24,-24 33,-17", OUTLINE, 3.5)),
        ellipse(0, 34, 6, 7.5, "#6b1c2c", stroke=OUTLINE, stroke_width=2.5),
    ],
    "cheering": [_mirrored(line("M15,2Q24,-11 33,2", "#2a1424", 5)), _OPEN_SMILE],
    "eager": [_eye(-24), _eye(24), _OPEN_SMILE],
    "sad": [
        _eye(-24),
        _eye(24),
        _mirrored(line("M15,-18Q26,-17 34,-10", OUTLINE, 3.5)),
        line("M-9,34Q0,26 9,34", OUTLINE, 3),
        path("M33,9Q41,21 33,24Q25,21 33,9Z", "#a8e6ff", stroke="#3a8fe6", stroke_width=1.5),
    ],
}
# How far each arm is raised from hanging down, in degrees.
_ARMS = {
    "smiling": (24, 100),
    "blinking": (24, 100),
    "startled": (105, 105),
    "cheering": (128, 128),
    "eager": (125, 100),
    "sad": (30, 30),
}


def _hat():
    felt = linear(PURPLE[1], "#6633a8", PURPLE[2], start=(0.1, 0), end=(0.9, 1))
    return group(
        ellipse(0, 0, 56, 14, felt, **_EDGE),
        path("M-33,-4Q-26,-52 4,-66Q30,-76 44,-50Q30,-56 22,-48Q28,-26 33,-4Q0,9 -33,-4Z", felt, **_EDGE),
        path("M-33,-4L-30,-18Q0,-7 30,-18L33,-4Q0,9 -33,-4Z", POLISHED_GOLD, stroke=OUTLINE, stroke_width=3),
        line("M-20,-28Q-14,-50 2,-58", PURPLE[0], 4, opacity=0.7),
        group(gold_star(), at=(46, -43), scale=0.2, rotate=20),
        at=(-2, -38),
        rotate=-6,
    )


def bear_head(mood="smiling"):
    """About 130 across, around the origin; the hat reaches 110 above it."""
    return [
        _mirrored(circle(49, -28, 19, _FUR, **_EDGE), circle(50, -27, 10, "#f0a98c")),
        path("M0,-46C40,-46 58,-18 59,10C60,40 30,51 0,51C-30,51 -60,40 -59,10C-58,-18 -40,-46 0,-46Z", _FUR, **_EDGE),
        _mirrored(ellipse(40, 19, 11, 7.5, "#ff7f7a", opacity=0.5)),
        ellipse(0, 25, 24, 19.5, _MUZZLE),
        line("M0,18V26", OUTLINE, 3),
        _FACES[mood],
        path("M-9,11Q0,7 9,11Q8,20 0,21Q-8,20 -9,11Z", "#2a1424"),
        ellipse(-2.5, 12, 3.2, 1.6, WHITE, opacity=0.7),
        _hat(),
    ]


def _arm(side, lift):
    paw = [path("M-12,-4Q-15,44 0,44Q15,44 12,-4Z", _FUR, **_EDGE), ellipse(0, 33, 6, 6.5, "#f2cc96")]
    return group(paw, at=(side * 30, 62), rotate=-side * lift)


def _feet(stride):
    foot = ellipse(0, 0, 20, 14, _FUR, **_EDGE)
    for side in (1, -1):
        lift = max(side * stride, 0)
        yield group(foot, at=(side * (22 + 18 * lift), 123 - 15 * lift), rotate=-side * 48 * lift)


def bear(mood="smiling", halo=0.6, stride=0):
    """About 190 across and 250 high, centred on the origin. A smiling, blinking or eager bear holds up a lantern.

    A `stride` of up to 1 lifts the foot on the right, and one of down to -1 the other.
    """
    left, right = _ARMS[mood]
    scarf = linear(TEAL[0], TEAL[1], TEAL[1])
    body = [
        _arm(-1, left),
        _arm(1, right),
        list(_feet(stride)),
        path("M-30,44Q-50,84 -38,106Q-28,122 0,122Q28,122 38,106Q50,84 30,44Z", _FUR, **_EDGE),
        ellipse(0, 93, 24, 22, _MUZZLE),
        path("M-24,56L-32,92L-13,95L-7,60Z", scarf, stroke=OUTLINE, stroke_width=3.5),
        path("M-38,40H38Q42,52 34,58Q0,72 -34,58Q-42,52 -38,40Z", scarf, stroke=OUTLINE, stroke_width=3.5),
        bear_head(mood),
    ]
    light = group(lantern(halo), at=(68, 54), scale=0.72) if mood in ("smiling", "blinking", "eager") else ""
    return group(body, light, at=(0, -12))
