"""The moor at dusk, seen from the ground, on a canvas of a whole screen."""

import math
import random

from assetkit.palette import CREAM, LANTERN, darker, mix
from assetkit.svg import blur, circle, ellipse, glow, group, line, linear, path, points, polygon, rect, svg

from art.field._bubble import sparkle
from art.ui._buildings import cottage, lamp_post, light_pool
from art.ui._nature import HEATHERS, boulder, firefly, grass, heather, heather_sprig, pine, standing_stone

WIDTH, HEIGHT = 1080, 1920
HORIZON = 1240
DUSK = ((0, "#0e0a2a"), (0.3, "#1d1750"), (0.58, "#38266e"), (0.78, "#6b3476"), (0.92, "#b4547a"), (1, "#ec9470"))
NIGHT = ((0, "#090722"), (0.5, "#171448"), (0.85, "#2c2a70"), (1, "#4a4a94"))


def sky(rng, stops):
    yield rect(0, 0, WIDTH, HEIGHT, linear(*stops, end=(0, HORIZON), absolute=True))
    yield group(glow(0, 0, 760, stops[-1][1], 0.6), at=(600, HORIZON), scale=(1, 0.36))
    yield [glow(x, 640 - x * 0.5, 300, "#6a4cc0", 0.12) for x in range(-100, 1100, 110)]
    for _ in range(260):
        y = rng.uniform(0, 1000)
        yield circle(
            rng.uniform(0, WIDTH), y, rng.uniform(0.7, 2.1), CREAM, opacity=rng.uniform(0.25, 0.85) * (1 - y / 1100)
        )
    yield group(
        (sparkle(rng.uniform(30, WIDTH - 30), rng.uniform(30, 820), rng.uniform(6, 12), "#e8e0ff") for _ in range(13)),
        opacity=0.7,
    )


def clouds(rng, lit):
    for x, y, half in ((170, 930, 260), (900, 1010, 250), (420, 1070, 220), (60, 1110, 170), (760, 1130, 200)):
        wisps = [
            (
                x + rng.uniform(-0.6, 0.6) * half,
                y + rng.uniform(-18, 14),
                half * rng.uniform(0.35, 0.7),
                rng.uniform(8, 20),
            )
            for _ in range(7)
        ]
        yield [ellipse(cx, cy + 7, rx, ry, lit, opacity=0.3) for cx, cy, rx, ry in wisps]
        yield [ellipse(*wisp, mix("#3c2870", "#8a4680", (y - 900) / 260), opacity=0.7) for wisp in wisps]


class Ridge:
    """A rolling skyline."""

    def __init__(self, level, swell, wavelength, phase):
        self.level, self.swell, self.wavelength, self.phase = level, swell, wavelength, phase

    def y(self, x):
        turn = x / self.wavelength * math.tau + self.phase
        return self.level + self.swell * (math.sin(turn) + 0.3 * math.sin(2.3 * turn + 1) + 0.08 * math.sin(6.1 * turn))

    def draw(self, top, bottom, rim):
        crest = [(x, self.y(x)) for x in range(-10, WIDTH + 20, 10)]
        fill = linear(top, bottom, start=(0, self.level - self.swell), end=(0, self.level + 170), absolute=True)
        return [
            line(f"M{points(crest)}", rim, 5, opacity=0.55),
            path(polygon([*crest, (WIDTH + 10, HEIGHT), (-10, HEIGHT)]), fill),
        ]


def mist(y, opacity):
    return [
        group(glow(0, 0, 520, "#c9a8e8", opacity), at=(x, y + dy), scale=(1, 0.1)) for x, dy in ((180, 0), (820, 22))
    ]


def distant_hills(rng, afterglow):
    far, near = Ridge(1205, 44, 900, 4.2), Ridge(1276, 34, 1150, 2.2)
    yield Ridge(1180, 36, 560, 0.6).draw(mix("#6a4288", afterglow, 0.22), mix("#6a4288", afterglow, 0.5), afterglow)
    yield far.draw("#523580", mix("#523580", afterglow, 0.3), afterglow)
    yield mist(1290, 0.35)
    for x in (rng.uniform(620, 1080) for _ in range(46)):
        tall = rng.uniform(26, 58)
        yield path(
            polygon([(x - tall * 0.26, near.y(x) + 8), (x, near.y(x) - tall), (x + tall * 0.26, near.y(x) + 8)]),
            "#382a6c",
        )
    yield near.draw("#382a6c", "#4c3678", "#a868a0")
    yield mist(1380, 0.25)


