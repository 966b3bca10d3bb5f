"""The foot of the playing field: a standing-stone altar on a heather bank, with the cradle that bubbles fly from."""

import math
import random

from assetkit.palette import FIREFLY, GOLD, LANTERN, NIGHT, WHITE, mix
from assetkit.svg import (
    blob,
    blur,
    centred,
    circle,
    clip,
    ellipse,
    glow,
    group,
    line,
    linear,
    path,
    points,
    polar,
    polygon,
    radial,
    rect,
    shadow,
    svg,
    text,
)

WIDTH, HEIGHT = 1080, 400
# Where the level screen puts the loaded bubble and the feet of the two lanterns.
CRADLE = (540, 80)
LANTERN_FEET = ((205, 346), (875, 346))
EDGE = "#191330"
RIM_LIGHT = "#f0b48c"


def rock(outline, top, bottom, seed, shade=0.0):
    """A weathered stone between the heights `top` and `bottom`, lit from above."""
    dice = random.Random(seed)
    tones = [mix(colour, NIGHT, shade) for colour in ("#8b83ad", "#57507e", "#2b254c")]

    def spots(count, size, colour, opacity):
        return [
            ellipse(dice.uniform(0, WIDTH), dice.uniform(top, bottom), r * 1.5, r, colour, opacity=opacity)
            for r in (dice.uniform(size / 3, size) for _ in range(count))
        ]

    weathering = [
        group(spots(50, 22, EDGE, 0.16), spots(40, 16, "#c4bce4", 0.12), filter=blur(4)),
        spots(150, 2.4, EDGE, 0.3),
        spots(90, 1.8, WHITE, 0.16),
    ]
    bevel = [
        group(line(outline, EDGE, 26), at=(-5, -12), opacity=0.5, filter=blur(7)),
        group(line(outline, RIM_LIGHT, 7), at=(1, 4), opacity=0.7 - shade, filter=blur(1.6)),
    ]
    return [
        path(
            outline, linear(*tones, start=(0, top), end=(0, bottom), absolute=True), filter=shadow(0, 5, 8, NIGHT, 0.6)
        ),
        group(weathering, bevel, clip_path=clip(path(outline))),
        line(outline, EDGE, 3.5),
    ]


def boulder(corners, seed, shade=0.0):
    """A rock with blunted corners, chipped into a flat face and sides that turn to and from the light."""
    blunted = [
        _towards(corner, other, 0.16)
        for i, corner in enumerate(corners)
        for other in (corners[i - 1], corners[(i + 1) % len(corners)])
    ]
    middle = (sum(x for x, _ in corners) / len(corners), HEIGHT - 60)
    sides = []
    for first, second in zip(corners, corners[1:]):
        facing = math.cos(math.atan2(second[1] - first[1], second[0] - first[0]) + math.radians(40))
        quad = polygon((first, second, _towards(second, middle, 0.17), _towards(first, middle, 0.17)))
        sides.append(path(quad, "#e4d4ff" if facing > 0 else EDGE, opacity=abs(facing) * 0.26 if facing > 0 else 0.4))
    outline = blob(blunted)
    return [
        rock(outline, min(y for _, y in corners), HEIGHT + 20, seed, shade),
        group(sides, clip_path=clip(path(outline))),
    ]


