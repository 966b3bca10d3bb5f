"""The glass that every bubble is made of. A bubble is 100 units wide and centred on the origin."""

from dataclasses import dataclass

from assetkit.palette import WHITE, darker
from assetkit.svg import blur, centred, circle, clip, ellipse, glow, group, line, linear, mask, path, radial, star

PIXELS_PER_BUBBLE = 112
RADIUS = 49
INSIDE = clip(circle(0, 0, RADIUS))
RAINBOW = ("#ff3d4e", "#ff9a1f", "#ffe534", "#35d04a", "#3fc8ff", "#3b55f0", "#ee52dc")


@dataclass(frozen=True)
class Glass:
    light: str
    body: str
    deep: str
    emblem: str = ""
    emblem_colours: tuple = ()


_MOON = "M5,-21A21.5,21.5 0 1 0 21,8A17,17 0 0 1 5,-21Z"
_DROP = "M0,-24C5,-14 17,-5 17,6A17,17 0 0 1 -17,6C-17,-5 -5,-14 0,-24Z"
_LEAF = "M19,-20C23,6 12,22 -11,16L-17,22L-20,19L-14,13C-23,-8 -6,-20 19,-20ZM-8,9L9,-9L-5,11Z"
_HEART = "M0,21C-12,12 -22,4 -22,-6C-22,-19 -6,-22 0,-10C6,-22 22,-19 22,-6C22,4 12,12 0,21Z"
_BLOSSOM = (
    "M-6.5,-9A9.5,9.5 0 1 1 6.5,-9A9.5,9.5 0 1 1 10.6,3.4A9.5,9.5 0 1 1 0,11.100"
    "A9.5,9.5 0 1 1 -10.6,3.4A9.5,9.5 0 1 1 -6.5,-9ZM0,-5A5,5 0 0 0 0,5A5,5 0 0 0 0,-5Z"
)

# In the order of the game's colour numbers. Their brightness rises from dark blue through red, pink,
# green and light blue to yellow, so that they differ without hue.
COLOURS = {
    "darkblue": Glass("#5a84ff", "#1c38dc", "#101676", _MOON, ("#ffffff", "#b4c8ff")),
    "pink": Glass("#ffa0f2", "#ee3ad6", "#85179c", _BLOSSOM, ("#ffffff", "#ffd2f8")),
    "lightblue": Glass("#e4fdff", "#6adcff", "#1784d0", _DROP, ("#ffb02e", "#f2650c")),
    "yellow": Glass("#fffed0", "#ffe53a", "#e0930a", star(23, 11.5), ("#d98500", "#a85406")),
    "green": Glass("#c2ff86", "#42dc3c", "#0b7730", _LEAF, ("#12802c", "#07541f")),
    "red": Glass("#ff8672", "#ea1c2c", "#7c0620", _HEART, ("#ffffff", "#ffc0b8")),
}


def frame(*children, span=1):
    """A square picture `span` bubbles wide, at the bubbles' own scale."""
    size = 2 * round(PIXELS_PER_BUBBLE * span / 2)
    return centred(size, size, children, zoom=PIXELS_PER_BUBBLE / 100)


def sphere(glass):
    """The coloured ball, with the light that passes through it gathering at the bottom."""
    body = radial(
        (0, glass.light), (0.4, glass.body), (0.58, glass.body), (1, glass.deep), centre=(0.44, 0.4), radius=0.58
    )
    crescent = mask(circle(0, 0, 43, WHITE, filter=blur(1.2)), circle(-3, -8, 46, "#000000", filter=blur(3.5)))
    return [
        circle(0, 0, RADIUS, darker(glass.deep, 0.35)),
        circle(0, 0, RADIUS - 1.6, body),
        circle(0, 0, RADIUS, glass.light, mask=crescent, opacity=0.8),
        group(glow(10, 32, 20, glass.light, 0.6), clip_path=INSIDE),
    ]


def gloss(strength=1):
    """The reflections that lie over whatever is inside the glass."""
    sheen = linear((0, WHITE, 0.62), (0.6, WHITE, 0.12), (1, WHITE, 0))
    return group(
        group(ellipse(0, -24, 32, 21, sheen), rotate=-16),
        group(ellipse(0, -35, 11, 5.2, WHITE), rotate=-38, opacity=0.95),
        circle(-34, -14, 2.7, WHITE, opacity=0.85),
        line("M39,17A42.5,42.5 0 0 1 22,36.500", WHITE, 2.2, opacity=0.55),
        opacity=strength,
    )


def emblem(glass):
    shape = dict(stroke_width=2.5, fill_rule="evenodd")
    fill = linear(*glass.emblem_colours, start=(0, -22), end=(0, 22), absolute=True)
    relief = glass.deep if glass.emblem_colours[0] == WHITE else WHITE
    return group(
        group(path(glass.emblem, relief, stroke=relief, filter=blur(0.9), **shape), at=(0, 2.2), opacity=0.75),
        path(glass.emblem, fill, stroke=fill, **shape),
        at=(0, 2),
        scale=0.98,
    )


def bubble(name):
    glass = COLOURS[name]
    return [sphere(glass), emblem(glass), gloss()]


def shading():
    """Makes a flat disc round."""
    return circle(
        0,
        0,
        RADIUS,
        radial((0.55, "#1a0c3a", 0), (0.85, "#1a0c3a", 0.25), (1, "#1a0c3a", 0.75), centre=(0.47, 0.45), radius=0.56),
    )


def sparkle(x, y, size, colour=WHITE, **attributes):
    shape = path("M0,-1Q0.12,-0.12 1,0Q0.12,0.12 0,1Q-0.12,0.12 -1,0Q-0.12,-0.12 0,-1Z", colour)
    return group(glow(0, 0, 0.9, colour, 0.6), shape, at=(x, y), scale=max(size, 0.01), **attributes)
