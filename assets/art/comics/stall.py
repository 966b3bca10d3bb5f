"""The pedlar's stall, his dolls and his bubbles."""

import base64
import functools
import itertools
import random

from assetkit.palette import CREAM, MIST, OUTLINE, STONE, WHITE, WOOD
from assetkit.raster import encode, render
from assetkit.svg import circle, clip, element, ellipse, glow, group, line, linear, path, polar, radial

from art.comics._page import INK, named, part, pivoted, speech
from art.comics._toys import bunny, teddy, whole_giraffe
from art.field._bubble import COLOURS, bubble, frame, sparkle
from art.field._key import key
from art.field._specials import clear
from art.ui._bear import bear
from art.ui._buildings import light_pool
from art.ui._materials import PURPLE, gold_trim, plank
from art.ui._nature import ground_shadow

DOLL, BOWL, BUBBLE, RUNNER = (220, 240), (260, 240), (100, 100), (560, 760)
GLASS = "M-74,-62C-124,-10 -104,66 -44,84H44C104,66 124,-10 74,-62Z"
SHARDS = "M-100,20L-72,44L-58,4L-30,50L-4,26L20,56L48,12L66,42L101,14C96,48 76,74 44,84H-44C-76,74 -96,48 -100,20Z"
HEAP = ((-44, 52), (0, 58), (44, 52), (-68, 12), (-23, 16), (23, 16), (68, 12), (-46, -25), (0, -23), (46, -25))


@functools.cache
def small_bubble(colour):
    """As pixels, because a bubble's blurs are slow to draw by the dozen."""
    pixels = base64.b64encode(encode(".png", render(frame(bubble(colour))))).decode()
    return element("image", href=f"data:image/png;base64,{pixels}", x=-50, y=-50, width=100, height=100)


def heap(count=len(HEAP)):
    colours = itertools.cycle(("red", "yellow", "darkblue", "green", "pink", "lightblue", "red"))
    return [group(small_bubble(colour), at=spot, scale=0.47) for spot, colour in zip(HEAP[:count], colours)]


def glass(outline):
    film = radial((0.55, "#cfe4ff", 0.06), (1, "#dce8ff", 0.5), radius=0.6)
    return [path(outline, film, stroke=OUTLINE, stroke_width=8), line(outline, "#dce8ff", 3.5)]


def bowl():
    rim = "M-78,-64A78,13 0 0 0 78,-64A78,13 0 0 0 -78,-64Z"
    return [glass(GLASS), line("M-76,-28Q-94,8 -80,40", WHITE, 7, opacity=0.7), gold_trim(rim, 7)]


def barrel():
    staves = "M-68,-142H68Q98,0 72,140Q0,160 -72,140Q-98,0 -68,-142Z"
    joints = [line(f"M{x},-142Q{x * 1.45},0 {x},156", WOOD[2], 2.5, opacity=0.7) for x in (-44, -15, 15, 44)]
    hoops = [[line(f"M-90,{y}q90,26 180,0", *pen) for pen in ((OUTLINE, 20), (STONE[1], 13))] for y in (-92, 84)]
    return [
        group(light_pool(148, 0.5), ground_shadow(116, 0.7), at=(0, 126), scale=(1, 0.38)),
        path(staves, linear(WOOD[1], WOOD[0], WOOD[1], WOOD[2], end=(1, 0))),
        group(joints, hoops, clip_path=clip(path(staves))),
        path(staves, **INK),
        ellipse(0, -126, 76, 16, linear(WOOD[0], WOOD[1]), **INK),
        group(key(), at=(0, 6), scale=0.9, rotate=20),
    ]


def stool():
    legs = "M-42,-104L-62,-8M42,-104L62,-8M-52,-48H52"
    return [line(legs, OUTLINE, 19), line(legs, WOOD[0], 11), plank(-72, -120, 144, 24, 10)]


