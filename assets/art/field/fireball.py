"""The loops of the fireball: burning in the cradle, and in flight. A bubble is 100 units wide."""

import math

from art.field._motion import scatter, series, swell
from art.field._specials import FIRE, fireball, flame
from assetkit.svg import blur, centred, circle, glow, group, svg

# The rules show these at fixed fractions of a bubble's width to the pixel.
IDLE_ZOOM = 1 / 1.5
TRAIL_ZOOM = (1 / 1.35, 1 / 3)


def embers(t, height, seed):
    def ember(angle, lag, big):
        age = (t + lag) % 1
        x = 52 * math.sin(math.radians(angle)) + 8 * math.sin(7 * age + angle)
        return circle(x, -30 - height * age, (2 + 3 * big) * swell(age), FIRE[2])

    return [ember(*spark) for spark in scatter(9, seed)]


def idle(t):
    flames = group(flame(t), scale=(2.15, 2.05), filter=blur(0.5))
    ball = group(fireball(), rotate=360 * t, scale=0.94)
    return centred(
        140, 210, glow(0, -8, 100, FIRE[1], 0.7 + 0.2 * swell(t)), flames, ball, embers(t, 115, 3), zoom=IDLE_ZOOM
    )


def trail(t):
    """Flies upwards over the ball, which is in the middle of the picture: the flames start a little over half a
    bubble behind its centre, so that its leading half shows."""
    tail = group(
        group(flame(t), scale=(2.1, 2.1)),
        group(flame(t + 0.4), at=(0, -80), scale=(1.6, 3.4), opacity=0.9),
        filter=blur(1.5),
    )
    width, height = 200, 690
    drawing = group(
        glow(0, 0, 100, FIRE[1]), group(tail, embers(t, 300, 5), rotate=180), glow(0, 0, 62, FIRE[3]), at=(0, 55)
    )
    return svg(
        round(width * TRAIL_ZOOM[0]),
        round(height * TRAIL_ZOOM[1]),
        drawing,
        view=(-width / 2, -height / 2, width, height),
    )


def build(out):
    frames = {**series("fireball_idle_pt_%02d.png", 20, idle), **series("fireball_trail_pt_%02d.png", 10, trail)}
    out.atlas("fireball.plist", frames, texture="fireball_frames.png")
