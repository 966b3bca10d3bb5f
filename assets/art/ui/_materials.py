"""What the interface is made of: wood, parchment, gold, enamel and lettering."""

import random

from assetkit.palette import CREAM, GOLD, OUTLINE, WHITE, WOOD, darker, lighter
from assetkit.svg import blur, circle, clip, custom_filter, element, ellipse, group, line, linear, path, radial, rect
from assetkit.svg import shadow, text

# Enamels, from light to dark.
PURPLE = ("#d99cf5", "#9450d0", "#4d2487")
BLUE = ("#8fdcff", "#3a8fe6", "#1f459c")
AMBER = ("#ffe27a", "#ffa224", "#b5560d")
TEAL = ("#8af0d2", "#22ad9c", "#12606e")
SLATE = ("#b9b3cf", "#7f7899", "#4a4463")

INK = "#5a3220"
POLISHED_GOLD = linear((0, GOLD[0]), (0.35, GOLD[1]), (0.7, "#e0961c"), (1, GOLD[2]))
SOFT_SHADOW = shadow(0, 5, 4, "#0b0620", 0.5)


def bevel(depth, light=0.6, shade=0.5):
    """For `filter=`: lights a shape's upper edges and shades its lower ones. A negative depth sinks the shape."""
    return custom_filter(
        _inner_edge("light", depth, "#fff6dc", light),
        _inner_edge("shade", -depth, "#1c0a1e", shade),
        element("feMerge", (element("feMergeNode", **{"in": layer}) for layer in ("SourceGraphic", "light", "shade"))),
    )


def _inner_edge(name, offset, colour, opacity):
    return [
        element("feOffset", dx=offset * 0.25, dy=offset, **{"in": "SourceAlpha"}),
        element("feGaussianBlur", stdDeviation=abs(offset) * 0.45, result="moved"),
        element("feComposite", in2="moved", operator="out", result="edge", **{"in": "SourceAlpha"}),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="edge", operator="in", result=name),
    ]


def mottle(shape, frequency, colour, opacity, seed=3):
    """Cloudy stains of `colour` over a filled shape."""
    noise = custom_filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed),
        element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3.2 0 0 0 -1.35", result="stains"),
        element("feFlood", flood_color=colour),
        element("feComposite", in2="stains", operator="in"),
        element("feComposite", in2="SourceAlpha", operator="in"),
    )
    return group(shape, filter=noise, opacity=opacity)


