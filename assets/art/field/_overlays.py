"""What lies over a bubble to show its kind. Each leaves enough of the glass free for its colour to be read."""

from art.field._bubble import INSIDE, RAINBOW, sparkle
from art.field._specials import FIRE, flame, starburst
from assetkit.palette import GOLD, WHITE
from assetkit.svg import (
    blob,
    blur,
    circle,
    clip,
    ellipse,
    glow,
    group,
    line,
    linear,
    path,
    polar,
    polygon,
    radial,
    rect,
    shadow,
    star,
)

STEEL = ("#f2f4ff", "#9aa0bd", "#4a4e6e")
_STEEL_EDGE = "#1f2038"
_LIFT = shadow(0, 1.5, 1.2, "#120d2b", 0.6)


def slime():
    goo = (
        "M-48,-10A49,49 0 0 1 48,-10C48,4 38,4 38,-6C38,-14 28,-14 28,-4V12C28,22 16,22 16,12V-8C16,-18 4,-18 4,-10"
        "C4,-2 -8,-2 -8,-10C-8,-18 -20,-18 -20,-8V22C-20,32 -33,32 -33,22V0C-33,-8 -39,-6 -40,-2C-42,4 -49,0 -48,-10Z"
    )
    return [
        path(goo, linear("#e4ff6a", "#a2d215", "#5c9410"), stroke="#2c4d0a", stroke_width=2, filter=_LIFT),
        line("M-32,-26Q-22,-40 -6,-41M-29,6V20M20,2V11", WHITE, 3, opacity=0.8),
        [circle(x, y, r, "#f2ffb0", stroke="#5c9410") for x, y, r in ((14, -30, 5), (28, -24, 3), (-4, -26, 2.6))],
    ]


def water():
    wave = "M-50,8Q-37,-3 -25,7T0,7T25,7T50,7"
    return [
        group(
            path(wave + "V50H-50Z", linear((0, "#5fd8ff", 0.72), (1, "#0b57c9", 0.82))),
            line(wave, WHITE, 4),
            [
                circle(x, y, r, stroke=WHITE, stroke_width=1.6)
                for x, y, r in ((-20, 24, 5), (12, 34, 3.5), (26, 21, 4.5), (-6, 37, 2.4))
            ],
            clip_path=INSIDE,
        ),
        circle(0, 0, 47.5, stroke="#d6f7ff", stroke_width=3),
    ]


def ice():
    outer = [polar(55, 60 * i) for i in range(6)]
    inner = [polar(43, 60 * i) for i in range(6)]
    glints = (0.62, 0.36, 0.5, 0.42, 0.62, 0.85)
    facets = [
        path(
            polygon((outer[i], outer[i - 5], inner[i - 5], inner[i])),
            WHITE if i in (0, 4, 5) else "#9fe0ff",
            opacity=glint,
        )
        for i, glint in enumerate(glints)
    ]
    return [
        path(polygon(outer), "#c8f0ff", opacity=0.1),
        facets,
        group(
            line("M-40,22L22,-40", WHITE, 9) + line("M-26,26L34,-34", WHITE, 3),
            opacity=0.3,
            clip_path=clip(path(polygon(inner))),
        ),
        line(polygon(inner), WHITE, 1.2, opacity=0.8),
        line(polygon(outer), "#2f6fae", 3.4) + line(polygon(outer), "#eafaff", 1.8),
        sparkle(-33, -22, 10),
    ]


def chains():
    def strand(angle):
        rings = [
            rect(x - 9, -6, 18, 12, radius=6, stroke=s, stroke_width=w)
            for x in (-36, -12, 12, 36)
            for s, w in ((_STEEL_EDGE, 6), (linear(*STEEL[:2]), 3.4))
        ]
        bars = [
            rect(x - 8, -2.6, 16, 5.2, linear(*STEEL), 2.6, stroke=_STEEL_EDGE, stroke_width=1.3) for x in (-24, 0, 24)
        ]
        return group(group(rings, bars, rotate=angle), filter=_LIFT)

    return [strand(38), strand(-38)]


