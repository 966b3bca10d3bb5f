"""What the comic's pictures share. Their sizes are those of the texture records in Comics2015.cpp."""

from assetkit.palette import CREAM, OUTLINE, WHITE
from assetkit.raster import render
from assetkit.svg import centred, group, linear, path, rect, svg, text

from art.ui._landscape import HEIGHT, WIDTH, landscape
from art.ui._materials import rounded
from art.ui._treasure import rays

INK = dict(stroke=OUTLINE, stroke_width=4)
PANEL = (768, 1213)
# Pixels to a point. The armature fits each picture to its record.
SHARP = 1.6
PANEL_SHARP = 1.25


def part(size, *shapes, sharp=SHARP):
    """A picture whose middle, the origin, is the joint that it turns about."""
    return centred(round(size[0] * sharp), round(size[1] * sharp), shapes, zoom=sharp)


def pivoted(size, pivot, *shapes):
    """A picture whose origin is its pivot, given in fractions from the bottom left."""
    width, height = size
    view = (-pivot[0] * width, (pivot[1] - 1) * height, width, height)
    return svg(round(width * SHARP), round(height * SHARP), shapes, view=view)


def named(pictures):
    return {f"{name}.png": picture for name, picture in pictures.items()}


def mirrored(*shapes):
    return [shapes, group(shapes, scale=(-1, 1))]


def moor(sky, width, height):
    """The foot of the game's landscape, as a Pillow image of that size."""
    whole = render(landscape(sky, max(width / WIDTH, height / HEIGHT)))
    return whole.crop((0, whole.height - height, width, whole.height))


def panel(tones, ray_colour, *shapes):
    """A close-up before a sunburst. A 9:16 window shows about 270 to each side of the origin and 480 above and below.

    A 20:9 window shows only 160 to the right, and a 3:4 one 400 above and below: words stay inside both.
    """
    box = (-277, -491, 622, 982)
    burst = [rect(*box, linear(*tones)), group(rays(760, ray_colour, 18), opacity=0.45)]
    return svg(*(round(side * PANEL_SHARP) for side in PANEL), burst, shapes, view=box)


def speech(lines, x, y, width, towards, size=32):
    """A balloon centred on (x, y), whose tail ends at the point `towards`."""
    height = size * (1.15 * len(lines) + 0.9)
    body = rounded(x - width / 2, y - height / 2, width, height, min(height / 2, size * 1.3))
    root = min(max(towards[0], x - width / 2 + size * 1.6), x + width / 2 - size * 1.6)
    tail = f"M{root - size * 0.7},{y}L{towards[0]},{towards[1]}L{root + size * 0.7},{y}Z"
    if abs(towards[1] - y) < height / 2:
        tail = f"M{x},{y - size * 1.2}L{towards[0]},{towards[1]}L{x},{y + size * 1.2}Z"
    paper = linear(WHITE, CREAM, start=(0, y - height / 2), end=(0, y + height / 2), absolute=True)
    first = y - size * (0.575 * (len(lines) - 1) - 0.34)
    return [
        [path(shape, OUTLINE, stroke=OUTLINE, stroke_width=9) for shape in (body, tail)],
        [path(shape, paper) for shape in (body, tail)],
        [text(words, x, first + i * size * 1.15, size, OUTLINE) for i, words in enumerate(lines)],
    ]