def rounded(x, y, width, height, radius):
    """Path data of a rounded rectangle."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius},{radius} 0 0 1"
    return (
        f"M{x + radius},{y}h{across}{arc} {radius},{radius}v{down}{arc} {-radius},{radius}"
        f"h{-across}{arc} {-radius},{-radius}v{-down}{arc} {radius},{-radius}Z"
    )


def grain(x, y, width, height, seed):
    """Wood grain running across a box."""
    rng = random.Random(seed)
    for _ in range(int(width * height / 900)):
        start, level, length = rng.uniform(x - 80, x + width), rng.uniform(y, y + height), rng.uniform(90, 320)
        streak = (
            f"M{start:.0f},{level:.1f}q{length / 4:.0f},{rng.uniform(-5, 5):.1f} {length / 2:.0f},0t{length / 2:.0f},0"
        )
        colour = rng.choice(("#24100c", "#24100c", "#e0a064"))
        yield line(streak, colour, rng.uniform(1, 2.6), opacity=rng.uniform(0.08, 0.26))


def plank(x, y, width, height, radius, seed=1, tones=WOOD):
    outline = rounded(x, y, width, height, radius)
    face = [path(outline, linear(*tones)), group(grain(x, y, width, height, seed), clip_path=clip(path(outline)))]
    return [path(outline, OUTLINE, stroke=OUTLINE, stroke_width=7), group(face, filter=bevel(4, 0.45, 0.6))]


def parchment(outline):
    sheet = path(outline, radial((0, "#fff6dc"), (0.6, "#f8e6b9"), (1, "#e8c78b"), centre=(0.5, 0.42), radius=0.75))
    scorch = line(outline, "#a8642c", 26, opacity=0.55, filter=blur(14))
    stains = [mottle(sheet, 0.009, "#c9934e", 0.2), mottle(sheet, 0.5, "#a87840", 0.09)]
    return [sheet, stains, group(scorch, clip_path=clip(path(outline)))]


def gold_trim(outline, width):
    return [line(outline, OUTLINE, width + 5), line(outline, POLISHED_GOLD, width, filter=bevel(width / 4, 0.8, 0.45))]


def stud(x, y, radius):
    return [
        circle(x, y + radius * 0.2, radius * 1.2, OUTLINE, opacity=0.7),
        circle(x, y, radius, radial(*GOLD, centre=(0.35, 0.3), radius=0.75)),
    ]


def lozenge(x, y, width, height, tones):
    """A glossy enamel key with a lip below it."""
    radius, lip = height * 0.38, height * 0.1
    face = rounded(x, y, width, height - lip, radius)
    shine = rounded(x + radius * 0.42, y + height * 0.07, width - radius * 0.84, height * 0.38, height * 0.19)
    edge = darker(tones[2], 0.55)
    return [
        path(
            rounded(x, y, width, height, radius),
            tones[2],
            stroke=edge,
            stroke_width=8,
            paint_order="stroke",
            filter=SOFT_SHADOW,
        ),
        path(face, linear((0, tones[0]), (0.6, tones[1]), (1, darker(tones[1], 0.08))), filter=bevel(4, 0.75, 0.25)),
        path(shine, linear((0, WHITE, 0.5), (1, WHITE, 0.06))),
        group(
            ellipse(0, 0, height * 0.1, height * 0.045, WHITE, opacity=0.9),
            at=(x + radius * 0.8, y + height * 0.19),
            rotate=-32,
        ),
    ]


def medallion(tones, *emblem):
    """A round enamel button in a gold ring, of radius 50."""
    return [
        circle(0, 0.6, 50.5, OUTLINE, filter=shadow(0, 3, 2.2, "#0b0620", 0.55)),
        circle(0, 0, 48, POLISHED_GOLD, filter=bevel(1.8, 0.8, 0.5)),
        circle(0, 0, 41.5, darker(tones[2], 0.45)),
        circle(0, 0, 40, radial((0, tones[0]), (0.55, tones[1]), (1, tones[2]), centre=(0.5, 0.2), radius=0.9)),
        line("M-27,25A37,37 0 0 0 27,25", tones[0], 2.5, opacity=0.55, filter=blur(1)),
        ellipse(0, -20, 28, 17, linear((0, WHITE, 0.5), (1, WHITE, 0.02))),
        emblem,
    ]


def lettering(words, x, y, size, fill=None, edge=OUTLINE):
    """Plump display text with an outline, centred on (x, y)."""
    baseline = y + size * 0.35
    fill = fill or linear(WHITE, CREAM, "#ffd98a", start=(0, y - size * 0.4), end=(0, y + size * 0.45), absolute=True)
    return [
        text(words, x, baseline + size * 0.05, size, edge, stroke=edge, stroke_width=size * 0.18),
        text(words, x, baseline, size, edge, stroke=edge, stroke_width=size * 0.18),
        text(words, x, baseline, size, fill, stroke=fill, stroke_width=size * 0.045),
    ]


def ribbon(width, tones=PURPLE):
    """A swallow-tailed banner around the origin, about 150 high."""
    half = width / 2 - 84
    band = f"M{-half},-54Q0,-84 {half},-54L{half - 6},58Q0,34 {6 - half},58Z"
    tail = [
        path(
            f"M{half - 50},-22L{half + 78},-12L{half + 44},34L{half + 72},86L{half - 56},78Z",
            linear(tones[1], tones[2]),
            stroke=OUTLINE,
            stroke_width=6,
        ),
        line(f"M{half},-7L{half + 56},-2M{half - 40},67L{half + 52},73", GOLD[1], 3.5, opacity=0.7),
        path(f"M{half - 6},56L{half - 56},78L{half - 56},40Z", darker(tones[2], 0.55), stroke=OUTLINE, stroke_width=5),
    ]
    folds = linear((0, tones[2], 0.7), (0.12, tones[2], 0), (0.88, tones[2], 0), (1, tones[2], 0.7), end=(1, 0))
    hems = f"M{8 - half},-42Q0,-71 {half - 8},-42M{13 - half},45Q0,21 {half - 13},45"
    cloth = [
        path(band, OUTLINE, stroke=OUTLINE, stroke_width=10),
        path(band, linear(lighter(tones[1], 0.2), tones[1], darker(tones[1], 0.3)), filter=bevel(4, 0.5, 0.35)),
        path(band, folds),
        line(hems, GOLD[1], 4),
    ]
    return group(tail, group(tail, scale=(-1, 1)), cloth, filter=shadow(0, 7, 5, "#1c0a1e", 0.45))


def sunk(x, y, width, height, radius, colour, opacity=1):
    """A recess."""
    return [
        rect(x, y + 2.5, width, height, "#fff6dc", radius, opacity=0.22),
        rect(x, y, width, height, colour, radius, opacity=opacity, filter=bevel(-6, 0, 0.6)),
    ]
