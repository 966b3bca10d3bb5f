"""The five pictures of the "magictime2" animation, which announces the win bonus."""

import random

from assetkit.palette import CREAM, FIREFLY, GOLD, HEATHER, INDIGO, LANTERN, NIGHT, OUTLINE, PLUM, VIOLET, WHITE
from assetkit.svg import blur, centred, circle, ellipse, glow, group, line, linear, path, polar, polygon, radial, shadow
from assetkit.svg import star, svg, text

# The armature fits each picture to its texture record, so those with fine edges can be drawn larger.
SHARP = 1.5


def sharp(width, height, *shapes):
    return centred(round(width * SHARP), round(height * SHARP), shapes, zoom=SHARP)


def twinkle(x, y, radius, colour=FIREFLY):
    return group(glow(0, 0, radius * 1.5, colour, 0.6), path(star(radius, radius * 0.28, 4), colour), at=(x, y))


def backdrop():
    """A night-sky rosette with a golden rim."""
    chance = random.Random(3)
    rays = [
        path(polygon([(0, 0), polar(262, angle - 6), polar(262, angle + 6)]), HEATHER, opacity=0.16)
        for angle in range(0, 360, 24)
    ]
    stars = [
        twinkle(*polar(chance.uniform(175, 245), angle + chance.uniform(-8, 8)), chance.uniform(6, 13))
        for angle in range(0, 360, 22)
    ]
    rosette = path(star(300, 270, 20), radial(PLUM, VIOLET, INDIGO), stroke=linear(*GOLD), stroke_width=9)
    return centred(687, 633, group(group(rosette, filter=shadow(0, 4, 4)), rays, stars, scale=(1.09, 1)))


def bubble(x, y, radius, light, dark):
    glass = radial(WHITE, light, dark, centre=(0.35, 0.3), radius=0.8)
    return [glow(x, y, radius * 1.7, light, 0.5), circle(x, y, radius, glass, stroke=OUTLINE, stroke_width=2.5)]


def hat():
    """Upturned, with its opening where the spray of sparks starts, and bubbles rising from it."""
    felt = linear("#4a3d86", INDIGO, NIGHT, start=(0, 0), end=(1, 0))
    rim = dict(stroke=OUTLINE, stroke_width=4)
    return sharp(
        179, 306,
        path("M-56,45L-62,130Q0,160 62,130L56,45Z", felt, **rim),
        path("M-57,62Q0,88 57,62L59,88Q0,116 -59,88Z", linear(*GOLD)),
        ellipse(0, 42, 85, 27, linear("#6a5ab0", INDIGO), **rim),
        ellipse(0, 39, 53, 14, radial(FIREFLY, LANTERN, "#b8690f")),
        bubble(6, -4, 31, "#ff8fd0", "#b0247a"),
        bubble(38, -66, 25, "#8fe3ff", "#1f74c0"),
        bubble(-4, -114, 20, "#c2f776", "#2f8f2a"),
    )  # fmt: skip


def title():
    def word(letters, y, size):
        ink = linear(WHITE, CREAM, GOLD[1])
        return [
            text(letters, 0, y, size, OUTLINE, stroke=OUTLINE, stroke_width=26, filter=shadow(0, 6, 3)),
            text(letters, 0, y, size, ink, stroke=ink, stroke_width=7),
        ]

    return sharp(430, 311, group(word("MAGIC", -22, 104), word("TIME!", 88, 104), rotate=-8))


def wand():
    return sharp(
        151, 86,
        line("M-66,30L36,-10", OUTLINE, 15),
        line("M-66,30L36,-10", "#8a5a9e", 8),
        line("M-66,30L-50,24", CREAM, 8),
        group(path(star(27, 13), linear(*GOLD), stroke=OUTLINE, stroke_width=3.5), at=(44, -12), rotate=15),
    )  # fmt: skip


def spray():
    """Sparks that fan upwards from the picture's pivot."""
    chance = random.Random(11)
    mouth = (359, 552)
    trails, sparks = [], []
    for tip in ((70, 150), (170, 70), (290, 45), (400, 80), (480, 190)):
        bend = (mouth[0] + (tip[0] - mouth[0]) * 0.1, tip[1] + 110)
        curve = "M{},{}Q{},{} {},{}".format(*mouth, *bend, *tip)
        trails.append(line(curve, LANTERN, 7, opacity=0.5, filter=blur(3)))
        for t in (0.35, 0.52, 0.68, 0.84, 1):
            x, y = ((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(mouth, bend, tip))
            colour = chance.choice((FIREFLY, WHITE, "#ffc2f0"))
            sparks.append(twinkle(x + chance.uniform(-12, 12), y, 7 + 19 * t * chance.uniform(0.6, 1), colour))
    return svg(529, 569, trails, sparks)


def build(out):
    for name, picture in dict(bg=backdrop, hat=hat, text=title, wand=wand, magic=spray).items():
        out.picture(f"magictime_{name}.png", picture())
