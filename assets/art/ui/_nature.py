"""What grows and stands on the moor. Each thing stands on the origin; `rng` varies it."""

from assetkit.palette import FIREFLY, GOLD, LANTERN, OUTLINE, WHITE, darker, lighter, mix
from assetkit.svg import blob, circle, clip, ellipse, glow, group, line, linear, path, points, polar, radial, rect

HEATHERS = ("#b052e6", "#d95cd6", "#8a55ea", "#e86cc4")
SHADE = "#0d0b2a"
RUNE = "#8ff0ff"
_RUNES = (
    "M0,0a3,3 0 1 1 4,3a8,8 0 1 1 3,-13",
    "M3,-11A11,11 0 1 0 10,5A9,9 0 0 1 3,-11Z",
    "M0,-12L8,0L0,12L-8,0Z",
    "M-9,-7q4,-5 9,0t9,0M-9,1q4,-5 9,0t9,0M-9,9q4,-5 9,0t9,0",
)


def ground_shadow(width, opacity=0.5):
    return ellipse(
        width * 0.12, 2, width, width * 0.34, radial((0, SHADE, 1), (0.55, SHADE, 0.7), (1, SHADE, 0)), opacity=opacity
    )


def firefly(x, y, size=1):
    return [glow(x, y, 20 * size, "#d8f56a", 0.5), glow(x, y, 7 * size, FIREFLY), circle(x, y, 1.8 * size, WHITE)]


def _blade(lean, tall):
    root = lean * 0.3
    up = f"M{root - 2:.1f},0Q{root:.1f},{-tall * 0.7:.1f} {lean:.1f},{-tall:.1f}"
    return f"{up}Q{lean * 0.5:.1f},{-tall * 0.5:.1f} {root + 2:.1f},0Z"


def grass(rng, colour, height=20):
    blades = ((rng.uniform(-0.7, 0.7) * height, rng.uniform(0.6, 1) * height) for _ in range(5))
    return path("".join(_blade(*blade) for blade in blades), colour)


def heather_sprig(rng, length, colour):
    """One flowering stem, leaning a little."""
    bend = rng.uniform(-0.14, 0.14) * length
    yield line(f"M0,0Q0,{-length / 2:.1f} {bend:.1f},{-length:.1f}", "#2c5a4a", length * 0.03)
    for step in range(15):
        along = 0.36 + 0.64 * step / 14
        size = length * 0.062 * (1.3 - along * 0.75)
        x, y = bend * along**2 + (1 if step % 2 else -1) * size * 0.85, -length * along
        tone = mix(darker(colour, 0.35), lighter(colour, 0.25), along * rng.uniform(0.6, 1))
        yield ellipse(x, y, size, size * 1.15, tone)
        yield circle(x - size * 0.25, y - size * 0.35, size * 0.4, lighter(tone, 0.2))


def heather(rng, size=40, colour=None):
    """A clump of heather."""
    colour = colour or rng.choice(HEATHERS)
    yield ground_shadow(size * 0.9, 0.45)
    yield ellipse(0, -size * 0.2, size * 0.55, size * 0.3, darker(colour, 0.72), opacity=0.7)
    for lean in (-58, 56, -40, 38, -20, 21, 0, -30, 10):
        yield group(
            heather_sprig(rng, size * rng.uniform(0.75, 1.1), colour), at=(lean * size / 170, 0), rotate=lean * 0.75
        )


def leaf(length, tones=("#7fd067", "#2f8a4e")):
    shape = f"M0,0Q{length * 0.36},{-length * 0.45} 0,{-length}Q{-length * 0.36},{-length * 0.45} 0,0Z"
    return [
        path(shape, linear(*tones), stroke="#173c34", stroke_width=length * 0.045),
        line(f"M0,0V{-length * 0.75}", "#173c34", length * 0.025, opacity=0.5),
    ]


def posy(rng, size):
    """A fan of heather and leaves, for trimming frames."""
    sprigs = [
        group(heather_sprig(rng, size * rng.uniform(0.85, 1.1), HEATHERS[i % 4]), rotate=lean)
        for i, lean in enumerate((-44, 42, -22, 20, 0))
    ]
    return [sprigs, [group(leaf(size * 0.5), rotate=lean) for lean in (-72, 70, -32, 34)]]


def boulder(rng, size):
    corners = [
        (x * size * rng.uniform(0.85, 1.15), y * size * rng.uniform(0.85, 1.15))
        for x, y in ((-1.1, 0.25), (-0.95, -0.6), (-0.2, -1.05), (0.75, -0.8), (1.15, 0.25), (0, 0.35))
    ]
    shape = blob(corners)
    top = ellipse(-size * 0.25, -size * 0.72, size * 0.8, size * 0.42, "#c3bbe0", opacity=0.45)
    return [
        ground_shadow(size * 1.5),
        path(shape, linear("#8f8bb4", "#5b5884", "#363458", end=(0.5, 1)), stroke="#232044", stroke_width=2),
        group(top, clip_path=clip(path(shape))),
    ]


