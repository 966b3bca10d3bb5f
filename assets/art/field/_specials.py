"""Bubbles that are not one of the six colours: obstacles and boosts."""

import math

from art.field._bubble import INSIDE, RADIUS, RAINBOW, Glass, gloss, shading, sparkle, sphere
from assetkit.palette import GOLD, STONE, WHITE, mix
from assetkit.svg import blob, blur, circle, ellipse, glow, group, line, linear, path, polar, polygon, radial, star

FIRE = ("#e22d12", "#ff8a16", "#ffd83a", "#fffbe0")
CANDY = ("#c9439f", "#ff8fd4", "#ffc9ec", "#fff4fc")
CANDY_BLUE = ("#4a8fdc", "#8fdcff", "#c9f8ff", "#ffffff")


def dark():
    smoke = [
        line(d, "#5b5670", 7, opacity=0.5, filter=blur(3)) for d in ("M-32,14Q-12,-8 6,6T34,-6", "M-18,30Q4,14 24,24")
    ]
    return [
        sphere(Glass("#57526b", "#262335", "#0c0a16")),
        smoke,
        circle(0, 0, 48, stroke="#77718f", stroke_width=1.4),
        gloss(0.5),
    ]


def stone():
    outer = [polar(r, a) for r, a in zip((49, 48, 49, 47, 49, 48, 49, 48, 49, 47), range(8, 368, 36))]
    inner = [(x - 3, y - 4) for x, y in (polar(r, a) for r, a in zip((29, 31, 28, 31, 30), range(8, 368, 72)))]
    facets = []
    for i in range(5):
        lit = 0.5 + 0.5 * math.cos(math.radians(44 + 72 * i + 35))
        corners = [inner[i], outer[2 * i], outer[2 * i + 1], outer[(2 * i + 2) % 10], inner[(i + 1) % 5]]
        facets.append(path(polygon(corners), mix(STONE[2], "#d2cfe0", lit * 0.9 + 0.05)))
    pits = [ellipse(x, y, r, r * 0.7, STONE[2], opacity=0.4) for x, y, r in ((-14, 4, 3), (-7, 12, 2), (12, -14, 2.4))]
    return [
        facets,
        path(polygon(inner), linear(*STONE[:2], end=(0.6, 1)), stroke="#dedbea", stroke_width=0.9, stroke_opacity=0.6),
        pits,
        line("M26,-12L14,-2L17,8L6,15M14,-2L5,-4", "#2e2a44", 2),
        path("M-40,22Q-30,14 -24,26Q-12,24 -10,36Q0,38 -2,47L-22,43Z", linear("#7fae62", "#35633f")),
        line(polygon(outer), "#211d36", 2),
    ]


def clear():
    film = radial((0.6, "#cfe4ff", 0.06), (0.88, "#bfd4ff", 0.28), (1, "#f0dcff", 0.75))
    tints = [line("M-38,20A43,43 0 0 0 0,43", "#7dfbff", 4), line("M20,-38A43,43 0 0 1 43,0", "#ff9df0", 4)]
    return [circle(0, 0, RADIUS, film), group(tints, filter=blur(1.6), opacity=0.7), gloss()]


def puffs(spots, colours):
    """A fluffy mass of (x, y, radius) balls, lit from the top left."""
    ball = radial((0, colours[3]), (0.55, colours[2]), (1, colours[1]), centre=(0.4, 0.32), radius=0.7)
    return [[circle(x, y, r + 1.8, colours[0]) for x, y, r in spots], [circle(x, y, r, ball) for x, y, r in spots]]


def cloud():
    spots = (
        (-4, -24, 22),
        (22, -16, 19),
        (-28, -6, 19),
        (31, 8, 17),
        (-24, 18, 19),
        (18, 24, 19),
        (-3, 28, 18),
        (0, 0, 26),
    )
    return puffs(spots, ("#6f6aa8", "#b3b2e2", "#ecebff", WHITE))


def swirl(colour, width, arms, reach=44):
    arm = f"M0,-6C14,-10 {reach * 0.62:.1f},2 {reach * 0.55:.1f},{reach * 0.8:.1f}"
    return [group(line(arm, colour, width), rotate=360 * i / arms) for i in range(arms)]


