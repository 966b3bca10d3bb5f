"""The theatre curtain that can cover a change of scene."""

from assetkit.palette import GOLD, OUTLINE
from assetkit.svg import circle, group, line, linear, path, rect, svg

from art.ui._materials import POLISHED_GOLD, SOFT_SHADOW, gold_trim, lettering, plank, rounded, stud

VELVET = ("#2a0c3c", "#6a2078", "#9c3c9c", "#5a1a6c", "#2a0c3c")


def cloth():
    folds = [
        path(f"M{x},0H{x + 91}V1400Q{x + 45},1450 {x},1400Z", linear(*VELVET, end=(1, 0))) for x in range(0, 720, 90)
    ]
    hem = "M0,1380" + "q45,50 90,0" * 8
    return svg(
        720, 1440, folds, rect(0, 0, 720, 700, linear((0, "#120420", 0.7), (1, "#120420", 0))), line(hem, GOLD[1], 10)
    )


def pelmet():
    def swag(x):
        drapes = [
            line(f"M{x},{top}Q{x + 180},{top + sag} {x + 360},{top}", VELVET[0], 7, opacity=0.45)
            for top, sag in ((10, 90), (34, 150), (56, 200))
        ]
        fringe = line(f"M{x},90Q{x + 180},330 {x + 360},90", GOLD[1], 18, stroke_dasharray="3 7", stroke_linecap="butt")
        return [
            fringe,
            path(f"M{x},0V80Q{x + 180},320 {x + 360},80V0Z", linear(*VELVET[:3]), stroke=GOLD[1], stroke_width=7),
            drapes,
        ]

    return svg(
        1080,
        250,
        group([swag(x) for x in (0, 360, 720)], filter=SOFT_SHADOW),
        [stud(x, 76, 22) for x in (0, 360, 720, 1080)],
    )


def rope():
    twists = [
        line(f"M56,{y + 14}L80,{y}", colour, width)
        for y in range(-20, 800, 17)
        for colour, width in ((OUTLINE, 18), (GOLD[1], 12))
    ]
    threads = "".join(f"M{68 + i * 6},850L{68 + i * 12},972" for i in range(-3, 4))
    tassel = [
        path("M46,840H90L116,976Q68,996 20,976Z", POLISHED_GOLD, stroke=OUTLINE, stroke_width=4),
        line(threads, GOLD[2], 3),
    ]
    return svg(136, 1000, twists, tassel, circle(68, 824, 30, POLISHED_GOLD, stroke=OUTLINE, stroke_width=4))


def sign():
    cords = [line("M110,110L270,16L430,110", colour, width) for colour, width in ((OUTLINE, 11), (GOLD[1], 6))]
    face = group(plank(20, 96, 500, 170, 40), filter=SOFT_SHADOW)
    return svg(
        540,
        290,
        cords,
        stud(270, 16, 12),
        face,
        gold_trim(rounded(36, 112, 468, 138, 28), 4),
        lettering("Loading...", 270, 178, 84),
    )


def build(out):
    out.picture("curtain.png", cloth())
    out.picture("curtain_top_2.png", pelmet())
    out.picture("curtain_rope.png", rope())
    out.picture("loading.png", sign())
