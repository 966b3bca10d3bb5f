"""The flare of a lantern that lights, and the sheen that loops on it while it is lit."""

from functools import partial

from art.field import _blast as blast
from art.field._bubble import sparkle
from art.field._lantern import BOOSTS, GLOBE_RADIUS, GLOBE_Y, SIZE
from art.field._motion import between, scatter, series, swell
from art.field._specials import starburst
from assetkit.palette import WHITE
from assetkit.svg import centred, circle, clip, glow, group, linear, polar, rect

# These are soft, and stretched over the lantern, so they need fewer pixels than it has.
PIXELS = 176


def picture(*children):
    return centred(PIXELS, PIXELS, group(children, at=(0, GLOBE_Y)), zoom=PIXELS / SIZE)


def flare(boost, t):
    bright = swell(t**0.6)
    rays = group(starburst(60 + 54 * bright, WHITE, opacity=bright), rotate=50 * t)
    return picture(
        glow(0, 0, 114, boost.light, bright),
        rays,
        group(blast.ring(t, boost.light), blast.twinkles(t, 8, 2), scale=1.12),
    )


def sheen(boost, t):
    band = rect(-130 + 220 * t, -100, 44, 200, linear((0, WHITE, 0), (0.5, WHITE, 0.4), (1, WHITE, 0), end=(1, 0)))
    glints = [
        sparkle(*polar(52 + 44 * far, angle), 16 * swell(between((t + lag) % 1, 0, 0.6)))
        for angle, far, lag in scatter(6, 5)
    ]
    sweep = group(group(band, rotate=28), clip_path=clip(circle(0, 0, GLOBE_RADIUS)))
    return picture(glow(0, 0, 90, boost.light, 0.3 * swell(t)), sweep, glints)


def build(out):
    fire, bomb = BOOSTS["fireball"], BOOSTS["bomb"]
    out.atlas("fireball_to_shine.plist", series("fbtoshine_%02d.png", 17, partial(flare, fire)))
    out.atlas("bomb_to_shine.plist", series("bombtoshine_%02d.png", 30, partial(flare, bomb)))
    out.atlas("fire_ball_shine.plist", series("fbshine_%02d.png", 18, partial(sheen, fire)))
    # The plain name of this sheet's picture is taken by the lantern's halo.
    out.atlas(
        "bomb_shine.plist", series("bombshine_%02d.png", 18, partial(sheen, bomb)), texture="bomb_shine_frames.png"
    )
