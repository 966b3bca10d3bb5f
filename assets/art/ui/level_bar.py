"""The level screen's top bar and the menu that slides out under it."""

from assetkit.palette import GOLD, GREEN, OUTLINE, RED, WHITE, WOOD
from assetkit.svg import centred, clip, glow, group, line, linear, path, rect, shadow, svg

from art.ui._icons import icon_button
from art.ui._materials import AMBER, BLUE, POLISHED_GOLD, PURPLE, SLATE, SOFT_SHADOW, TEAL, bevel, gold_trim, grain
from art.ui._materials import rounded, stud, sunk
from art.ui._treasure import gold_star, star_socket

RECESS = "#1e1026"
# The score's frame and text are sized from the gauge's height, so the gauge is mostly empty margin.
GAUGE_WIDTH, GAUGE_HEIGHT = 720, 320
# The key is placed right at the picture's edge, so the gauge stops short of it.
GAUGE_END = 672
MENU_BUTTONS = {
    "info_btn.png": ("info", BLUE),
    "map_btn1.png": ("map", TEAL),
    "lose_win_popup_replay_btn.png": ("replay", GREEN),
}


def top_bar():
    beam = [rect(-20, -20, 1120, 150, linear("#8a5030", WOOD[1], "#46241e")), group(grain(0, 0, 1080, 128, 7))]
    return svg(
        1080,
        141,
        group(group(beam, clip_path=clip(rect(-20, -20, 1120, 150))), filter=shadow(0, 4, 3, "#07041a", 0.7)),
        rect(0, 0, 1080, 30, linear((0, "#1c0a1e", 0.45), (1, "#1c0a1e", 0))),
        rect(0, 120, 1080, 13, OUTLINE),
        rect(0, 122, 1080, 8, POLISHED_GOLD),
        sunk(708, 33, 312, 74, 37, RECESS, 0.85),
        [stud(x, 70, 7) for x in (17, 1061)],
    )


def gauge(full):
    if not full:
        return svg(
            GAUGE_WIDTH,
            GAUGE_HEIGHT,
            rect(6, 122, GAUGE_END - 6, 76, RECESS, 38, filter=bevel(-8, 0, 0.7)),
            gold_trim(rounded(8, 120, GAUGE_END - 10, 80, 40), 8),
        )
    liquid = rounded(18, 131, GAUGE_END - 30, 58, 29)
    stripes = [path(f"M{x},195l40,-70h26l-40,70Z", WHITE, opacity=0.16) for x in range(-20, 720, 56)]
    return svg(
        GAUGE_WIDTH,
        GAUGE_HEIGHT,
        path(liquid, linear(*GREEN)),
        group(stripes, clip_path=clip(path(liquid))),
        rect(36, 137, GAUGE_END - 66, 16, WHITE, 8, opacity=0.45),
    )


def menu_banner():
    """The strip of cloth behind the open menu's buttons."""
    cloth = "M14,-20H174V868L94,920L14,868Z"
    return svg(
        188,
        940,
        path(
            cloth,
            linear("#2c1658", "#54308f", "#2c1658", end=(1, 0)),
            stroke=OUTLINE,
            stroke_width=6,
            filter=SOFT_SHADOW,
        ),
        line("M25,-20V861L94,906L163,861V-20", GOLD[1], 4),
        group(gold_star(), at=(94, 858), scale=0.34),
    )


def toggle(symbol, tones, on):
    slash = [line("M-27,-27L27,27", colour, width) for colour, width in ((OUTLINE, 13), (RED[1], 7))]
    return centred(84, 85, icon_button(symbol, tones if on else SLATE), "" if on else slash, zoom=0.79)


def build(out):
    out.picture("upper_body.png", top_bar())
    out.picture("bar_empty.png", gauge(False))
    out.picture("bar_fill.png", gauge(True))
    out.picture("score_hole.png", svg(194, 176, sunk(10, 51, 174, 74, 37, RECESS, 0.85)))
    out.picture("star_bar.png", centred(150, 150, star_socket("#8c7cb0"), zoom=1.2))
    out.picture("star_bar_full.png", centred(170, 170, glow(0, 0, 62, GOLD[0], 0.9), gold_star(), zoom=1.34))
    out.picture("star_full.png", centred(320, 320, glow(0, 0, 60, GOLD[0], 0.9), gold_star(), zoom=2.66))
    out.picture("menu_btn.png", centred(128, 128, icon_button("pause", PURPLE), zoom=1.02))
    out.picture("menuop_bg.png", menu_banner())
    for name, (symbol, tones) in MENU_BUTTONS.items():
        out.picture(name, centred(126, 128, icon_button(symbol, tones), zoom=1.185))
    for symbol, tones in (("sound", AMBER), ("music", PURPLE)):
        out.picture(f"{symbol}_on.png", toggle(symbol, tones, True))
        out.picture(f"{symbol}_off.png", toggle(symbol, tones, False))