def stone_hill(rng):
    hill = Ridge(1372, 56, 1500, 3.9)
    yield hill.draw("#2c2a66", "#22305c", "#8a68b0")
    yield group(glow(0, 0, 240, "#4fc8e8", 0.4), at=(200, hill.y(200) + 6), scale=(1, 0.55))
    stones = ((150, 6, 118), (246, 4, 126), (70, 22, 138), (326, 20, 112), (196, 44, 96))
    yield [group(standing_stone(rng, tall), at=(x, hill.y(x) + drop), opacity=0.92) for x, drop, tall in stones]
    yield [
        group(pine(rng, tall, "#23406c"), at=(x, hill.y(x) + 16)) for x, tall in ((1010, 170), (1064, 210), (756, 96))
    ]
    yield group(cottage(rng), at=(884, hill.y(884) + 26), scale=0.56)


def lane_at(depth):
    """The middle and half-width of the lane, from the far end (0) to the near (1)."""
    return (
        850 - 330 * depth**0.6 - 190 * math.sin(depth * 7.2) * (1 - depth * 0.62),
        1456 + 480 * depth**1.35,
        9 + 170 * depth**1.7,
    )


def lane(rng):
    steps = [lane_at(i / 60) for i in range(61)]
    outline = polygon([*((x - half, y) for x, y, half in steps), *((x + half, y) for x, y, half in reversed(steps))])
    yield path(outline, linear("#8f6c88", "#6a4c70", "#43305a"), stroke="#1b1a44", stroke_width=4)
    for _ in range(130):
        x, y, half = lane_at(rng.uniform(0.15, 1))
        size = half * rng.uniform(0.06, 0.15)
        yield ellipse(
            x + rng.uniform(-0.8, 0.8) * half, y, size, size * 0.36, rng.choice(("#b08ea0", "#3a2a54")), opacity=0.45
        )


def heath(rng):
    """Everything that stands on the near ground, from the back to the front."""
    things = []
    for _ in range(620):
        depth, x = rng.uniform(0.04, 1.02), rng.uniform(-20, WIDTH + 20)
        middle, y, half = lane_at(depth)
        size = 16 + 74 * depth**1.5
        if abs(x - middle) > half + size * 0.5 + 14:
            in_flower = math.sin(x / 95 + depth * 11) > -0.15
            plant = (
                heather(rng, size, darker(rng.choice(HEATHERS), rng.uniform(0.25, 0.45)))
                if in_flower
                else grass(rng, rng.choice(("#2c5c62", "#1c3c54")), size * 0.7)
            )
            things.append((y, group(plant, at=(x, y))))
    for depth, side in ((0.05, 1), (0.52, 1)):
        x, y, half = lane_at(depth)
        things.append(
            (
                y + 30,
                group(
                    group(light_pool(150), at=(-30 * side, 0)),
                    lamp_post(-side),
                    at=(x + side * (half + 24 + 110 * depth), y),
                    scale=0.3 + 1.9 * depth,
                ),
            )
        )
    things += [
        (y, group(boulder(rng, size), at=(x, y))) for x, y, size in ((120, 1660, 44), (176, 1676, 24), (960, 1730, 52))
    ]
    return [shape for _, shape in sorted(things)]


def foreground(rng):
    for x in (*range(-10, 250, 22), *range(860, 1100, 22)):
        tall = rng.uniform(120, 190) + abs(x - 540) * 0.5 - 170
        yield group(
            heather_sprig(rng, tall, darker(rng.choice(HEATHERS), 0.66)),
            at=(x, HEIGHT + 30),
            rotate=(540 - x) / 50 + rng.uniform(-10, 10),
        )


def landscape(stops, zoom=1):
    rng = random.Random(8)
    afterglow = stops[-1][1]
    return svg(
        round(WIDTH * zoom),
        round(HEIGHT * zoom),
        sky(rng, stops),
        group(clouds(rng, afterglow), filter=blur(5)),
        distant_hills(rng, afterglow),
        stone_hill(rng),
        Ridge(1462, 12, 1300, 1.2).draw("#28405f", "#1b2c4e", "#6a68a8"),
        lane(rng),
        heath(rng),
        group(foreground(rng), filter=blur(1.6)),
        rect(0, 1500, WIDTH, 420, linear((0, "#0e0a2a", 0), (1, "#0e0a2a", 0.55))),
        [firefly(rng.uniform(0, WIDTH), rng.uniform(1330, 1880), rng.uniform(0.6, 1.5)) for _ in range(34)],
        glow(884, 1400, 150, LANTERN, 0.15),
        view=(0, 0, WIDTH, HEIGHT),
    )
