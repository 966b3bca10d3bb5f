"""The parts that every popup is assembled from; `assets/layouts/kit.json` turns them into styles."""

import random

from assetkit.palette import CREAM, GOLD, GREEN, OUTLINE, RED, WHITE, WOOD, darker
from assetkit.svg import centred, circle, clip, group, line, linear, path, radial, rect, shadow, svg

from art.ui._icons import icon, icon_button
from art.ui._materials import AMBER, BLUE, POLISHED_GOLD, PURPLE, SLATE, SOFT_SHADOW, TEAL
from art.ui._materials import bevel, gold_trim, grain, lettering, lozenge, parchment, plank, ribbon, rounded, stud, sunk
from art.ui._nature import HEATHERS, firefly, heather, lantern, pine, posy, standing_stone

BOARD_WIDTH, BOARD_HEIGHT = 920, 820
BUTTONS = {"green": GREEN, "purple": PURPLE, "blue": BLUE, "amber": AMBER, "red": RED, "grey": SLATE}
BADGES = {
    "sound": AMBER,
    "music": PURPLE,
    "bell": TEAL,
    "friends": BLUE,
    "person": TEAL,
    "share": BLUE,
    "star": AMBER,
    "alert": AMBER,
}
ICONS = ("play", "replay", "friends", "video", "trophy", "podium", "lock", "line_aim", "cross_aim", "tap_aim", "eye")


def frame(x, y, width, height):
    """Four mitred rails, each with the grain along its length."""
    outline = rounded(x, y, width, height, 74)
    uprights = clip(
        path(f"M{x},{y}l200,200V{y + height - 200}l-200,200ZM{x + width},{y}l-200,200V{y + height - 200}l200,200Z")
    )
    timber = [
        path(outline, linear("#95572f", "#74402a", "#5a2f22")),
        group(
            grain(x, y, width, height, 4), clip_path=clip(rect(x, y, width, 56), rect(x, y + height - 56, width, 56))
        ),
        group(group(grain(y, -x - width, height, width, 5), rotate=90), clip_path=uprights),
    ]
    return [
        path(outline, OUTLINE, stroke=OUTLINE, stroke_width=10, filter=shadow(0, 10, 8, "#07041a", 0.6)),
        group(group(timber, clip_path=clip(path(outline))), filter=bevel(7, 0.5, 0.65)),
    ]


def corner_plate():
    """Brass over the board's top-left corner."""
    shape = "M-4,112V74A78,78 0 0 1 74,-4H112Q126,14 108,30H78A48,48 0 0 0 30,78V108Q14,126 -4,112Z"
    return [
        path(shape, OUTLINE, stroke=OUTLINE, stroke_width=7),
        path(shape, linear(GOLD[0], GOLD[1], "#d98a1a", end=(1, 1)), filter=bevel(3, 0.7, 0.5)),
        [stud(x, y, 6) for x, y in ((13, 98), (98, 13), (33, 33))],
    ]


def board():
    x, y, width, height = 24, 16, BOARD_WIDTH - 48, BOARD_HEIGHT - 48
    sheet = rounded(x + 46, y + 46, width - 92, height - 92, 38)
    corners = [
        ((x, y), (1, 1)),
        ((x + width, y), (-1, 1)),
        ((x, y + height), (1, -1)),
        ((x + width, y + height), (-1, -1)),
    ]
    return svg(
        BOARD_WIDTH,
        BOARD_HEIGHT,
        frame(x, y, width, height),
        parchment(sheet),
        line(sheet, OUTLINE, 6),
        line(rounded(x + 64, y + 64, width - 128, height - 128, 24), "#b9803e", 2.5, opacity=0.45),
        [group(corner_plate(), at=at, scale=flip) for at, flip in corners],
    )


def title_ribbon():
    rng = random.Random(5)
    flowers = [group(posy(rng, 104), at=(side * 236, -34), rotate=side * 38) for side in (-1, 1)]
    return centred(780, 280, group(flowers, filter=SOFT_SHADOW), ribbon(740))


def shelf():
    """A plank with a dark recess, hung below a board."""
    return svg(
        880,
        330,
        group(plank(18, 12, 844, 294, 44, seed=9), filter=SOFT_SHADOW),
        sunk(42, 34, 796, 250, 26, linear("#231c55", "#4b2a6c")),
        gold_trim(rounded(42, 34, 796, 250, 26), 4),
    )


def well():
    """A tinted hollow in the parchment."""
    return svg(
        160,
        160,
        rect(4, 7, 152, 150, WHITE, 34, opacity=0.55),
        rect(4, 4, 152, 150, "#e3bf84", 34, filter=bevel(-5, 0, 0.32)),
    )


def window_heather(rng):
    """Tall at the sides and low in the middle, where the picture stands."""
    for x in range(0, 720, 44):
        colour = darker(rng.choice(HEATHERS), 0.35)
        yield group(heather(rng, 22 + abs(x - 350) ** 2 / 2200, colour), at=(x, 374))


