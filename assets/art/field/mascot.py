"""The lion cub that gives hints, its speech bubble and the spotlight."""

from art.field._bubble import sparkle
from assetkit.palette import BLACK, CREAM, GOLD, HEATHER, INDIGO, OUTLINE, VIOLET, WHITE
from assetkit.svg import blob, centred, circle, ellipse, group, line, linear, path, polar, radial, rect, svg

INK = dict(stroke=OUTLINE, stroke_width=6)
FUR = radial("#ffe09a", "#f7b23e", "#dc8420", centre=(0.42, 0.35), radius=0.75)


def mirrored(*children):
    return [group(children, scale=(side, 1)) for side in (-1, 1)]


def mane(radius, turn, fill):
    tufts = [
        polar(radius * reach, 30 * i + lag + turn)
        for i in range(12)
        for reach, lag in ((0.8, 0), (1.04, 12), (1.04, 22))
    ]
    return path(blob(tufts), fill, **INK)


def head():
    eye = [
        ellipse(46, -10, 19, 24, OUTLINE),
        ellipse(46, -2, 12, 13, "#7a4420"),
        line("M28,-50Q46,-62 66,-48", "#a85a1c", 6),
    ]
    glints = [circle(x - 6, -19, 7.5, WHITE) + circle(x + 7, 1, 3.5, WHITE) for x in (-46, 46)]
    return [
        mane(186, 0, radial("#e2702a", "#9c3a1c")),
        mane(160, 15, radial("#ffa23e", "#d8601f")),
        mirrored(circle(86, -88, 33, FUR, **INK), circle(86, -86, 18, "#f08a80")),
        path(blob(((-84, -108), (84, -108), (132, 30), (70, 112), (-70, 112), (-132, 30))), FUR, **INK),
        mirrored(eye, ellipse(78, 34, 19, 12, "#ff8a7a", opacity=0.6)),
        glints,
        path("M-24,62Q0,112 24,62Z", "#c23a4a", stroke=OUTLINE, stroke_width=5),
        mirrored(ellipse(24, 48, 31, 23, CREAM), line("M0,38V52Q18,78 44,58", OUTLINE, 5)),
        path("M-19,18Q0,10 19,18Q16,36 0,42Q-16,36 -19,18Z", "#7a2f3a", stroke=OUTLINE, stroke_width=4),
        ellipse(-5, 21, 7, 3, WHITE, opacity=0.7),
    ]


def body():
    return [
        line("M70,290Q170,290 156,200", OUTLINE, 24) + line("M70,290Q170,290 156,200", "#f7b23e", 13),
        path("M156,150Q192,196 156,214Q122,196 156,150Z", "#d8601f", **INK),
        path("M-62,110Q-112,220 -88,306H88Q112,220 62,110Z", FUR, **INK),
        ellipse(0, 240, 50, 58, CREAM),
        mirrored(ellipse(56, 304, 46, 26, FUR, **INK), line("M46,310V326M68,310V326", OUTLINE, 4)),
        path("M-84,160Q0,200 84,160L70,196L0,236L-70,196Z", linear(HEATHER, VIOLET), **INK),
    ]


def speech_bubble():
    outline = "M70,14H760Q816,14 816,70V220L856,290L812,286Q812,346 760,346H70Q14,346 14,290V70Q14,14 70,14Z"
    return svg(
        870,
        360,
        path(outline, linear(VIOLET, INDIGO), stroke=OUTLINE, stroke_width=18),
        line(outline, linear(*GOLD), 8),
        sparkle(56, 54, 18),
    )


def build(out):
    out.picture("tutorial_lion.png", svg(400, 540, body(), head(), view=(-200, -200, 400, 540)))
    out.picture("speech_bubble.png", speech_bubble())
    out.picture("highlight.png", centred(128, 128, rect(-64, -64, 128, 128, radial((0.7, BLACK, 0), (1, BLACK, 1)))))
