"""What people have put on the moor. Each thing stands on the origin."""

from assetkit.palette import LANTERN, OUTLINE, WHITE, WOOD, darker, lighter
from assetkit.svg import circle, clip, ellipse, glow, group, line, linear, path, radial, rect

from art.ui._nature import ground_shadow, lantern

_EDGE = dict(stroke="#24142c", stroke_width=3)
_LIT_PANE = radial("#fffbd0", "#ffc850", "#f08a28", radius=0.75)
_TIMBER = linear(WOOD[0], WOOD[1], end=(1, 0))


def light_pool(radius, opacity=0.55):
    """Lantern light lying on the ground."""
    return group(glow(0, 0, radius, LANTERN, opacity), scale=(1, 0.6))


def lamp_post(side=1):
    """The lantern hangs to the right, or with `side` -1 to the left."""
    post = "M0,0Q-4,-60 0,-104Q3,-124 34,-120"
    return group(
        ground_shadow(20),
        line(post, OUTLINE, 12),
        line(post, _TIMBER, 7),
        group(lantern(0.85), at=(30, -120), scale=0.62),
        scale=(side, 1),
    )


def _window(x, y):
    return [
        glow(x, y, 52, LANTERN, 0.6),
        rect(x - 15, y - 16, 30, 32, _LIT_PANE, 7, **_EDGE),
        line(f"M{x},{y - 16}v32M{x - 15},{y}h30", "#4a2820", 2.5),
    ]


def cottage(rng):
    """Thatched, about 260 wide and 230 high."""
    walls = "M-98,-92V-4Q0,10 98,-4V-92Z"
    roof = "M-126,-76Q-112,-130 -80,-172Q0,-186 80,-172Q112,-130 126,-76Q84,-64 40,-76Q0,-112 -40,-76Q-84,-64 -126,-76Z"
    stones = [
        rect(rng.uniform(-104, 84), rng.uniform(-70, -8), rng.uniform(14, 26), 10, "#7c6e9c", 5, opacity=0.4)
        for _ in range(34)
    ]
    straws = []
    for _ in range(170):
        x, y = rng.uniform(-125, 125), rng.uniform(-190, -80)
        straws.append(line(f"M{x:.0f},{y:.0f}l{x * 0.06:.1f},20", rng.choice(("#f2cc8a", "#5a3428")), 1.8, opacity=0.4))
    smoke = [glow(62 + 5 * i * i * 0.6, -214 - 17 * i, 20 + 5 * i, "#d8d0f5", 0.5 - 0.06 * i) for i in range(6)]
    return [
        ground_shadow(170, 0.65),
        group(light_pool(150, 0.6), at=(0, 22)),
        path(walls, linear("#8c7aa8", "#dccbd6", "#b9a4bc"), **_EDGE),
        group(stones, clip_path=clip(path(walls))),
        _window(-62, -38),
        _window(62, -38),
        path("M-22,2V-46A22,22 0 0 1 22,-46V2Z", linear("#2fa79c", "#17606e"), **_EDGE),
        line("M-7,-64V0M7,-64V0", "#0f3f50", 1.6),
        circle(0, -46, 8, _LIT_PANE, **_EDGE),
        circle(14, -24, 3, LANTERN),
        smoke,
        rect(48, -204, 28, 44, linear("#a49cc4", "#5b5884", end=(1, 0)), 3, **_EDGE),
        rect(44, -209, 36, 10, "#8f8bb4", 3, **_EDGE),
        path(roof, linear("#d9a662", "#a8703e", "#6e4030", end=(0.25, 1))),
        group(straws, clip_path=clip(path(roof))),
        line("M-84,-160Q0,-174 84,-160", "#5a3428", 4, stroke_dasharray="14 8"),
        path(roof, **_EDGE),
    ]


def fence(posts, slope=0):
    """Runs to the right, dropping by `slope` from post to post."""
    length, drop = 38 * (posts - 1), slope * (posts - 1)
    rails = "".join(f"M-8,{-level}l{length + 16},{drop}" for level in (14, 30))
    yield [line(rails, "#24142c", 9), line(rails, "#8a5a40", 5)]
    for i in range(posts):
        yield group(
            ground_shadow(13),
            path("M-5,0V-38L0,-44L5,-38V0Z", _TIMBER, stroke="#24142c", stroke_width=2),
            at=(38 * i, slope * i),
        )


def bridge(rng, width, length):
    """A footbridge running up the picture, centred on the origin."""
    yield rect(-width / 2, -length / 2 + 10, width + 12, length, "#0d0b2a", 12, opacity=0.45)
    for y in range(-length // 2, length // 2, 17):
        tone = lighter(WOOD[0], rng.uniform(0, 0.2))
        yield rect(
            -width / 2 + rng.uniform(-3, 3),
            y,
            width,
            16,
            linear(tone, darker(tone, 0.25)),
            3,
            stroke="#2e1820",
            stroke_width=2,
        )
    for x in (-width / 2, width / 2):
        rail = f"M{x},{-length / 2 - 14}Q{x * 1.12},-24 {x},{length / 2 - 18}"
        yield [line(rail, "#24142c", 11), line(rail, "#b87c4c", 6)]
        yield [rect(x - 7, y - 26, 14, 30, _TIMBER, 5, **_EDGE) for y in (-length / 2 + 4, length / 2 + 2)]


def sheep(facing=1):
    puffs = ((-18, -22, 13), (-4, -30, 14), (12, -28, 13), (19, -19, 11), (4, -16, 13), (-12, -15, 11))
    fleece = linear("#fdf4ff", "#b3a8d8", start=(0, -44), end=(0, -2), absolute=True)
    head = [
        [group(ellipse(0, 0, 7, 3.4, "#33264a"), at=(side * 11, -3), rotate=side * 24) for side in (-1, 1)],
        ellipse(0, 1, 9, 11.5, "#42325c"),
        [[circle(x, 0, 2.6, WHITE), circle(x + 0.5, 0.4, 1.3, OUTLINE)] for x in (-3.6, 3.6)],
        [circle(x, -9, 5, "#fdf4ff") for x in (-4, 4)],
    ]
    legs = line("M-14,-8V1M-5,-8V3M9,-8V3M17,-8V1", "#2a1e40", 4.5)
    wool = [
        [circle(x, y, radius + 1.8, "#3a3060") for x, y, radius in puffs],
        [circle(*puff, fleece) for puff in puffs],
    ]
    return [ground_shadow(38), group(legs, wool, group(head, at=(27, -27), rotate=-8), scale=(facing, 1))]