def night_window():
    """A gold-rimmed patch of evening sky that sets off a picture."""
    rng = random.Random(2)
    outline = rounded(12, 10, 676, 356, 40)
    view = [
        rect(0, 0, 700, 380, linear("#1d1750", "#453080", "#8c4682", "#e08a78")),
        [
            circle(
                rng.uniform(0, 700), rng.uniform(0, 210), rng.uniform(0.8, 2.2), CREAM, opacity=rng.uniform(0.3, 0.9)
            )
            for _ in range(60)
        ],
        path("M0,290Q110,232 250,284T500,272T700,262V380H0Z", "#583478"),
        group((group(standing_stone(rng, tall), at=(x, 292)) for x, tall in ((62, 74), (112, 56))), opacity=0.75),
        [group(pine(rng, tall, "#3a2c74"), at=(x, 306)) for x, tall in ((600, 70), (650, 104))],
        path("M0,306Q150,346 350,316T700,322V380H0Z", "#2c2058"),
        window_heather(rng),
        [firefly(*spot) for spot in ((160, 300, 0.7), (44, 196, 0.6), (548, 306, 0.8), (628, 170, 0.6))],
    ]
    return svg(
        700, 380, group(group(view, clip_path=clip(path(outline))), filter=bevel(-8, 0, 0.55)), gold_trim(outline, 8)
    )


def switch(on):
    tones, knob_x, word_x = (GREEN, 166, 76) if on else (SLATE, 54, 146)
    return svg(
        220,
        110,
        rect(6, 10, 208, 88, OUTLINE, 44),
        rect(11, 15, 198, 78, linear(tones[2], tones[1]), 39, filter=bevel(-5, 0.2, 0.5)),
        lettering("ON" if on else "OFF", word_x, 53, 40),
        circle(knob_x, 54, 47, OUTLINE, filter=shadow(0, 3, 2)),
        circle(knob_x, 53, 43, POLISHED_GOLD, filter=bevel(3, 0.8, 0.4)),
        circle(
            knob_x,
            53,
            30,
            radial(WHITE, CREAM, "#e9c583", centre=(0.4, 0.3), radius=0.8),
            stroke=GOLD[2],
            stroke_width=2,
        ),
    )


def digit_strip(fill=None):
    """Ten cells 58 wide. The figures sit a little left of their anchor, and the widest, 4, is as wide as a cell
    at full width, so each is nudged right and narrowed enough that its outline stays inside its own cell."""
    digits = [
        group(lettering(str(digit), 0, 50, 92, fill), at=(35 + 58 * digit, 0), scale=(0.8, 1)) for digit in range(10)
    ]
    return svg(580, 104, digits)


def chain(links):
    """Hangs from the origin, 20 to the link."""
    rings = "".join(rounded(-9, 20 * i - 4, 18, 28, 9) for i in range(0, links, 2))
    bars = "".join(f"M0,{20 * i - 2}v24" for i in range(1, links, 2))
    return [line(part, colour, width) for part in (rings, bars) for colour, width in ((OUTLINE, 10), (GOLD[1], 5))]


def hanging_lantern():
    return centred(220, 220, group(chain(5), at=(0, -106), scale=0.62), group(lantern(0.75), at=(0, -56), scale=1.3))


def build(out):
    out.picture("ui_board.png", board())
    out.picture("ui_ribbon.png", title_ribbon())
    out.picture("ui_shelf.png", shelf())
    out.picture("ui_well.png", well())
    out.picture("ui_night_window.png", night_window())
    out.picture("ui_lantern.png", hanging_lantern())
    out.picture(
        "ui_plaque.png",
        svg(
            300,
            110,
            group(plank(10, 8, 280, 86, 30, tones=(WOOD[1], WOOD[2])), filter=SOFT_SHADOW),
            gold_trim(rounded(12, 10, 276, 82, 28), 5),
        ),
    )
    out.picture("ui_chain.png", centred(44, 100, group(chain(3), at=(0, -30)), stud(0, -36, 9), stud(0, 36, 9)))
    out.picture("ui_close.png", centred(136, 136, icon_button("cross", RED), zoom=1.16))
    out.picture("ui_switch_on.png", switch(True))
    out.picture("ui_switch_off.png", switch(False))
    out.picture(
        "ui_check_box.png",
        svg(90, 90, rect(6, 6, 78, 78, CREAM, 18, filter=bevel(-5, 0, 0.4)), gold_trim(rounded(7, 7, 76, 76, 18), 6)),
    )
    out.picture("ui_check_mark.png", centred(90, 90, icon("tick", fill=GREEN[1], scale=0.8)))
    out.picture("ui_digits.png", digit_strip())
    out.picture(
        "ui_digits_gold.png",
        digit_strip(linear(GOLD[0], GOLD[1], "#f59a1c", start=(0, 16), end=(0, 86), absolute=True)),
    )
    for name, tones in BUTTONS.items():
        out.picture(f"ui_button_{name}.png", svg(360, 156, lozenge(12, 8, 336, 130, tones)))
    for name, tones in BADGES.items():
        out.picture(f"ui_badge_{name}.png", centred(132, 132, icon_button(name, tones), zoom=1.12))
    for name in ICONS:
        out.picture(f"ui_icon_{name}.png", centred(112, 112, icon(name)))
