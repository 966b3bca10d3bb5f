"""The dolls on the pedlar's shelf. Each is centred on the origin and sits at y = 85."""

from assetkit.palette import CREAM, OUTLINE, WHITE
from assetkit.svg import circle, clip, ellipse, group, line, path, radial

from art.comics._page import INK, mirrored
from art.ui._bear import bear

_BUNNY = radial(WHITE, "#f0e4fa", "#bca8e0", centre=(0.4, 0.3), radius=0.85)
_GIRAFFE = radial("#fff0a0", "#ffc93e", "#e0901c", centre=(0.4, 0.3), radius=0.9)
_PATCH = "#c06a28"


def _face(spread):
    eyes = [[ellipse(x, 0, 5, 6.5, "#2a1424"), circle(x - 1.5, -2.5, 2, WHITE)] for x in (-spread, spread)]
    return [eyes, mirrored(ellipse(spread + 10, 12, 7, 4.5, "#ff7f9a", opacity=0.55))]


def teddy(mood):
    return group(bear(mood, halo=0.35), at=(0, 0), scale=0.68)


def bunny():
    ear = group(ellipse(0, -30, 13, 34, _BUNNY, **INK), ellipse(0, -28, 5.5, 22, "#ffb0cc"), at=(16, -34), rotate=12)
    return [
        mirrored(ear),
        ellipse(0, 50, 32, 34, _BUNNY, **INK),
        mirrored(
            ellipse(30, 42, 9, 15, _BUNNY, **INK), circle(25, 72, 14, _BUNNY, **INK), circle(25, 73, 6, "#ffb0cc")
        ),
        ellipse(0, -8, 42, 35, _BUNNY, **INK),
        group(_face(17), at=(0, -10)),
        path("M-5,-2H5L0,4Z", "#f0709a", stroke="#f0709a", stroke_width=2),
        line("M-8,9Q-4,14 0,7Q4,14 8,9", OUTLINE, 2.5),
        mirrored(path("M0,29L19,20V39Z", "#3a8fe6", stroke=OUTLINE, stroke_width=3)),
    ]


def giraffe_tail():
    return [
        line("M0,0Q22,2 24,-20", OUTLINE, 11),
        line("M0,0Q22,2 24,-20", "#ffc93e", 4),
        circle(24, -25, 8, _PATCH, **INK),
    ]


def giraffe():
    body = "M-13,-36H13L17,22Q38,36 36,62Q32,82 0,82Q-32,82 -36,62Q-38,36 -17,22Z"
    patches = [circle(*patch, _PATCH) for patch in ((7, -8, 7), (-9, 10, 7), (16, 36, 8), (-18, 44, 8), (2, 56, 7))]
    horn = [line("M11,-76L14,-94", OUTLINE, 9), line("M11,-76L14,-94", "#ffc93e", 3), circle(14, -96, 6, _PATCH, **INK)]
    return [
        path(body, _GIRAFFE),
        group(patches, clip_path=clip(path(body))),
        path(body, **INK),
        mirrored(circle(26, 72, 14, _GIRAFFE, **INK), circle(26, 73, 6.5, _PATCH)),
        mirrored(horn, group(ellipse(0, 0, 15, 8, _GIRAFFE, **INK), at=(38, -68), rotate=-24)),
        ellipse(0, -54, 33, 29, _GIRAFFE, **INK),
        group(_face(14), at=(0, -61)),
        ellipse(0, -37, 23, 15, CREAM, stroke=OUTLINE, stroke_width=3),
        mirrored(circle(7, -42, 2, OUTLINE)),
        line("M-9,-34Q0,-27 9,-34", OUTLINE, 2.5),
    ]


def whole_giraffe():
    return [group(giraffe_tail(), at=(30, 58)), giraffe()]
