"""The daily gift's cards and heaps of coins."""

from assetkit.palette import GOLD, GREEN, OUTLINE, WHITE, darker
from assetkit.svg import centred, clip, glow, group, line, linear, path, rect, svg

from art.field._bubble import sparkle
from art.ui._icons import icon_button
from art.ui._materials import AMBER, PURPLE, SLATE, SOFT_SHADOW, bevel, gold_trim, rounded
from art.ui._treasure import chest, coin, coin_stack, gift, pouch, rays

# Sizes are in the units of a system that the map scales to about four tenths.
COIN_SHOWER = {
    "texture": "ui_coin_spark.png",
    "count": 36,
    "duration": 0.3,
    "emissionRate": 120,
    "life": 1.0,
    "lifeVariance": 0.2,
    "angle": 90,
    "angleVariance": 55,
    "speed": 1150,
    "speedVariance": 400,
    "gravity": [0, -2600],
    "positionVariance": [70, 40],
    "startSize": 100,
    "startSizeVariance": 30,
    "endSize": 70,
    "startSpinVariance": 90,
    "endSpinVariance": 360,
    "endColor": [1, 1, 1, 0.3],
}


def card(tones, face, today=False):
    outline = rounded(10, 8, 216, 220, 30)
    inside = [
        rect(0, 0, 236, 240, linear(*face)),
        group(rays(150, WHITE), at=(118, 120)) if today else "",
        rect(0, 0, 236, 60, linear(tones[1], tones[2])),
        line("M0,60H236", OUTLINE, 3, opacity=0.6),
        rect(0, 180, 236, 60, linear(tones[2], darker(tones[2], 0.3))),
    ]
    rim = gold_trim(outline, 8) if today else line(outline, OUTLINE, 5)
    return svg(
        236,
        240,
        path(outline, OUTLINE, filter=SOFT_SHADOW),
        group(group(inside, clip_path=clip(path(outline))), filter=bevel(4, 0.5, 0.3)),
        rim,
    )


def upright(x, y, size=0.62):
    return group(coin(), at=(x, y), scale=size, rotate=x / 3)


def heaps():
    """From the smallest gift to the largest."""
    return [
        [upright(-24, 2, 0.8), upright(24, 12, 0.8)],
        [coin_stack(-24, 40, 4), upright(34, 18, 0.76)],
        [coin_stack(-42, 34, 4), coin_stack(30, 28, 6), upright(2, 30)],
        [coin_stack(-54, 40, 3), coin_stack(54, 40, 4), coin_stack(0, 26, 6), upright(-6, 32)],
        [group(pouch(), at=(0, 8), scale=0.86), upright(-58, 42, 0.42), upright(58, 44, 0.42)],
        [coin_stack(-58, 46, 4), coin_stack(58, 46, 3), group(pouch(GREEN), at=(0, 8), scale=0.86)],
        [coin_stack(-58, 46, 3), coin_stack(58, 46, 5), group(gift(PURPLE), at=(0, 4), scale=0.8)],
        group(chest(), at=(0, 6), scale=0.86),
    ]


def build(out):
    out.picture("ui_prize.png", card(PURPLE, ("#fffaf0", "#f3dcb4")))
    out.picture("ui_prize_today.png", card(GREEN, ("#ffe98a", AMBER[1]), today=True))
    out.picture("ui_prize_past.png", card(SLATE, ("#d8ccc0", "#b9a898")))
    out.picture("ui_claimed.png", centred(92, 92, icon_button("tick", GREEN), zoom=0.8))
    for number, heap in enumerate(heaps(), 1):
        out.picture(f"prize{number}_ico.png", centred(190, 120, group(heap, at=(0, -3)), zoom=0.8))
    out.picture("CoinsPrezent.png", centred(420, 380, chest(), sparkle(-70, -66, 14), sparkle(76, -40, 10), zoom=1.9))
    out.picture("ui_coin_spark.png", centred(64, 64, glow(0, 0, 64, GOLD[0]), coin(), zoom=0.5))
    out.plist("particle_texture_tolvane - Copy.plist", COIN_SHOWER)