def snow():
    cap = "M-47,-15A49,49 0 0 1 47,-15Q42,-6 36,-16L32,-2L25,-21Q16,-15 10,-26Q0,-19 -8,-27Q-16,-17 -25,-22L-32,-5L-36,-17Q-42,-6 -47,-15Z"
    arm = "M0,0V-19M0,-10L-6,-15M0,-10L6,-15"
    flake = [
        [group(line(arm, colour, width), rotate=60 * i) for i in range(6)]
        for colour, width in (("#2f6fae", 5.5), (WHITE, 3))
    ]
    return [
        circle(0, 0, 49, radial((0.6, "#e6f6ff", 0.05), (0.84, "#e6f6ff", 0.25), (1, WHITE, 0.95))),
        path(cap, linear(WHITE, WHITE, "#b4dcff"), stroke="#6ea4dc", stroke_width=1.4, filter=_LIFT),
        group(flake, at=(0, 5), scale=1.15),
    ]


def fire():
    return [
        glow(0, 4, 46, FIRE[1], 0.8),
        group(flame(0.1), at=(0, 15), scale=0.82, filter=shadow(0, 0, 1.6, "#5a0a08", 1)),
    ]


def splat(radius, colour, **attributes):
    reach = (1.3, 0.62, 1.12, 0.6, 1.36, 0.66, 1.05, 0.58, 1.28, 0.64, 1.15, 0.6)
    corners = [polar(radius * r, 30 * i + side) for i, r in enumerate(reach) for side in ((-11, 11) if r > 1 else (0,))]
    return path(blob(corners), colour, **attributes)


def paint_spots():
    """Stays on a colour randomiser while `paint_shimmer` fades in and out over it."""
    spots = [
        group(splat(9, colour, stroke=WHITE, stroke_width=1.4), at=polar(36, 360 * i / 7), rotate=50 * i)
        for i, colour in enumerate(RAINBOW)
    ]
    return group(spots, filter=_LIFT)


def paint_shimmer():
    return [glow(0, 0, 44, WHITE, 0.55), [sparkle(*polar(36, 360 * i / 7), 10) for i in range(7)]]


def mine():
    spikes = [
        group(
            path("M-7,-24L-3,-41H3L7,-24Z", linear(*STEEL, end=(1, 0)), stroke=_STEEL_EDGE, stroke_width=1.6),
            rotate=45 * i,
        )
        for i in range(8)
    ]
    shell = radial("#8d90ad", "#34344e", "#14132a", centre=(0.38, 0.3), radius=0.7)
    return group(
        spikes,
        circle(0, 0, 28, shell, stroke=_STEEL_EDGE, stroke_width=2),
        circle(0, 0, 10, "#7c1a10", stroke=STEEL[1], stroke_width=2.4),
        filter=_LIFT,
    )


def mine_heat(heat):
    """The glowing cracks of a mine; `heat` above 1 is the moment it bursts."""
    cracks = [group(line("M0,-16V-23", FIRE[2], 3.4 * heat), rotate=45 * i) for i in range(8)]
    return [glow(0, 0, 34 * heat, FIRE[1], 0.9), cracks, circle(0, 0, 8.5 * heat, radial(WHITE, FIRE[2], FIRE[0]))]


def shock_wave():
    return [
        starburst(75, FIRE[2]),
        circle(0, 0, 58, stroke=FIRE[1], stroke_width=9, filter=blur(3)),
        circle(0, 0, 60, stroke=FIRE[3], stroke_width=3),
        glow(0, 0, 46, WHITE),
    ]


def paint_pot():
    studs = [circle(*polar(35, 45 * i), 2, GOLD[0]) for i in range(8)]
    return group(
        circle(0, 0, 35, "#fff4d8", stroke="#5a3210", stroke_width=9.5),
        circle(0, 0, 35, stroke=linear(*GOLD), stroke_width=6.5),
        studs,
        scale=0.8,
        filter=_LIFT,
    )


def paint():
    """Grey, to be tinted with the colour of the next shot."""
    return splat(18, radial(WHITE, "#b8b8b8", centre=(0.4, 0.35), radius=0.7), stroke="#505050", stroke_width=1.6)


_EYE = "M-33,0Q0,-42 33,0Q0,42 -33,0Z"


def eye(iris=13):
    return [
        path(_EYE, radial(WHITE, WHITE, "#b9b4e8"), stroke="#2a1238", stroke_width=9, filter=_LIFT),
        path(_EYE, radial(WHITE, WHITE, "#b9b4e8"), stroke=linear(*GOLD), stroke_width=4.5),
        circle(0, 0, iris, radial("#ffd83a", "#ff8a16", "#8c1220"), stroke="#2a1238", stroke_width=1.4),
        ellipse(0, 0, iris * 0.3, iris * 0.72, "#14061e"),
        circle(-5, -6, 3, WHITE),
    ]