def hanging_shelf():
    """Hangs from above the window, so that it can be lowered in."""
    ropes = "M-298,-244V176M298,-244V176"
    scallops = [
        path(f"M{x},-240h71v134a35.5,30 0 0 1 -71,0Z", linear(*(PURPLE[:2] if i % 2 else (WHITE, "#ffd98a"))), **INK)
        for i, x in enumerate(range(-320, 300, 71))
    ]
    return [
        line(ropes, OUTLINE, 12),
        line(ropes, "#e8c78b", 6, stroke_dasharray="9 8"),
        plank(-316, 166, 632, 30, 10),
        scallops,
    ]


def loose_bubbles():
    rng, colours = random.Random(5), itertools.cycle(COLOURS)
    for ring, (radius, count) in enumerate(((95, 5), (170, 8), (232, 10))):
        for i in range(count):
            x, y = polar(radius + rng.uniform(-12, 12), 360 * i / count + 25 * ring + rng.uniform(-7, 7))
            yield group(
                small_bubble(next(colours)), at=(x, y * 0.8), scale=rng.uniform(0.4, 0.56), rotate=rng.uniform(-30, 30)
            )
    yield [group(key(), at=(x, y), scale=0.62, rotate=lean) for x, y, lean in ((0, 0, 20), (-128, -22, -24))]
    yield [sparkle(*polar(rng.uniform(60, 230), angle), rng.uniform(7, 14)) for angle in range(0, 360, 40)]


def dust():
    puffs = [(*polar(74, angle), 46 + angle % 17) for angle in range(0, 360, 50)] + [(0, 0, 70)]
    fill = radial(WHITE, CREAM, MIST, centre=(0.4, 0.3), radius=0.8)
    return [[circle(x, y, radius + 4, OUTLINE) for x, y, radius in puffs], [circle(*puff, fill) for puff in puffs]]


def runner(stride):
    """The bear is in the picture's lower half, and his words above him."""
    haste = line("M-250,110h70M-270,160h100M-240,210h60", CREAM, 7, opacity=0.8)
    return part(
        RUNNER,
        group(ground_shadow(120, 0.7), at=(-20, 268), scale=(1, 0.5)),
        haste,
        group(bear("eager", stride=stride), at=(-6, 56), scale=1.6, rotate=10),
        speech(["I'll bring them", "all back!"], -120, -262, 320, (20, -166), 41),
        sharp=1.1,
    )


def build(out):
    pictures = {
        "comics_bowl": part(BOWL, bowl()),
        "comics_bowl_2": part(BOWL, heap(), bowl()),
        "comics_bowl_3": part(BOWL, heap(9), bowl()),
        "bowell_empty": part(BOWL, glass(SHARDS)),
        "bowell_shadow": part((300, 320), barrel()),
        "bowell_bad_boy": part((300, 300), dust(), sharp=1),
        "comics_bubbles": part(BOWL, heap()),
        "comics_bubbles_1": part(BUBBLE, bubble("yellow")),
        "comics_bubbles_2": part(BUBBLE, glow(0, 0, 50, "#8fdcff", 0.9), clear(), sharp=3),
        "comics_bubbles_3": part((560, 560), loose_bubbles()),
        "chair": pivoted((183, 131), (0.480874, 0), stool()),
        "bench": part((644, 488), hanging_shelf(), sharp=1.3),
        "Bunny doll": part(DOLL, bunny()),
        "giraffe doll": part(DOLL, whole_giraffe()),
        "teddy doll 1": part(DOLL, teddy("smiling")),
        "teddy doll 2": part(DOLL, teddy("sad")),
        "teddy doll_3": part(DOLL, teddy("startled")),
        "sed teddy_2": part((857, 900), group(bear("sad"), scale=3), sharp=0.4),
        "EMPTY": part((646, 970), sharp=0.2),
    }
    strides = {f"runing sprite/TB{i}": runner(stride) for i, stride in enumerate((0.4, -1, -0.4, 1), 1)}
    out.atlas("comics20154.plist", named(pictures | strides))
