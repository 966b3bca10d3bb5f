"""The pictures of the particle presets. They are pale, because each preset tints its own."""

from assetkit.palette import GOLD, WHITE
from assetkit.svg import blur, centred, circle, ellipse, glow, group, line, linear, path, polar, radial, star

SIZE = 96


def sparkle(reach, waist):
    """Path data of a four-pointed glint with hollow sides."""
    return "M0,{0}Q{1},{2} {3},0Q{1},{1} 0,{3}Q{2},{1} {0},0Q{2},{2} 0,{0}Z".format(-reach, waist, -waist, reach)


def puff(radius):
    lobes = [circle(*polar(radius * 0.42, angle), radius * (0.4 + angle % 7 / 60), WHITE) for angle in range(0, 360, 60)]
    return group(lobes, circle(0, 0, radius * 0.55, WHITE), filter=blur(radius * 0.1), opacity=0.9)


def heart():
    outline = "M0,26C-44,-4 -22,-40 0,-15C22,-40 44,-4 0,26Z"
    return path(outline, linear(WHITE, "#d8d8d8"))


def coin():
    return [
        circle(0, 0, 34, linear(*GOLD), stroke=GOLD[2], stroke_width=4),
        circle(0, 0, 24, stroke=GOLD[0], stroke_width=3),
        path(star(16, 7), GOLD[0]),
    ]


def droplet():
    return [
        circle(0, 0, 26, radial((0, WHITE, 0.35), (0.75, WHITE, 0.6), (1, WHITE, 1))),
        ellipse(-9, -11, 8, 5, WHITE, transform="rotate(-20)"),
        line("M6,17Q15,13 18,4", WHITE, 3),
    ]


def build(out):
    pictures = {
        "smoke_particle": puff(44),
        "stars_magic_particle": [glow(0, 0, 40, WHITE, 0.7), path(sparkle(45, 5), WHITE)],
        "star_particle": [glow(0, 0, 48, GOLD[1], 0.9), path(star(28, 13), GOLD[0], stroke=WHITE, stroke_width=4)],
        "coin-particle": coin(),
        "fireworks": [glow(0, 0, 48, WHITE), path(sparkle(30, 3), WHITE), circle(0, 0, 8, WHITE)],
        "water_splash": droplet(),
    }
    for name, shapes in pictures.items():
        out.picture(f"{name}.png", centred(SIZE, SIZE, shapes))
    out.picture("hearts_change_needfix.png", centred(67, 61, heart()))
    out.picture("particles_reg_cannon.png", centred(56, 56, puff(25)))