def _towards(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def moss(spots, seed):
    dice = random.Random(seed)
    tufts = [
        (x + dice.uniform(-10, 10), y + dice.uniform(-3, 7), dice.uniform(5, 9)) for x, y in spots for _ in range(5)
    ]
    layers = (("#16302e", 1.3, 1), ("#3f7a55", 1, 0), ("#7fb86a", 0.5, -3))
    return [circle(x, y + lift, radius * size, colour) for colour, size, lift in layers for x, y, radius in tufts]


def ivy(spots, seed):
    dice = random.Random(seed)
    leaf = [
        path(
            "M0,16Q-9,6 -14,0Q-12,-12 0,-8Q12,-12 14,0Q9,6 0,16Z",
            linear("#6fb064", "#27584a"),
            stroke="#12262a",
            stroke_width=2,
        ),
        line("M0,-6V10", "#a8dc8c", 1.2),
    ]
    return [
        line(f"M{points(spots)}", "#12262a", 3),
        [group(leaf, at=spot, rotate=dice.uniform(-50, 50), scale=dice.uniform(0.8, 1.1)) for spot in spots],
    ]


def heather(x, y, height, dice, shade):
    def sprig():
        lean, length = dice.uniform(-34, 34), height * dice.uniform(0.6, 1)
        bloom = dice.choice(("#c66fdc", "#e58ad8", "#9a5cd6"))
        bells = [
            ellipse(
                side * (1.5 + 3.6 * k),
                -length * (1 - 0.58 * k) + side,
                2.9,
                3.6,
                mix(mix(bloom, WHITE, 0.35 * (1 - k)), NIGHT, shade + 0.3 * k),
            )
            for k in (i / 6 for i in range(7))
            for side in (-1, 1)
        ]
        return group(
            line(f"M0,0V{-length:.1f}", mix("#3f7a55", NIGHT, shade + 0.2), 2.2),
            bells,
            at=(x + lean * 0.4, y),
            rotate=lean,
        )

    return [sprig() for _ in range(7)]


def grass(ground, height, colours, count, dice):
    def blade():
        x, lean, length = dice.uniform(0, WIDTH), dice.uniform(-14, 14), height * dice.uniform(0.4, 1)
        outline = f"M-3.5,6Q-2,{-length * 0.6:.1f} {lean:.1f},{-length:.1f}Q3,{-length * 0.5:.1f} 3.5,6Z"
        return group(path(outline, mix(*colours, dice.random())), at=(x, ground(x)))

    return [blade() for _ in range(count)]


def bank(ground, colours, dice, blades):
    ridge = points((x, ground(x)) for x in range(0, WIDTH + 1, 20))
    turf = path(f"M{ridge} {WIDTH},{HEIGHT} 0,{HEIGHT}Z", linear(*colours))
    return [grass(ground, 30, (colours[0], mix(colours[0], "#8fd08a", 0.3)), blades, dice), turf]


def far_ground(x):
    return 236 + 22 * math.cos((x - 540) / 86) - 26 * (abs(x - 540) / 540) ** 2


def near_ground(x):
    return 372 + 8 * math.sin(x / 70)


def carved(outline):
    return [
        line(outline, LANTERN, 11, filter=blur(7), opacity=0.8),
        line(outline, EDGE, 9),
        line(outline, LANTERN, 5),
        line(outline, FIREFLY, 2),
    ]


def spiral(x, y, radius):
    return "M" + points((x + dx, y + dy) for dx, dy in (polar(radius * i / 70, 13 * i) for i in range(71)))


def cradle():
    """Open above and inside, because a shot starts behind this picture."""
    metal = dict(
        fill=linear((0, GOLD[2]), (0.25, GOLD[0]), (0.55, GOLD[1]), (1, "#8a4a0c"), end=(1, 0.2)),
        stroke="#3a1c10",
        stroke_width=3.5,
    )
    horns = "M-54,-36C-88,4 -66,68 0,70C66,68 88,4 54,-36C62,-2 50,50 0,51C-50,50 -62,-2 -54,-36Z"
    gem = radial("#f0c4ff", "#a23be0", "#4a1496", centre=(0.38, 0.32), radius=0.7)
    return group(
        glow(0, 0, 80, LANTERN, 0.45),
        path("M-20,62H20Q20,84 40,92H-40Q-20,84 -20,62Z", **metal),
        rect(-48, 88, 96, 14, radius=7, **metal),
        path(horns, **metal),
        line("M-65,4Q-62,40 -34,55", WHITE, 2.5, opacity=0.7),
        circle(0, 64, 11, gem, stroke="#3a1c10", stroke_width=3),
        circle(-3.5, 60.5, 2.6, WHITE),
        at=CRADLE,
    )


def stones():
    def plinth(x, y):
        return f"M{x - 100},410L{x - 104},{y + 8}Q{x - 100},{y - 14} {x - 60},{y - 16}H{x + 62}Q{x + 102},{y - 12} {x + 102},{y + 10}L{x + 108},410Z"

    return [
        boulder(
            ((300, 420), (322, 292), (352, 244), (358, 150), (398, 108), (456, 120), (500, 160), (540, 420)), 1, 0.12
        ),
        boulder(
            ((560, 420), (590, 170), (650, 116), (738, 96), (790, 140), (802, 236), (826, 290), (830, 420)), 2, 0.12
        ),
        moss(((362, 146), (380, 126), (398, 112), (420, 114), (442, 120)), 5),
        moss(((704, 104), (724, 100), (744, 104), (762, 118), (782, 136)), 6),
        ivy(((352, 236), (344, 262), (362, 280), (340, 300), (366, 318), (348, 340), (384, 344)), 7),
        ivy(((770, 284), (742, 300), (764, 320), (720, 322), (738, 346), (696, 346)), 8),
        boulder(
            (
                (430, 420),
                (456, 300),
                (476, 262),
                (484, 190),
                (510, 174),
                (574, 174),
                (598, 192),
                (610, 280),
                (634, 322),
                (648, 420),
            ),
            3,
        ),
        carved(spiral(540, 286, 42)),
        [rock(plinth(*foot), 326, 420, 4 + i) for i, foot in enumerate(LANTERN_FEET)],
    ]


def altar():
    dice = random.Random(12)
    fireflies = [
        glow(x, y, 15, FIREFLY, 0.8) + circle(x, y, 2.4, WHITE)
        for x, y in ((52, 130), (318, 150), (1022, 110), (96, 290), (990, 280))
    ]
    return svg(
        WIDTH,
        HEIGHT,
        [heather(x, far_ground(x) + 12, 70, dice, 0.35) for x in range(10, WIDTH, 46)],
        bank(far_ground, ("#2c5552", "#1b3040", "#130f2b"), dice, 420),
        [heather(x, y, 66, dice, 0.2) for x, y in ((30, 300), (80, 330), (322, 330), (1050, 296), (1004, 334))],
        stones(),
        cradle(),
        [heather(x, near_ground(x) + 14, 68, dice, 0) for x in (18, 66, 338, 392, 446, 640, 694, 748, 1014, 1062)],
        bank(near_ground, ("#27584a", "#12202e"), dice, 330),
        fireflies,
    )


def socket(radius):
    """A brass ring let into the stone."""
    return [
        circle(0, 0, radius - 2, "#2a1420"),
        circle(0, 0, radius - 5, linear(*GOLD, end=(0.4, 1))),
        circle(
            0,
            0,
            radius - 12,
            radial("#3a2a72", "#150e30", centre=(0.5, 0.65), radius=0.65),
            stroke="#3a1c10",
            stroke_width=2.5,
        ),
    ]


def build(out):
    out.picture("body.png", altar())
    out.picture("nextball_hole.png", centred(120, 120, socket(60)))
    out.picture("hole.png", centred(150, 150, socket(75), text("MOVES", 0, 46, 17, "#e6c98f", letter_spacing=0.5)))
