"""One page of the level map. It repeats upwards, so whatever crosses its top edge is drawn at its bottom too."""

import math
import random

from assetkit.palette import WHITE, darker, lighter
from assetkit.svg import blob, blur, circle, clip, ellipse, glow, group, line, linear, path, points, polar, radial, rect
from assetkit.svg import svg

from art.ui._buildings import bridge, cottage, fence, lamp_post, light_pool, sheep
from art.ui._nature import HEATHERS, RUNE, SHADE, blossom_tree, boulder, firefly, grass, heather, pine, standing_stone
from art.ui._nature import toadstools

WIDTH, HEIGHT = 1024, 1600
# The top-left corners of a page's level buttons, as in the map's code.
LEVEL_POINTS = [
    (330, 1197), (125, 1160), (151, 909), (359, 829), (588, 760), (657, 546), (404, 461),
    (151, 370), (151, 159), (359, 47), (588, -26), (765, -161), (751, -347), (535, -395),
]  # fmt: skip
# From such a corner to where the button meets the ground; the map draws each page a fifth higher than its buttons.
FOOTING = (70, 66 + HEIGHT // 5)
TRAIL_WIDTH = 84

POND = (760, 650)
STREAM = "M-40,690C60,720 110,650 210,662S380,640 470,650S640,640 760,650S960,740 1070,700"
STONE_CIRCLE = (400, 232)
COTTAGE = (262, 1098)
LAMPS = [(566, 1128, 1), (834, 880, -1), (108, 486, 1), (716, 236, 1), (318, 1452, -1), (612, 830, 1)]
SHEEP = [(600, 1392, 1), (716, 1352, -1), (690, 1440, 1)]
PINES = [
    (40, 140, 190), (118, 206, 150), (26, 330, 170), (990, 420, 200), (912, 486, 150), (1010, 560, 150), (24, 900, 200),
    (20, 1130, 160), (1000, 1010, 190), (990, 1250, 170), (30, 1400, 180), (8, 1560, 150),
    (1004, 120, 170), (1014, 1540, 190),
]  # fmt: skip
BLOSSOMS = [
    (910, 1150, 190, "#b557b4"),
    (452, 1066, 130, "#8f5fd6"),
    (906, 1420, 170, "#d0689c"),
    (36, 610, 140, "#a552b8"),
]
TOADSTOOLS = [
    (330, 560, "#ff6f61"),
    (598, 150, "#5fd8ff"),
    (824, 1256, "#ff6f61"),
    (96, 790, "#5fd8ff"),
    (470, 1440, "#ffb347"),
    (806, 440, "#ffb347"),
]
CLEARINGS = [
    (*POND, 250, 150),
    (*STONE_CIRCLE, 215, 130),
    (COTTAGE[0], COTTAGE[1] - 60, 160, 140),
    (660, 1385, 170, 95),
]


def trail_points():
    """A smooth line through the buttons of this page and its neighbours."""
    stops = [(x + FOOTING[0], y + FOOTING[1] - HEIGHT * page) for page in (-1, 0, 1) for x, y in LEVEL_POINTS]
    for four in zip(stops, stops[1:], stops[2:], stops[3:]):
        for step in range(12):
            yield tuple(catmull_rom(*axis, step / 12) for axis in zip(*four))


def catmull_rom(a, b, c, d, t):
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


TRAIL = list(trail_points())


def trail_distance(x, y):
    return min(math.hypot(x - px, y - py) for px, py in TRAIL)


def is_open_ground(x, y, margin):
    in_clearing = any(math.hypot((x - cx) / rx, (y - cy) / ry) < 1 for cx, cy, rx, ry in CLEARINGS)
    return not in_clearing and not 610 < y < 750 and trail_distance(x, y) > margin


def repeated(things, reach=280):
    """Draws (x, y, shape) things from the back to the front, again on the far side of an edge they come near."""
    copies = [
        (y + shift, x, group(shape))
        for x, y, drawing in things
        for shape in [group(drawing)]
        for shift in (-HEIGHT, 0, HEIGHT)
    ]
    return [group(shape, at=(x, y)) for y, x, shape in sorted(copies) if -reach < y < HEIGHT + reach]


def scatter(rng, count):
    return [(rng.uniform(-20, WIDTH + 20), rng.uniform(0, HEIGHT)) for _ in range(count)]


def turf(rng):
    tones = ("#3f8a68", "#1f4a60", "#4a9468", "#2a4470", "#357a6a", "#4b3f84")
    patches = [
        (x, y, group(glow(0, 0, rng.uniform(130, 270), rng.choice(tones), 0.8), scale=(1, 0.62)))
        for x, y in scatter(rng, 90)
    ]
    knolls = [(x, y, knoll(rng.uniform(70, 150))) for x, y in scatter(rng, 46)]
    tufts = [
        (x, y, grass(rng, rng.choice(("#5fb07a", "#1d4852", "#48966e", "#23565a")), rng.uniform(10, 20)))
        for x, y in scatter(rng, 1100)
    ]
    return [
        rect(0, 0, WIDTH, HEIGHT, "#2d6662"),
        repeated(patches),
        repeated(knolls),
        group(repeated(tufts, 30), opacity=0.7),
    ]


def knoll(half):
    lit = radial((0, "#8fd896", 0.3), (1, "#8fd896", 0), centre=(0.45, 0), radius=0.62)
    return path(
        f"M{-half},0C{-half * 0.6},{-half * 0.5} {half * 0.5},{-half * 0.55} {half},0Q0,{half * 0.2} {-half},0Z", lit
    )


def water(rng):
    x, y = POND
    shore = blob(
        [
            (x - 250, y - 10),
            (x - 150, y - 120),
            (x + 20, y - 140),
            (x + 190, y - 90),
            (x + 230, y + 40),
            (x + 120, y + 140),
            (x - 70, y + 118),
            (x - 170, y + 70),
        ]
    )

    def body(colour, grow, **attributes):
        return group(
            line(STREAM, colour, 50 + grow), path(shore, colour, stroke=colour, stroke_width=max(grow, 0)), **attributes
        )

    surface = linear("#27368c", "#3f63c4", "#7f7ad8", start=(0, y - 130), end=(0, y + 130), absolute=True)
    ripples = [
        line(
            f"M{x + dx:.0f},{y + dy * 0.55:.0f}h{rng.uniform(14, 46):.0f}",
            "#cfe0ff",
            2.5,
            opacity=rng.uniform(0.2, 0.5),
        )
        for dx, dy in (polar(rng.uniform(20, 160), rng.uniform(0, 360)) for _ in range(26))
    ]
    moon = [
        glow(x + 30, y - 10, 120, "#dfe6ff", 0.55),
        [
            ellipse(x + 30 + rng.uniform(-5, 5), y - 10 + 9 * i, 40 * math.cos(i * 0.42), 3.4, "#fff8e0", opacity=0.85)
            for i in range(-3, 4)
        ],
    ]
    return [
        body("#16384a", 44, opacity=0.6, filter=blur(8)),
        body("#5c4560", 18),
        group(body("#2a2048", 6), at=(0, -4)),
        group(body("#b9d4ff", 2), at=(0, 3)),
        body(surface, 0),
        line(STREAM, "#cfe0ff", 2.5, opacity=0.4, stroke_dasharray="26 44 10 60"),
        group(ripples, moon, clip_path=clip(path(shore))),
        [
            group(lily_pad(flowering), at=(x + dx, y + dy), scale=size)
            for dx, dy, size, flowering in (
                (-110, -46, 1, True),
                (-70, -70, 0.7, False),
                (124, 58, 1.1, True),
                (80, 84, 0.7, False),
                (-84, 60, 0.8, False),
            )
        ],
    ]


def lily_pad(flowering):
    pad = path("M0,0L24,-7A26,14 0 1 0 25,4Z", linear("#6cc878", "#2f8a5e"), stroke="#1a4a50", stroke_width=2)
    petals = [group(ellipse(0, -9, 4.5, 10, linear(WHITE, "#ff8fc8")), rotate=lean) for lean in (-70, 70, -36, 36, 0)]
    return [pad, group(glow(0, -6, 34, "#ffb0e0", 0.6), petals, at=(-4, -1)) if flowering else ""]


def reeds(rng):
    stems = [(rng.uniform(-16, 16), rng.uniform(40, 62)) for _ in range(3)]
    heads = [
        [line(f"M{x * 0.4},0L{x},{-tall}", "#3f8a62", 2), line(f"M{x},{-tall}v-11", "#8a4f34", 6)] for x, tall in stems
    ]
    return [grass(rng, "#1f5a52", 52), heads, grass(rng, "#58ac72", 38)]


def trail(rng):
    centre = f"M{points(TRAIL)}"
    on_page = [(x, y) for x, y in TRAIL if 0 <= y < HEIGHT]
    cobbles, verge = [], []
    for x, y in on_page:
        dx, dy = polar(rng.uniform(0, 30), rng.uniform(0, 360))
        cobbles.append((x + dx, y + dy, cobble(rng)))
        for dx, dy in (polar(TRAIL_WIDTH / 2 + 5, rng.uniform(0, 360)) for _ in range(14)):
            if trail_distance(x + dx, y + dy) > TRAIL_WIDTH / 2 + 1 and not 600 < y + dy < 720:
                verge.append((x + dx, y + dy + 5, grass(rng, rng.choice(("#4a9a6c", "#2f7460", "#62b47a")), 17)))
    return [
        line(centre, SHADE, TRAIL_WIDTH + 34, opacity=0.45, filter=blur(9)),
        line(centre, "#5e3d4a", TRAIL_WIDTH + 10),
        group(line(centre, "#b98a72", TRAIL_WIDTH), at=(0, 2)),
        group(line(centre, "#e3bb8c", TRAIL_WIDTH - 26, filter=blur(7)), at=(0, 4)),
        repeated(cobbles, 30),
        repeated(verge, 30),
    ]


def cobble(rng):
    size, tone = rng.uniform(4, 12), rng.choice(("#f0d3a8", "#c99c7c", "#dcb794", "#bfa0a0"))
    return [
        ellipse(0, 2, size + 1, size * 0.66, darker(tone, 0.4), opacity=0.6),
        ellipse(0, 0, size, size * 0.62, linear(lighter(tone, 0.2), tone)),
    ]


def stone_circle(rng):
    x, y = STONE_CIRCLE
    for i in range(8):
        dx, dy = polar(158, 45 * i + 22.5)
        yield x + dx, y + dy * 0.5, standing_stone(rng, rng.uniform(96, 118) if dy < 0 else rng.uniform(68, 86))


def fairy_ring():
    rings = [
        circle(0, 0, 104, stroke=RUNE, stroke_width=3, opacity=0.6),
        circle(0, 0, 84, stroke=RUNE, stroke_width=7, stroke_dasharray="4 18", opacity=0.6),
    ]
    spiral = line(f"M{points(polar(step * 0.9, step * 14) for step in range(64))}", RUNE, 5, opacity=0.8)
    return group(glow(0, 0, 260, "#4fc8e8", 0.55), rings, spiral, at=STONE_CIRCLE, scale=(1, 0.5))


def heather_drifts(rng):
    for x, y in scatter(rng, 78):
        colour = rng.choice(HEATHERS)
        for dx, dy in (polar(rng.uniform(0, 74), rng.uniform(0, 360)) for _ in range(7)):
            spot = x + dx, (y + dy * 0.6) % HEIGHT
            if is_open_ground(*spot, 80):
                yield *spot, heather(rng, rng.uniform(34, 52), colour)


def scenery(rng):
    yield from heather_drifts(rng)
    yield from stone_circle(rng)
    yield from ((x, y, boulder(rng, rng.uniform(12, 30))) for x, y in scatter(rng, 56) if is_open_ground(x, y, 84))
    yield from (
        (x, y, boulder(rng, size))
        for x, y, size in ((548, 606, 22), (574, 586, 14), (930, 766, 26), (372, 704, 17), (90, 650, 15))
    )
    yield from ((x, y, reeds(rng)) for x, y in ((600, 716), (628, 742), (900, 590), (936, 626), (850, 778), (420, 622)))
    yield from ((x, y, pine(rng, height)) for x, y, height in PINES)
    yield from ((x, y, blossom_tree(rng, height, tone)) for x, y, height, tone in BLOSSOMS)
    yield from ((x, y, toadstools(rng, tone)) for x, y, tone in TOADSTOOLS)
    yield from ((x, y, lamp_post(side)) for x, y, side in LAMPS)
    yield from ((x, y, sheep(facing)) for x, y, facing in SHEEP)
    yield *COTTAGE, cottage(rng)
    yield 540, 1334, fence(7, -7)
    yield 540, 1474, fence(7, 3)


def build(out):
    rng = random.Random(11)
    dusk = linear(
        (0, "#150e3c", 0.55), (0.2, "#2a1a5c", 0.06), (0.8, "#2a1a5c", 0.06), (1, "#150e3c", 0.55), end=(1, 0)
    )
    page = [
        turf(rng),
        water(rng),
        fairy_ring(),
        trail(rng),
        group(bridge(rng, 104, 102), at=(208, 662)),
        repeated((x + 30 * side, y, light_pool(150)) for x, y, side in LAMPS),
        repeated(scenery(rng)),
        rect(0, 0, WIDTH, HEIGHT, dusk),
        repeated((x, y, firefly(0, 0, rng.uniform(0.6, 1.2))) for x, y in scatter(rng, 70)),
    ]
    out.picture("map_trail.jpg", svg(WIDTH, HEIGHT, page))
