"""The parts that explosions are put together from. They reach at most 100 units from the origin."""

from art.field._bubble import sparkle
from art.field._motion import between, ease_out, scatter, swell
from assetkit.palette import WHITE
from assetkit.svg import circle, custom_filter, element, glow, group, line, path, points, polar


def flash(t, colour):
    fading = 1 - between(t, 0.1, 0.5)
    return [glow(0, 0, 70 + 30 * between(t, 0, 0.2), colour, fading), glow(0, 0, 66 * fading + 1, WHITE, fading)]


def ring(t, colour, start=30):
    radius, width = start + (92 - start) * ease_out(t), 10 * (1 - t) ** 2
    return group(
        circle(0, 0, radius, stroke=colour, stroke_width=width * 2, opacity=0.3),
        circle(0, 0, radius, stroke=WHITE, stroke_width=width * 0.6),
        opacity=1 - t * t,
    )


def billows(t, colours, count, seed):
    """Puffs that swell, drift apart and shrink away, cooling from the last of `colours` to the first."""
    puffs = []
    for reach, share, size in ((68, count, 21), (32, count // 2, 29)):
        for angle, far, big in scatter(share, seed + reach):
            x, y = polar(reach * (0.25 + 0.75 * ease_out(t)) * (0.8 + 0.3 * far), angle)
            life = between(t, 0, 0.75 + 0.25 * big if reach > 50 else 0.6 + 0.15 * big)
            puffs.append((x, y - 8 * t * t, size * (0.75 + 0.4 * big) * swell(life**0.5) ** 0.6))
    layers = zip(colours, (1, 0.86, 0.66 - 0.4 * t, 0.48 - 0.7 * t))
    shapes = [
        [circle(x - r * (1 - s) * 0.35, y - r * (1 - s) * 0.5, r * s, colour) for x, y, r in puffs]
        for colour, s in layers
    ]
    return group(shapes, filter=fraying(t, seed), opacity=1 - between(t, 0.55, 1))


def fraying(t, seed):
    """Tears round puffs into wisps, so that they are not taken for bubbles."""
    return custom_filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=0.05, numOctaves=2, seed=seed, result="noise"),
        element(
            "feDisplacementMap",
            in2="noise",
            scale=14 + 34 * t,
            xChannelSelector="R",
            yChannelSelector="G",
            **{"in": "SourceGraphic"},
        ),
        element("feGaussianBlur", stdDeviation=0.9 + 1.6 * t),
    )


def streaks(t, colour, count, seed):
    def streak(angle, far, _):
        reach = 70 + 26 * far
        ends = (polar(reach * ease_out(t, power), angle) for power in (2.2, 5))
        return line(f"M{points(ends)}", colour, 3.5 * (1 - t))

    return [streak(*ray) for ray in scatter(count, seed)]


def twinkles(t, count, seed, colour=WHITE):
    return [
        sparkle(
            *polar((55 + 32 * far) * (0.4 + 0.6 * ease_out(t)), angle),
            (7 + 6 * big) * swell(between(t, 0.1 + 0.3 * big, 1)),
            colour,
        )
        for angle, far, big in scatter(count, seed)
    ]


def droplets(t, count, seed, size, start=48):
    """White drops that fly outwards, stretched while they are fast."""

    def drop(angle, far, big):
        tail = 1 + 1.8 * (1 - t) ** 2
        shape = path(f"M-1,0A1,1 0 0 1 1,0Q0.9,0.9 0,{tail:.2f}Q-0.9,0.9 -1,0Z", WHITE)
        x, y = polar(start + (68 - start + 24 * far) * ease_out(t), angle)
        return group(shape, at=(x, y + 6 * t * t), rotate=angle, scale=size * (0.6 + 0.6 * big) * (1.01 - t**2.5))

    return [drop(*ray) for ray in scatter(count, seed)]
