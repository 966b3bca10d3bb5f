"""One-colour symbols, each within 50 units of the origin."""

from assetkit.palette import CREAM, OUTLINE, WHITE, darker
from assetkit.svg import group, linear, path, polar, polygon, star

from art.ui._materials import medallion, rounded


def _disc(x, y, radius):
    return f"M{x - radius},{y}a{radius},{radius} 0 1 0 {2 * radius},0a{radius},{radius} 0 1 0 {-2 * radius},0Z"


def _solid(data, rounding=6):
    return data, rounding, True


def _stroke(data, width):
    return data, width, False


def _gear():
    tooth = ((32, -15), (44, -9), (44, 9), (32, 15))
    return polygon(polar(radius, 45 * i + turn) for i in range(8) for radius, turn in tooth) + _disc(0, 0, 18)


_SPEAKER = _solid("M-42,-13H-26L-3,-33V33L-26,13H-42Z")
_ICONS = {
    "cross": [_stroke("M-26,-26L26,26M26,-26L-26,26", 21)],
    "tick": [_stroke("M-32,3L-10,27L34,-26", 20)],
    "play": [_solid("M-20,-32L34,0L-20,32Z", 16)],
    "pause": [_stroke("M-17,-25V25M17,-25V25", 20)],
    "gear": [_solid(_gear(), 5)],
    "sound": [_SPEAKER, _stroke("M15,-15Q25,0 15,15M29,-29Q49,0 29,29", 8)],
    "music": [
        _solid(_disc(-24, 27, 12) + _disc(20, 19, 12)),
        _solid("M-13,-30L31,-40V-24L-13,-14Z"),
        _stroke("M-13,-28V26M31,-38V18", 8),
    ],
    "bell": [_solid("M-35,22Q-24,12 -24,-8A24,26 0 0 1 24,-8Q24,12 35,22Z"), _stroke("M0,-41V-34M-7,37Q0,42 7,37", 9)],
    "info": [_solid(_disc(0, -31, 8)), _stroke("M0,-3V33", 18)],
    "replay": [_stroke("M29,12A31,31 0 1 1 17,-26", 15), _solid("M31,-43L38,-9L4,-11Z")],
    "map": [_solid("M-40,-26L-20,-34V26L-40,34ZM-9,-34L9,-26V34L-9,26ZM20,-26L40,-34V26L20,34Z", 4)],
    "friends": [
        _solid(_disc(-14, -18, 14) + "M-42,34Q-42,6 -14,6Q14,6 14,34Z"),
        _solid(_disc(24, -13, 10) + "M26,34Q26,16 18,8Q45,4 45,34Z", 4),
    ],
    "person": [_solid(_disc(0, -20, 18) + "M-36,42Q-36,8 0,8Q36,8 36,42Z")],
    "trophy": [
        _solid("M-22,-36H22V-14A22,24 0 0 1 -22,-14Z" + rounded(-19, 30, 38, 8, 3)),
        _stroke("M0,10V30M-24,-27H-39Q-39,-3 -19,-1M24,-27H39Q39,-3 19,-1", 8),
    ],
    "podium": [_solid("M-42,38V10H-22V38ZM-10,38V-6H10V38ZM22,38V20H42V38Z" + _disc(0, -30, 9), 5)],
    "star": [_solid(star(42, 21), 8)],
    "video": [_solid(rounded(-42, -24, 56, 48, 8)), _solid("M25,-8L43,-20V20L25,8Z")],
    "share": [_solid(_disc(-26, 0, 11) + _disc(24, -27, 11) + _disc(24, 27, 11)), _stroke("M24,-27L-26,0L24,27", 8)],
    "signal": [_stroke("M-43,-14Q0,-54 43,-14M-25,7Q0,-17 25,7", 13), _solid(_disc(0, 27, 7))],
    "lock": [_solid(rounded(-28, -6, 56, 44, 8) + _disc(0, 15, 9)), _stroke("M-17,-6V-19A17,18 0 0 1 17,-19V-6", 10)],
    "heart": [_solid("M0,36C-64,-6 -26,-54 0,-20C26,-54 64,-6 0,36Z")],
    "alert": [_stroke("M0,-33V5", 18), _solid(_disc(0, 33, 8))],
    "line_aim": [_solid("".join(_disc(-30 + 20 * i, 30 - 20 * i, 4 + i) for i in range(4)))],
    "cross_aim": [_stroke(_disc(0, 0, 27) + "M0,-42V-16M0,42V16M-42,0H-16M42,0H16", 9)],
    "tap_aim": [_solid(_disc(0, 0, 11)), _stroke(_disc(0, 0, 34), 8)],
    "eye": [_stroke("M-43,0Q0,-50 43,0Q0,50 -43,0Z", 9), _solid(_disc(0, 0, 10))],
}


def silhouette(name, colour, grow=0):
    return [
        path(data, colour if filled else "none", stroke=colour, stroke_width=width + grow, fill_rule="evenodd")
        for data, width, filled in _ICONS[name]
    ]


def icon(name, edge=OUTLINE, fill=None, **placement):
    """The symbol in cream, raised from its surface by a dark edge."""
    fill = fill or linear(WHITE, CREAM, "#ffe0a0", start=(0, -40), end=(0, 45), absolute=True)
    outline = silhouette(name, edge, 9)
    return group(group(outline, at=(0, 4)), outline, silhouette(name, fill), **placement)


def icon_button(name, tones):
    """The symbol on a medallion of radius 50."""
    return medallion(tones, icon(name, darker(tones[2], 0.35), at=(0, -1), scale=0.58))
