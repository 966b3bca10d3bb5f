"""A bubble's pop: a splash in white to be tinted, and glints over it that stay white. A bubble is 120 units wide."""

from art.field import _blast as blast
from art.field._bubble import PIXELS_PER_BUBBLE, sparkle
from art.field._motion import between, ease_out, series
from assetkit.palette import WHITE
from assetkit.svg import centred, circle, glow, radial

FRAMES = 22
SKIN_LIFE = 0.55
# The game shows the splash at half a bubble's scale.
SPLASH_ZOOM = 2


def picture(*children):
    return centred(188, 188, children, zoom=PIXELS_PER_BUBBLE / 120)


def skin_radius(age):
    return 54 + 24 * ease_out(age)


def torn_skin(age, width):
    tears = f"{40 * (1 - age) + 0.01:.2f} {40 * age:.2f}"
    stroke = dict(stroke=WHITE, stroke_width=width * (1 - age), stroke_dasharray=tears, stroke_linecap="round")
    return circle(0, 0, skin_radius(age), **stroke)


def splash(t):
    age = between(t, 0, SKIN_LIFE)
    film = radial((0.55 * age, WHITE, 0.9 * (1 - age) ** 3), (1, WHITE, 1 - age))
    return picture(circle(0, 0, skin_radius(age), film), torn_skin(age, 12), blast.droplets(t, 11, 3, 9))


def glints(t):
    flash = 1 - between(t, 0, 0.4)
    return picture(
        glow(0, 0, 64, WHITE, 0.8 * flash),
        sparkle(0, 0, 46 * flash),
        torn_skin(between(t, 0, SKIN_LIFE), 4),
        blast.droplets(t, 11, 3, 4),
        blast.twinkles(t, 4, 8),
    )


def build(out):
    splashes = series("pt_%02d.png", FRAMES, splash)
    frames = {**splashes, **series("pt_glint_%02d.png", FRAMES, glints)}
    out.atlas("bubble_blast_particle.plist", frames, zooms=dict.fromkeys(splashes, SPLASH_ZOOM))