def eyelid(closed):
    edge = f"M-33,0Q0,{-42 + 80 * closed:.1f} 33,0"
    return [
        path(edge + "Q0,-42 -33,0Z", linear("#8a55b8", "#53287c")),
        line(edge, "#2a1238", 2.4),
        line(_EYE, linear(*GOLD), 4.5),
    ]


def glaring_eye():
    return [glow(0, 0, 56, "#ff4a3a"), group(eye(17), scale=(1.1, 1.3)), sparkle(0, 0, 26, "#fff3a6")]


def moth():
    """The body of the moth that holds a bubble aloft."""
    feelers = "M-2,-20Q-5,-33 -14,-34M2,-20Q5,-33 14,-34"
    fur = dict(fill=linear(*GOLD, end=(1, 0.3)), stroke="#4a2a10", stroke_width=1.8)
    stripes = line("M-6,2H6M-6,9H6M-4,16H4", "#8a4d10", 1.6)
    return group(
        line(feelers, "#4a2a10", 4),
        line(feelers, GOLD[0], 2),
        ellipse(0, 5, 7.5, 19, **fur),
        stripes,
        circle(0, -16, 7, **fur),
        filter=_LIFT,
    )


def wings(spread, lift=0):
    silk = dict(fill=linear("#ffe9b0", WHITE, "#d9ccff", end=(1, 0)), stroke="#4a2a5a", stroke_width=1.8)
    wing = [
        path("M5,0C24,-2 38,10 30,24C20,34 8,20 5,8Z", **silk),
        path("M5,-8C14,-30 42,-36 44,-20C45,-4 24,4 5,2Z", **silk),
        circle(30, -17, 5, "#b06fc4", stroke=GOLD[1], stroke_width=2),
        circle(22, 15, 3, "#b06fc4"),
    ]
    return [group(group(wing, rotate=-lift, scale=spread), scale=(side, 1)) for side in (-1, 1)]


def armour(broken):
    def bar(angle):
        rivets = [circle(0, y, 2, STEEL[0], stroke=STEEL[2], stroke_width=0.8) for y in (-28, 28)]
        return group(
            rect(-4, -44, 8, 88, linear(*STEEL, end=(1, 0)), stroke=_STEEL_EDGE, stroke_width=1.4), rivets, rotate=angle
        )

    gaps = dict(stroke_dasharray="62 9 88 14 50 7 80") if broken else {}
    ring = [
        circle(0, 0, 44, stroke=_STEEL_EDGE, stroke_width=10.5, **gaps),
        circle(0, 0, 44, stroke=linear(*STEEL, end=(0.6, 1)), stroke_width=8, **gaps),
    ]
    rivets = [
        circle(*polar(44, 45 * i + 10), 2.2, WHITE, stroke=STEEL[2], stroke_width=1)
        for i in range(8)
        if not broken or i % 3
    ]
    if broken:
        # As wide as a bar of the whole armour, which is drawn over it and must hide it.
        stub = path(
            "M-4,-42H4V-24L1.5,-28L-0.5,-19L-4,-25Z", linear(*STEEL, end=(1, 0)), stroke=_STEEL_EDGE, stroke_width=1.4
        )
        return [[group(stub, rotate=angle) for angle in (0, 90, 270)], ring, rivets]
    boss = path(
        "M0,-17Q8,-12 15,-13Q17,10 0,19Q-17,10 -15,-13Q-8,-12 0,-17Z",
        linear(*STEEL, end=(0.7, 1)),
        stroke=_STEEL_EDGE,
        stroke_width=1.8,
    )
    return [bar(0), bar(90), ring, rivets, boss, path(star(8, 3.6), GOLD[1], stroke="#6b3a10")]


def wisp(eyes_open):
    """The little moor spirit that a bubble can hold captive."""
    body = "M0,-36C6,-24 27,-18 27,6C27,24 14,31 0,31C-14,31 -27,24 -27,6C-27,-12 -10,-18 0,-36Z"
    eyes = [
        ellipse(x, 4, 3.8, max(0.9, 5.5 * eyes_open), "#341a2b") + circle(x - 1, 2, 1.4 * eyes_open, WHITE)
        for x in (-10, 10)
    ]
    cheeks = [ellipse(x, 13, 4.5, 2.8, "#ff9d8a", opacity=0.8) for x in (-17, 17)]
    return [
        glow(0, 2, 50, "#fff3a6"),
        path(body, radial(WHITE, "#ffe27a"), stroke="#b8690f", stroke_width=2),
        eyes,
        cheeks,
        line("M-4,14Q0,19 4,14", "#341a2b", 1.8),
    ]
