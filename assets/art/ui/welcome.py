"""The splash, the welcome screen and the app's icon."""

import random

from assetkit.palette import BLACK, CREAM, GOLD, GREEN, HEATHER, LANTERN, WHITE, WOOD, darker
from assetkit.svg import centred, circle, clip, ellipse, glow, group, line, linear, mask, path, radial, rect, shadow
from assetkit.svg import svg, text

from art.field._bubble import bubble, sparkle
from art.ui._bear import bear
from art.ui._icons import icon
from art.ui._materials import AMBER, BLUE, PURPLE, SOFT_SHADOW, bevel, gold_trim, lettering, lozenge, medallion, plank
from art.ui._materials import rounded, sunk
from art.ui._nature import firefly, lantern, posy
from art.ui._treasure import gold_star

PINK = ("#ffb8e0", "#f0509e", "#8c1460")
# The logo's letters are single strokes of a broad pen: (path, x, y, tilt).
ZINDLE = [
    ("M-62,-150Q0,-142 58,-156L-58,4Q10,-8 70,6", -292, 2, -7),
    ("M0,-82V0", -160, -10, -3),
    ("M-38,0V-86M-38,-44C-34,-98 40,-102 40,-44V0", -46, -18, -1),
    ("M42,-158V0M42,-43A42,43 0 1 0 42,-42.9", 106, -18, 2),
    ("M0,-160V-22Q0,0 16,0", 218, -10, 4),
    ("M-44,-44L50,-60C46,-128 -50,-128 -50,-50C-50,10 14,18 44,-2", 338, 2, 6),
]
MOOR = [
    ("M-78,2L-62,-146L0,-40L62,-146L78,2", -218, 226, -4),
    ("M-26,0V-92M-26,-42C-22,-84 12,-98 38,-88", 252, 222, 5),
]
PEN = 43


def strokes(letters, colour, width):
    return [group(line(data, colour, width), at=(x, y), rotate=tilt) for data, x, y, tilt in letters]


def word(letters, top, middle, bottom, side):
    face = linear(top, middle, bottom, start=(0, -170), end=(0, 30), absolute=True)
    return [
        [group(strokes(letters, side, PEN), at=(0, drop)) for drop in (13, 9, 5)],
        group(strokes(letters, face, PEN), filter=bevel(6, 0.95, 0.22)),
    ]


def bubble_letter(x, y, radius, tones):
    ball = [
        circle(0, 0, 50, radial(*tones, centre=(0.42, 0.32), radius=0.75)),
        line("M-30,30A42,42 0 0 0 38,18", tones[0], 5, opacity=0.7),
        group(ellipse(0, 0, 21, 12, linear((0, WHITE, 0.95), (1, WHITE, 0.2))), at=(-17, -27), rotate=-32),
        circle(0, 2, 15, darker(tones[2], 0.5), filter=bevel(-2, 0.5, 0.5)),
    ]
    return group(ball, at=(x, y), scale=radius / 50)


def crescent():
    bite = mask(circle(0, 0, 60, WHITE), circle(-22, -14, 50, BLACK))
    return [glow(8, 6, 110, "#c8b4ff", 0.5), circle(0, 0, 54, linear(WHITE, "#ffe2a0"), mask=bite)]


def logo():
    rng = random.Random(3)
    bubbles = [(-36, 180, 70, BLUE), (116, 180, 70, PINK)]

    def backing(colour, grow):
        discs = [circle(x, y + 5, radius + 5 + grow / 2, colour) for x, y, radius, _ in bubbles]
        return [
            group(strokes(ZINDLE + MOOR, colour, PEN + 14 + grow), at=(0, 6)),
            discs,
            line("M-250,30H270M-200,110H230M-60,-40H120", colour, 110 + grow),
        ]

    flowers = [group(posy(rng, 190), at=(x, y), rotate=lean) for x, y, lean in ((-296, 196, -58), (300, 186, 62))]
    return centred(
        1000,
        680,
        group(glow(0, 0, 500, "#9a5ad8", 0.5), scale=(1, 0.66)),
        group(crescent(), at=(362, -244), scale=0.85),
        group(
            flowers,
            group(backing(GOLD[2], 40), filter=shadow(0, 12, 10, "#07041a", 0.7)),
            group(backing("#ffd76a", 36), at=(0, -3)),
            backing("#2c1244", 24),
            word(ZINDLE, "#fffbe0", "#ffd84a", "#ff9a1f", "#a8480c"),
            word(MOOR, WHITE, "#f0d0ff", "#c084f0", "#5c2a9c"),
            [bubble_letter(*letter) for letter in bubbles],
            group(lantern(1), at=(-166, -232), scale=1.35, rotate=-4),
            [sparkle(*spot) for spot in ((-352, -164, 30), (392, -108, 20), (160, 132, 20))],
            [firefly(*spot) for spot in ((-430, -20, 1.4), (20, -210, 1.3), (456, -150, 1.3), (-60, -250, 0.9))],
            at=(-6, -18),
        ),
    )


def studio_logo():
    """An M of two hills with the sun setting between them."""
    hills = "M-130,60L-66,-76L0,22L66,-76L130,60"
    return centred(
        760,
        560,
        group(
            glow(0, -76, 130, LANTERN, 0.5),
            circle(0, -76, 30, linear(GOLD[0], AMBER[1])),
            line(hills, linear("#e8b0ff", HEATHER, "#6a4cd8"), 40),
            at=(0, -80),
        ),
        text("MORVEK", 8, 170, 142, CREAM, letter_spacing=16),
    )


def play_button():
    return centred(
        324,
        324,
        glow(0, 0, 62, GREEN[0], 0.9),
        medallion(GREEN, icon("play", darker(GREEN[2], 0.3), at=(3, -1), scale=0.62)),
        zoom=2.7,
    )


def rate_button():
    return svg(
        270,
        146,
        lozenge(52, 30, 196, 82, PURPLE),
        lettering("Rate us", 166, 66, 36),
        group(gold_star(), at=(58, 68), scale=0.88, rotate=-12, filter=SOFT_SHADOW),
    )


def loading_bar(full):
    if full:
        return svg(720, 80, rect(22, 20, 676, 36, linear(*GREEN), 18), rect(34, 24, 652, 11, WHITE, 6, opacity=0.45))
    return svg(720, 80, plank(6, 6, 708, 64, 32, tones=WOOD[1:]), sunk(20, 18, 680, 40, 20, "#1c1030"))


def app_icon():
    tile = rounded(16, 16, 480, 480, 108)
    scene = [
        rect(0, 0, 512, 512, linear("#231c55", "#6b3470", "#e8806c")),
        glow(256, 300, 280, LANTERN, 0.7),
        [sparkle(*spot) for spot in ((84, 110, 22), (440, 170, 16))],
        group(bear("cheering"), at=(256, 316), scale=2.25),
        [group(bubble(name), at=(x, 446), scale=1.5) for name, x in (("darkblue", 76), ("red", 436))],
    ]
    return svg(512, 512, group(scene, clip_path=clip(path(tile))), gold_trim(tile, 12))


def build(out):
    out.picture("morvekpng.png", studio_logo())
    out.picture("logo.png", logo())
    out.picture("welcome_btn.png", play_button())
    out.picture("rate_us_btn.png", rate_button())
    out.picture("loading_bar_empty.png", loading_bar(False))
    out.picture("loading_bar_full.png", loading_bar(True))
    out.picture("app_icon.png", app_icon())
