"""What lies on the level map and floats over it."""

import math
import random

from assetkit.palette import CREAM, GOLD, GREEN, LANTERN, OUTLINE, RED, WHITE, darker, lighter, mix
from assetkit.svg import blur, centred, circle, ellipse, group, line, linear, path, polar, radial, rect, svg

from art.field._bubble import sparkle
from art.ui._bear import bear
from art.ui._icons import icon, icon_button, silhouette
from art.ui._materials import AMBER, BLUE, POLISHED_GOLD, PURPLE, SOFT_SHADOW, TEAL
from art.ui._materials import bevel, lettering, lozenge, plank, ribbon, rounded, sunk
from art.ui._nature import SHADE, grass
from art.ui._treasure import coin, gift, gold_star, rays, ticket

OPEN_LEVEL = ("#ff9be0", "#d63fae", "#7a1a7c")
LOCKED_LEVEL = ("#9a96c0", "#68648f", "#403c66")
EPISODE_TONES = (
    OPEN_LEVEL,
    PURPLE,
    BLUE,
    TEAL,
    GREEN,
    AMBER,
    RED,
    ("#c0b4ff", "#6a5ae0", "#2e2488"),
    ("#ffd0b0", "#f07850", "#943020"),
)
COIN_FRAMES = 71


def level_button(cap, rim):
    """A stone drum with a jewel on top, where the map writes the number."""
    rng = random.Random(4)
    drum = "M7,68V100A94,62 0 0 0 195,100V68Z"
    joints = "".join(
        f"M{101 + 94 * math.sin(turn):.0f},{68 + 62 * math.cos(turn):.0f}v32" for turn in (-1, -0.36, 0.3, 0.95)
    )
    return svg(
        202,
        202,
        ellipse(101, 126, 100, 62, radial((0.7, SHADE, 0.6), (1, SHADE, 0))),
        path(drum, linear("#57527e", "#a59ec6", "#7a74a0", "#3c385e", end=(1, 0)), stroke=OUTLINE, stroke_width=4),
        line(joints, OUTLINE, 2.5, opacity=0.5),
        ellipse(101, 68, 96, 65, OUTLINE),
        ellipse(101, 67, 93, 62, linear(*rim), filter=bevel(3, 0.8, 0.4)),
        ellipse(101, 66, 83, 53, darker(cap[2], 0.4)),
        ellipse(101, 65, 81, 51, radial(*cap, centre=(0.5, 0.2), radius=0.9)),
        ellipse(101, 40, 58, 22, linear((0, WHITE, 0.5), (1, WHITE, 0))),
        line("M52,100A76,46 0 0 0 150,100", cap[0], 3, opacity=0.6, filter=blur(1.2)),
        [
            group(grass(rng, tone, 26), at=at)
            for at, tone in (((24, 146), "#3f8a62"), ((42, 158), "#62b47a"), ((166, 156), "#4a9a6c"))
        ],
    )


def aura():
    ring = radial((0.5, LANTERN, 0), (0.8, LANTERN, 0.55), (0.88, CREAM, 0.95), (1, LANTERN, 0))
    return svg(202, 202, ellipse(101, 104, 100, 72, ring))


# The map centres the marker and the coins one button width above the top edge of their level's button, so both
# pictures are mostly margin above what they show. A button is 142.5 of the marker's pixels across, and about
# 200 of a coin's.
MARKER_RISE = 142.5
COIN_RISE = 200
# The marker's feet stand this far above the edge, in its pixels: the player's picture hangs from just above the
# marker's lower edge, and its pin must stop short of the level's number. A resting coin lies a little higher, so
# that it spends less of its hop in front of a button just above.
FEET_HEIGHT = 24
COIN_REST_HEIGHT = 28
MARKER_WIDTH = 120
COIN_WIDTH = 96
COIN_ZOOM = 0.88
COIN_RADIUS = 50 * COIN_ZOOM
# For the coin's rim, which its turn shows.
COIN_EDGE_ROOM = 4
# How far below its origin the bear's soles reach.
BEAR_SOLES = 127


def teddy_marker():
    """The bear, with its soles and their shadow a couple of pixels above the lower edge."""
    zoom = 0.6
    sole_gap = 2
    height = 2 * (MARKER_RISE - FEET_HEIGHT + sole_gap)
    soles = (height / 2 - sole_gap) / zoom
    shadow = ellipse(0, soles - 5, 46, 7, radial((0, SHADE, 0.55), (1, SHADE, 0)))
    figure = group(bear("eager", 0.3), at=(0, soles - BEAR_SOLES))
    return centred(MARKER_WIDTH, round(height), shadow, figure, zoom=zoom)


def spinning_coin(frame):
    """One full turn, fastest at the top of the hop, with a glint as it lands. The coin rests at the foot of its
    picture, near the marker's feet; the hop, a share of the picture's height, carries it up past its middle."""
    phase = frame / COIN_FRAMES
    glint = max(0, 1 - abs(phase - 0.88) * 9)
    resting = COIN_REST_HEIGHT * COIN_RISE / MARKER_RISE
    drop = COIN_RISE - resting - COIN_RADIUS
    height = 2 * (drop + COIN_RADIUS + COIN_EDGE_ROOM)
    face = group(coin(360 * (phase * phase * (3 - 2 * phase))), sparkle(-24, -26, 26 * glint) if glint else "")
    return centred(COIN_WIDTH, round(height), group(face, at=(0, drop / COIN_ZOOM)), zoom=COIN_ZOOM)


