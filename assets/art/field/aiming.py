"""Aim dots, sights, arrows and the streak behind a shot."""

from art.field._bubble import COLOURS
from assetkit.palette import CREAM, GOLD, NIGHT, OUTLINE, WHITE
from assetkit.svg import centred, circle, glow, group, line, linear, path, radial, rect, shadow, svg

SIGHT_COLOURS = [glass.body for glass in COLOURS.values()] + ["#77718f", WHITE]


def sight(colour, cross_hairs=False):
    marks = "M-30,-64A70,70 0 0 1 30,-64M0,-98V-80" + ("M0,-56V-20" if cross_hairs else "")
    strokes = ((NIGHT, 17, 0.7), (WHITE, 12, 1), (colour, 7, 1))
    quarters = [
        group(line(marks, c, width, opacity=opacity), rotate=90 * i) for c, width, opacity in strokes for i in range(4)
    ]
    return centred(220, 220, quarters, circle(0, 0, 9, colour, stroke=WHITE, stroke_width=3))


def dot():
    """White, to be tinted."""
    return centred(
        40,
        40,
        glow(0, 0, 20, WHITE, 0.8),
        circle(0, 0, 13, radial((0.6, WHITE), (1, "#c8c8c8"), centre=(0.42, 0.38), radius=0.62)),
    )


def dot_rim():
    """Stays white, so that a dark blue dot shows against the night sky."""
    edge = circle(0, 0, 17, stroke=NIGHT, stroke_width=3, opacity=0.45)
    return centred(40, 40, edge, circle(0, 0, 14.5, stroke=WHITE, stroke_width=3.6), circle(-4, -5, 3, WHITE))


def swap_arrows():
    shaft, head = "M-44,-16A47,47 0 0 1 20,-42.5", "M24,-54L37,-30L12,-31Z"
    arrow = [
        line(shaft, OUTLINE, 12),
        path(head, OUTLINE, stroke=OUTLINE, stroke_width=8),
        line(shaft, CREAM, 6.5),
        path(head, CREAM, stroke=CREAM, stroke_width=2.5),
    ]
    return centred(128, 128, arrow, group(arrow, rotate=180))


def arrow(size, rotation):
    outline = "M0,-52L44,0H19V48H-19V0H-44Z"
    face = linear(*GOLD, end=(1, 0.5))
    shape = [
        path(outline, OUTLINE, stroke=OUTLINE, stroke_width=16),
        path(outline, face, stroke=face, stroke_width=7),
        line("M-33,-6L-2,-43M-13,2V42", WHITE, 4, opacity=0.75),
    ]
    return centred(size, size, group(shape, rotate=rotation, filter=shadow(0, 0, 4, GOLD[1], 0.7)), zoom=size / 140)


def streak():
    return svg(32, 32, rect(0, 0, 32, 32, linear((0, WHITE, 0), (0.5, WHITE, 0.7), (1, WHITE, 0), end=(1, 0))))


def build(out):
    out.atlas(
        "eyesight_sprite.plist", {f"eyesight_{i}.png": sight(colour) for i, colour in enumerate(SIGHT_COLOURS, 1)}
    )
    out.picture("eyesight.png", sight(GOLD[1]))
    out.picture("eyesight_sniper.png", sight("#ea1c2c", cross_hairs=True))
    out.picture("laser_dot.png", dot())
    out.picture("laser_dot_rim.png", dot_rim())
    out.picture("swap_arrow.png", swap_arrows())
    out.picture("tutorial_arrow.png", arrow(140, 0))
    out.picture("arrow_firstlevel_2.png", arrow(64, 90))
    out.picture("texture.png", streak())
