"""The map's first comic: the bear comes upon a fair, blinks, and walks up the lane to it."""

import math

from assetkit.palette import CREAM, GOLD, LANTERN, OUTLINE, RED
from assetkit.raster import render
from assetkit.svg import circle, clip, glow, group, line, linear, path, svg

from art.comics._page import INK, SHARP, moor, named, part
from art.ui._bear import bear
from art.ui._landscape import DUSK
from art.ui._materials import PURPLE, TEAL
from art.ui._nature import ground_shadow

# The layer shows PAGE, from the top right of a box of this size.
BOX, PAGE = (748, 1052), (598, 963)
STANDING, BLINKING, RIGHT_STEP, LEFT_STEP = range(4)
START, END = (230, 190), (350, 290)
WALK_FRAMES, STEP_FRAMES = 192, 12


def tent(tones):
    roof, walls = "M-104,-84Q-30,-116 0,-176Q30,-116 104,-84Q0,-62 -104,-84Z", "M-88,-84L-96,0Q0,14 96,0L88,-84Z"
    stripes = [path(f"M0,-230L{x},20h26Z", CREAM) for x in range(-169, 170, 52)]

    def canvas(outline):
        return [path(outline, linear(*tones)), group(stripes, clip_path=clip(path(outline))), path(outline, **INK)]

    return [
        ground_shadow(130, 0.7),
        canvas(walls),
        path("M0,-70Q-8,-24 -34,6H34Q8,-24 0,-70Z", linear(LANTERN, GOLD[0]), **INK),
        glow(0, -10, 80, LANTERN, 0.6),
        canvas(roof),
        line("M0,-176V-212", OUTLINE, 5),
        path("M0,-212L36,-201L0,-190Z", GOLD[1], **INK),
        [[glow(x, y, 18, LANTERN), circle(x, y, 4, CREAM)] for x in range(-90, 91, 30) for y in [-72 - x * x / 900]],
    ]


def fairground():
    size = [round(side * SHARP) for side in PAGE]
    tents = ((110, 716, 0.8, TEAL), (510, 712, 0.62, PURPLE), (350, 700, 1.3, RED))
    shapes = [group(tent(tones), at=(x, y), scale=scale) for x, y, scale, tones in tents]
    picture = moor(DUSK, *size)
    picture.alpha_composite(render(svg(*size, shapes, view=(0, 0, *PAGE))))
    return picture


def walk_key(frame):
    along, step = frame / WALK_FRAMES, frame // STEP_FRAMES % 4
    stride = (0, 1, 0, -1)[step]
    return {
        "frame": frame,
        "x": (END[0] - START[0]) * along + 90 * math.sin(math.pi * along),
        "y": (END[1] - START[1]) * along + 8 * abs(stride),
        "scale": 1 - 0.72 * along,
        "rotation": -4 * stride,
        "display": (STANDING, RIGHT_STEP, STANDING, LEFT_STEP)[step],
    }


def export():
    # The skeleton's origin is the bottom left of what the window shows.
    box = dict(x=PAGE[0] - 3 - BOX[0] / 2, y=PAGE[1] - 2 - BOX[1] / 2)
    page = dict(x=PAGE[0] / 2 - 1, y=PAGE[1] / 2 - 1)
    bears = [{"name": f"valley_bear{i}.png", "scale": 1 / SHARP} for i in range(4)]
    still = [{"frame": 0}]
    blinks = [
        {"frame": frame, "display": BLINKING if i % 2 else STANDING} for i, frame in enumerate((0, 40, 48, 66, 74))
    ]
    walk = [walk_key(frame) for frame in range(0, WALK_FRAMES + 1, STEP_FRAMES)]
    return {
        "name": "ClownValle",
        "sheets": ["ClownValle0.plist"],
        "bones": [
            {"name": "box", **box, "displays": ["valley_box.png"]},
            {"name": "fair", "z": 1, **page, "displays": [{"name": "valley_fair.jpg", "scale": 1 / SHARP}]},
            {"name": "bear", "z": 2, "x": START[0], "y": START[1], "displays": bears},
        ],
        "movements": [
            {"name": "BearBlink", "frames": 100, "keys": {"fair": still, "bear": blinks}},
            {"name": "BearWalck", "frames": WALK_FRAMES, "keys": {"fair": still, "bear": walk}},
        ],
    }


def build(out):
    poses = (bear(), bear("blinking"), bear(stride=1), bear(stride=-1))
    shade = group(ground_shadow(70, 0.6), at=(0, 120))
    frames = {f"valley_bear{i}": part((360, 360), group(shade, pose, scale=1.15)) for i, pose in enumerate(poses)}
    out.atlas("ClownValle0.plist", named(frames | {"valley_box": svg(*BOX)}))
    out.picture("valley_fair.jpg", fairground())
    out.json("ClownValle.ExportJson", export())
