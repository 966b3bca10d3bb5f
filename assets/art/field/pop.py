"""A bubble's pop, in white to be tinted. It is shown at half the bubbles' scale."""

from art.field import _blast as blast
from art.field._bubble import PIXELS_PER_BUBBLE
from art.field._motion import between, ease_out, series
from assetkit.palette import WHITE
from assetkit.svg import centred, circle, radial

# A bubble is 120 units wide here.
ZOOM = 2 * PIXELS_PER_BUBBLE / 120
SIZE = 376


def pop(t):
    skin = between(t, 0, 0.55)
    radius = 52 + 24 * ease_out(skin)
    film = radial((0.55 * skin, WHITE, 0.9 * (1 - skin) ** 3), (1, WHITE, 1 - skin))
    tear = f"{40 * (1 - skin) + 0.01:.2f} {40 * skin:.2f}"
    rim = circle(0, 0, radius, stroke=WHITE, stroke_width=9 * (1 - skin), stroke_dasharray=tear, stroke_linecap="round")
    return centred(
        SIZE, SIZE, circle(0, 0, radius, film), rim, blast.droplets(t, 11, 3, 8), blast.twinkles(t, 5, 8), zoom=ZOOM
    )


def build(out):
    out.atlas("bubble_blast_particle.plist", series("pt_%02d.png", 22, pop))
