"""The words that appear over the board."""

from art.field._bubble import bubble, sparkle
from art.field._key import key
from assetkit.palette import CREAM, GOLD, LANTERN, OUTLINE, WHITE, darker
from assetkit.svg import centred, glow, group, line, linear, path, radial, shadow, star, text

SUNSHINE = (WHITE, "#ffe45c", "#ff9a1f")
MOONLIGHT = (WHITE, "#d9f3ff", "#7fc4ff")
LIME = (WHITE, "#d4ff6a", "#4fcf2f")
EMBER = (WHITE, "#ffc08a", "#ff5a3c")
PLUM_SILK = ("#c05ad8", "#8a2fb0", "#531a7c")
NIGHT_SILK = ("#6a76d8", "#4349a8", "#272868")


def lettering(words, y, size, colours):
    """Fat outlined letters with a thickness below them; `y` is the middle of the capitals."""
    baseline = y + size * 0.35

    def layer(colour, spread, drop=0):
        return text(
            words,
            0,
            baseline + drop * size,
            size,
            colour,
            stroke=colour,
            stroke_width=spread * size,
            letter_spacing=size * 0.02,
        )

    face = linear(*colours, start=(0, baseline - size * 0.75), end=(0, baseline + size * 0.05), absolute=True)
    depth = group([layer(OUTLINE, 0.19, drop) for drop in (0.08, 0.04, 0)], filter=shadow(0, size * 0.04, size * 0.04))
    return [depth, layer(darker(colours[2], 0.4), 0.055, 0.04), layer(WHITE, 0.048, -0.012), layer(face, 0.048)]


def ribbon(silk):
    edge = dict(stroke=OUTLINE, stroke_width=6)
    tail = [
        path("M300,-36L432,-22L398,46L440,116L290,104Z", linear(silk[1], silk[2]), **edge),
        path("M290,104L364,78L290,60Z", darker(silk[2], 0.5), **edge),
    ]
    hems = "M-358,-56Q0,-112 358,-56M-358,62Q0,6 358,62"
    return group(
        tail,
        group(tail, scale=(-1, 1)),
        path("M-364,-72Q0,-128 364,-72V78Q0,22 -364,78Z", linear(*silk), **edge),
        line(hems, GOLD[1], 5),
        filter=shadow(0, 10, 10),
    )


def gold_star(x, y, size, rotation):
    shape = star(50, 26)
    face = linear(*SUNSHINE)
    return group(
        path(shape, OUTLINE, stroke=OUTLINE, stroke_width=20),
        path(shape, face, stroke=face, stroke_width=9),
        at=(x, y),
        scale=size,
        rotate=rotation,
    )


def sun_rays():
    light = radial((0.2, LANTERN, 0.85), (1, LANTERN, 0), centre=(0, 0), radius=230, absolute=True)
    rays = [group(path("M0,0L-26,-230H26Z", light), rotate=angle) for angle in range(-72, 73, 24)]
    return group(glow(0, 0, 200, LANTERN, 0.7), rays, at=(0, -50), scale=(1.5, 1))


def flanking_bubbles(names):
    places = ((-150, -130, 0.8), (150, -130, 0.8), (0, -156, 1.1))
    return [group(bubble(name), at=(x, y), scale=size, rotate=x / 10) for name, (x, y, size) in zip(names, places)]


def banner(words, size, colours, silk, crown, caption):
    return centred(
        900,
        560,
        crown,
        ribbon(silk),
        lettering(words, -22, size, colours),
        lettering(caption, 144, 54, (WHITE, CREAM, "#f1dcae")),
    )


def shout(first, second, colours):
    glints = [
        sparkle(x, y, size, colours[1])
        for x, y, size in ((-330, -90, 34), (320, -120, 26), (372, -30, 16), (-270, -150, 16))
    ]
    return centred(
        860, 400, glints, group(lettering(first, -76, 150, colours), lettering(second, 84, 124, SUNSHINE), rotate=-4)
    )


def build(out):
    stars = [gold_star(-150, -128, 1.1, -18), gold_star(150, -128, 1.1, 18), gold_star(0, -160, 1.5, 0)]
    # Stars over a cleared level would be read as its rating.
    prize = [group(key(), at=(6, -160), rotate=-78, scale=2.3), sparkle(-170, -170, 30), sparkle(160, -190, 24)]
    out.picture(
        "popped_popup.png", banner("Well done!", 100, SUNSHINE, PLUM_SILK, [sun_rays(), prize], "Level cleared")
    )
    out.picture(
        "out_of_popup.png",
        banner(
            "Not this time",
            92,
            MOONLIGHT,
            NIGHT_SILK,
            flanking_bubbles(("red", "green", "darkblue")),
            "Have another go!",
        ),
    )
    out.picture(
        "more_levels_popup.png",
        banner("You did it all!", 92, SUNSHINE, PLUM_SILK, [sun_rays(), stars], "More levels are coming"),
    )
    out.picture("bubble_drop.png", shout("Great", "bubble drop!", LIME))
    out.picture("5_shots_left.png", shout("Only 5", "shots left!", EMBER))
    out.picture("poptext_10seconds.png", shout("Only 10", "seconds left!", EMBER))
    out.picture("ready.png", centred(700, 280, lettering("Ready?", -14, 180, SUNSHINE)))
    out.picture("go.png", centred(460, 320, lettering("Go!", -14, 240, LIME)))