# Clouds taller than the top levels lie below their page's edge (546 of the trail's 1600) make the map grow
# above the last level, which can then be scrolled clear of the top menu.
CLOUDS_HEIGHT = 640


def cloud_bank():
    """Rows of puffs, light at the hanging edge and darker up towards a solid top."""
    rng = random.Random(6)
    levels = range(CLOUDS_HEIGHT - 114, 0, -60)
    yield rect(0, 0, 1024, 130, "#8f7cc8")
    for row, level in enumerate(levels):
        tone = mix("#e6d4f8", "#9a86d4", min(1, row / 4))
        puffs = [
            (x + rng.uniform(-16, 16), level + rng.uniform(-20, 20), rng.uniform(52, 78))
            for x in range(-20 + 40 * (row % 2), 1090, 84)
        ]
        fill = linear(
            darker(tone, 0.25), tone, lighter(tone, 0.35), start=(0, level - 40), end=(0, level + 90), absolute=True
        )
        yield group((circle(*puff, fill) for puff in puffs), filter=SOFT_SHADOW)


def coming_soon():
    banner = group(ribbon(760), lettering("More levels soon!", 0, -10, 58), at=(524, 360), scale=0.68)
    sparkles = (sparkle(420, 250, 22), sparkle(860, 390, 18), sparkle(150, 150, 16), sparkle(700, 110, 20))
    return svg(1024, CLOUDS_HEIGHT, cloud_bank(), banner, *sparkles)


def friend_frame():
    """A map pin whose window is centred at seven tenths of its height."""
    window = rounded(43, 17, 164, 164, 22)
    pin = "M58,4H192Q222,4 222,34V166Q222,196 192,196H156L125,246L94,196H58Q28,196 28,166V34Q28,4 58,4Z"
    return svg(250, 330, path(pin + window, POLISHED_GOLD, fill_rule="evenodd", stroke=OUTLINE, stroke_width=6))


def spinner(size):
    dots = (
        circle(*polar(36, 30 * i), 3.5 + i * 0.42, mix(PURPLE[0], CREAM, i / 11), opacity=0.25 + i / 15)
        for i in range(12)
    )
    return centred(size, size, dots, zoom=size / 100)


def coin_plank():
    return svg(
        260,
        100,
        group(plank(8, 8, 244, 78, 30, seed=3), filter=SOFT_SHADOW),
        sunk(24, 19, 216, 56, 22, "#2a1524", 0.85),
    )


def daily_button():
    return centred(
        216,
        216,
        group(rays(104, GOLD[0], 12), opacity=0.8),
        group(gift(), at=(0, 4), rotate=-6, filter=SOFT_SHADOW),
        sparkle(66, -58, 18),
        sparkle(-74, 20, 12),
    )


def signal_sign():
    return centred(
        290, 290, circle(0, 0, 88, SHADE, opacity=0.55), group(silhouette("signal", "#d8d0f5"), scale=1.25, opacity=0.9)
    )


def main_sheet():
    frames = {f"zindle{number}.png": level_button(tones, GOLD) for number, tones in enumerate(EPISODE_TONES, 1)}
    frames["Button.png"] = svg(220, 64, lozenge(8, 5, 204, 48, PURPLE))
    frames["ButtonClicked.png"] = svg(220, 64, lozenge(8, 5, 204, 48, AMBER))
    frames["endworld_tickets00.png"] = centred(400, 300, ticket(), zoom=2)
    return frames


def build(out):
    out.picture("level_btn.png", level_button(OPEN_LEVEL, GOLD))
    out.picture("level_btn_off.png", level_button(LOCKED_LEVEL, ("#d0cae6", "#9a94ba", "#68628c")))
    out.picture("level_burron_aura.png", aura())
    out.picture("star.png", centred(88, 88, group(gold_star(), at=(0, 3)), zoom=0.82))
    out.picture("hat_teddy.png", teddy_marker())
    out.picture("coming_soon_clouds.png", coming_soon())
    out.picture("fb_friends_frame.png", friend_frame())
    out.picture(
        "facebook_profile.png",
        centred(
            500,
            500,
            rect(-50, -50, 100, 100, linear("#6a5ab0", "#3a2c78")),
            group(silhouette("person", "#cfc6f0"), at=(0, 8)),
            zoom=5,
        ),
    )
    out.picture("laoding_bar.png", spinner(130))
    out.picture("loading_purchase.png", spinner(280))
    out.picture("mapui_wood_bg.png", coin_plank())
    out.picture(
        "mapui_coin.png", centred(112, 112, group(coin(), filter=SOFT_SHADOW), sparkle(-26, -28, 16), zoom=0.92)
    )
    for name, symbol, tones in (("settings", "gear", PURPLE), ("fb", "friends", BLUE), ("google", "trophy", TEAL)):
        out.picture(f"mapui_{name}_btn.png", centred(146, 146, icon_button(symbol, tones), zoom=1.26))
    out.picture("daily_bonus_btn.png", daily_button())
    out.picture("wifi_sign.png", signal_sign())
    out.picture("wifi_x.png", centred(96, 96, icon("cross", fill=RED[1], at=(16, 16), scale=0.62)))
    out.atlas("coin.plist", {f"coin_map_idle_{frame:02}.png": spinning_coin(frame) for frame in range(COIN_FRAMES)})
    out.atlas("zindle.plist", main_sheet())
