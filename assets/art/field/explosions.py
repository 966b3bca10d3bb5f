"""The blasts of the boosts. Each picture's size, times the scale that the rules give it, covers what it destroys."""

from art.field import _blast as blast
from art.field._motion import between, ease_out, series, swell
from art.field._overlays import splat
from art.field._specials import CANDY, CANDY_BLUE, FIRE
from assetkit.palette import WHITE
from assetkit.svg import centred, group


def picture(size, *children):
    return centred(size, size, children, zoom=size / 208)


def candy_blast(t):
    """Where the bomb lands."""
    clouds = [blast.billows(t, CANDY_BLUE, 9, 5), group(blast.billows(t, CANDY, 10, 1), scale=0.86)]
    return picture(
        340,
        blast.ring(t, CANDY[1]),
        clouds,
        blast.streaks(t, WHITE, 12, 2),
        blast.flash(t, CANDY[2]),
        blast.twinkles(t, 9, 4),
    )


def candy_puff(t):
    """Each bubble that the bomb takes."""
    return picture(
        240, blast.billows(t, CANDY, 7, 11), blast.flash(t, CANDY_BLUE[2]), blast.twinkles(t, 4, 6, CANDY_BLUE[2])
    )


def fire_blast(t):
    flames = group(blast.billows(t, FIRE, 8, 21), scale=0.9)
    return picture(
        220, blast.ring(between(t, 0, 0.7), FIRE[1]), flames, blast.streaks(t, FIRE[2], 10, 7), blast.flash(t, FIRE[2])
    )


def paint_burst(t):
    """White, to be tinted."""
    middle = splat(22 + 36 * ease_out(t), WHITE, opacity=1 - between(t, 0.35, 1))
    return picture(200, middle, blast.droplets(t, 12, 9, 4 + 5 * swell(t), start=30))


def build(out):
    out.atlas("bomb_explosion.plist", series("bexp_%02d.png", 15, candy_blast))
    out.atlas("explosion.plist", series("exp_%02d.png", 21, candy_puff, first=1))
    out.atlas("fireball_explosion.plist", series("fbexp_%02d.png", 22, fire_blast))
    out.atlas("color_bomb_explosion.plist", series("pt%d.png", 8, paint_burst, first=1))