def standing_stone(rng, height, light=RUNE):
    """A menhir with a glowing rune."""
    half = height * rng.uniform(0.22, 0.27)
    peak = rng.uniform(-0.4, 0.4)

    def through(*corners):
        return "M" + points((x * half, -y * height) for x, y in corners)

    shape = (
        through((-1, 0), (-1.08, 0.45), (-0.72, 0.9), (peak, 1), (0.74, 0.86), (1.05, 0.4), (1, 0), (0, -0.05)) + "Z"
    )
    side = through((peak, 1), (0.45, 0.78), (0.6, 0.35), (0.45, -0.2), (2, -0.2), (2, 1))
    moss = [
        ellipse(rng.uniform(-half, half), rng.uniform(-8, 4), half * 0.5, height * 0.08, "#3f8a62", opacity=0.8)
        for _ in range(4)
    ]
    rune = rng.choice(_RUNES)
    return [
        ground_shadow(half * 2.2, 0.6),
        path(shape, linear("#b2abd2", "#7a76a4", "#4b4976"), stroke="#211e42", stroke_width=height * 0.028),
        group(path(side, "#27244e", opacity=0.45), moss, clip_path=clip(path(shape))),
        line(
            through((-0.92, 0.46), (-0.62, 0.86), (peak, 0.96)),
            "#ffd9e8",
            height * 0.02,
            opacity=0.6,
        ),
        group(
            glow(0, 0, 30, light, 0.6),
            line(rune, lighter(light, 0.4), 2.8),
            at=(-half * 0.18, -height * 0.52),
            scale=height / 95,
        ),
    ]


def pine(rng, height, tone=None):
    tone = tone or rng.choice(("#1f6a66", "#1c5c68", "#27705f"))
    yield ground_shadow(height * 0.42, 0.6)
    yield rect(-height * 0.04, -height * 0.2, height * 0.08, height * 0.2, "#3b2430", 3)
    for tier in range(4):
        half, foot, rise = (
            height * (0.33 - 0.065 * tier),
            -height * (0.13 + 0.19 * tier),
            height * (0.38 - 0.025 * tier),
        )
        fringe = f"q{-half / 5},{half * 0.26} {-half / 2},{{}}"
        hem = "".join(fringe.format(drop * half) for drop in (0.1, 0.04, -0.04, -0.1))
        top, waist = f"0,{foot - rise}", f"{half * 0.35},{foot - rise * 0.4}"
        shape = f"M{top}Q{waist} {half},{foot}{hem}Q-{waist} {top}Z"
        yield group(path(shape, SHADE, opacity=0.3), at=(0, height * 0.03), scale=(0.9, 1))
        yield path(
            shape,
            linear(lighter(tone, 0.14 + 0.05 * tier), tone, darker(tone, 0.55), start=(0.1, 0.2), end=(0.9, 0.9)),
            stroke=darker(tone, 0.7),
            stroke_width=1.6,
        )


def blossom_tree(rng, height, tone="#a552b8"):
    """A round-headed tree in flower."""
    unit = height / 100
    puffs = ((-27, -50, 20), (28, -52, 20), (0, -48, 21), (-20, -72, 21), (20, -74, 20), (0, -84, 19), (-3, -64, 19))
    fill = radial(lighter(tone, 0.25), tone, darker(tone, 0.5), centre=(0.36, 0.22), radius=0.85)
    crown = [[circle(x, y, radius + 1.2, darker(tone, 0.72)) for x, y, radius in puffs]]
    for x, y, radius in puffs:
        flecks = [polar(radius * rng.uniform(0.2, 0.92), rng.uniform(-120, 70)) for _ in range(16)]
        crown += [
            circle(x, y, radius, fill),
            [
                circle(x + dx, y + dy, rng.uniform(1, 2.6), lighter(tone, rng.uniform(0.2, 0.55)), opacity=0.8)
                for dx, dy in flecks
            ],
        ]
    trunk = path(
        "M-11,1Q-3,-10 -5,-44H6Q3,-10 12,1Q0,5 -11,1Z",
        linear("#7a4a44", "#3b2232", end=(1, 0)),
        stroke="#24142c",
        stroke_width=1.2,
    )
    return [ground_shadow(height * 0.55, 0.6), group(trunk, crown, scale=unit)]


def toadstools(rng, tone="#ff6f61"):
    yield glow(0, -10, 44, tone, 0.35)
    for x, y, size in ((-13, -2, 0.7), (14, 1, 0.55), (0, 4, 1)):
        cap = path(
            "M-15,-14Q-14,-31 0,-31Q14,-31 15,-14Q0,-9 -15,-14Z",
            linear(lighter(tone, 0.3), darker(tone, 0.2)),
            stroke=darker(tone, 0.65),
            stroke_width=1.6,
        )
        spots = [circle(*spot, WHITE, opacity=0.9) for spot in ((-7, -20, 2.4), (2, -25, 2), (8, -18, 2.2))]
        yield group(
            path("M-4,-14L-5,0Q0,2 5,0L4,-14Z", "#f1dcc8"),
            cap,
            spots,
            at=(x, y),
            scale=size,
            rotate=rng.uniform(-12, 12),
        )


def lantern(halo=0.8):
    """A lit lantern, 80 high, hanging from the origin."""
    iron = dict(stroke=OUTLINE, stroke_width=2.5)
    brass = linear(GOLD[1], GOLD[2])
    return [
        glow(0, 46, 78, LANTERN, halo),
        circle(0, 6, 6.5, stroke=OUTLINE, stroke_width=5.5),
        circle(0, 6, 6.5, stroke=GOLD[1], stroke_width=2.2),
        path("M-17,27Q-25,48 -14,70H14Q25,48 17,27Z", radial(WHITE, "#ffe98a", "#ff9d2e", radius=0.62), **iron),
        line("M-7,27Q-11,48 -6,70M7,27Q11,48 6,70", "#b8690f", 1.5, opacity=0.7),
        path("M-22,28Q-14,12 0,12Q14,12 22,28Z", brass, **iron),
        rect(-17, 68, 34, 9, brass, 3.5, **iron),
    ]