def black_hole():
    well = radial((0.25, "#000000"), (0.55, "#2a0a5e"), (0.86, "#7a2be0"), (0.95, "#d08bff"), (1, "#4a1496"))
    return [
        circle(0, 0, RADIUS, well),
        group(
            group(swirl("#12002e", 7, 5, 48), rotate=30), swirl("#d9a8ff", 2.4, 5), filter=blur(0.8), clip_path=INSIDE
        ),
        glow(0, 0, 40, "#000000"),
        circle(0, 0, 17, "#000000", stroke="#ff9df0", stroke_width=2, filter=blur(0.7)),
        sparkle(-27, -24, 6),
        sparkle(30, 18, 4),
    ]


def multicolour():
    blade = "M0,0C-4,-22 10,-44 34,-50L60,-4C42,-20 15,-16 0,0Z"
    blades = [
        group(path(blade, colour, stroke=WHITE, stroke_width=1.2), rotate=360 * i / len(RAINBOW))
        for i, colour in enumerate(RAINBOW)
    ]
    return [group(blades, clip_path=INSIDE), glow(0, 0, 34, WHITE), shading(), sparkle(0, 0, 20), gloss()]


def cotton_bomb():
    """Cotton candy with a fuse."""
    ring = [(*polar(29, angle), 17) for angle in range(20, 380, 45)]
    wisps = ("M-24,8C-22,-18 12,-24 22,-4", "M20,10C12,28 -12,26 -12,10C-12,0 2,-4 6,4")
    return [
        group(
            puffs(ring + [(0, 0, 31)], CANDY),
            [line(d, CANDY_BLUE[0], 7.5, opacity=0.5) + line(d, CANDY_BLUE[1], 6) + line(d, WHITE, 1.8) for d in wisps],
            at=(-2, 4),
            scale=0.94,
        ),
        group(
            line("M0,-6Q-1,-14 6,-16", "#4a2a1c", 5) + line("M0,-6Q-1,-14 6,-16", "#f0d9a8", 2.6),
            path("M-9,4V-4Q0,-9 9,-4V4Q0,8 -9,4Z", linear(*GOLD, end=(1, 0)), stroke="#6b3a10", stroke_width=1.5),
            at=(20, -28),
            rotate=36,
        ),
        glow(36, -37, 13, FIRE[1]),
        sparkle(36, -37, 12, "#fff3a6"),
    ]


def flame(phase=0.0, colours=FIRE):
    """A flame 56 wide and 90 high whose round foot is centred on the origin; it loops as `phase` goes from 0 to 1."""

    def layer(colour, size, lag):
        def tip(x, y, offset):
            turn = 2 * math.pi * (phase + lag + offset)
            return [(x + 5 * math.sin(turn), y + 6 * math.cos(turn))] * 2

        corners = [(-16, 29), (-33, 6), (-22, -16), *tip(-22, -34, 0.3), (-10, -18), (-11, -40), *tip(3, -60, 0)]
        corners += [(8, -36), (15, -20), *tip(24, -38, 0.6), (25, -14), (33, 6), (16, 29)]
        return group(path(blob(corners), colour), at=(0, 22 * (1 - size)), scale=size)

    return [layer(colour, size, i * 0.12) for i, (colour, size) in enumerate(zip(colours, (1, 0.82, 0.6, 0.36)))]


def fireball():
    core = Glass(FIRE[3], FIRE[1], "#c21a0c")
    return [
        sphere(core),
        group(swirl(FIRE[2], 6, 5), filter=blur(1.5), clip_path=INSIDE),
        glow(0, 0, 38, FIRE[3]),
        gloss(0.7),
    ]


def lightning_ball():
    bolt = "M8,-32L-17,5H-3L-9,32L18,-8H3Z"
    return [
        sphere(Glass("#d8ffe0", "#1fbf8a", "#07505a")),
        path(bolt, WHITE, stroke=WHITE, stroke_width=7, filter=blur(4)),
        path(bolt, linear(WHITE, "#fff07a"), stroke="#07505a", stroke_width=2),
        gloss(0.8),
    ]


def starburst(radius, colour, tips=12, **attributes):
    return path(star(radius, radius * 0.3, tips), radial((0, colour), (0.4, colour, 0.7), (1, colour, 0)), **attributes)
