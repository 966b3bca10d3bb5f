"""The map's second comic: the bear leaves the moor by balloon, and rises among the bubbles."""

from assetkit.palette import CREAM, LANTERN, NIGHT, OUTLINE, WHITE, WOOD
from assetkit.svg import clip, glow, group, line, linear, path, radial, rect, svg

from art.comics._page import INK, moor, named, part
from art.field._bubble import COLOURS, bubble
from art.field._specials import flame
from art.ui._bear import bear
from art.ui._landscape import DUSK
from art.ui._materials import AMBER, PURPLE, plank

# The layer shows PAGE, from the right of a box of this size.
BOX, PAGE = (894, 1213), (768, 1213)
SKY = (776, 1380)
SHARP = 1.4
FRAMES = 300
# Of each bubble: x, y at the start, and scale. The larger ones are nearer, and so pass faster.
BUBBLES = ((90, 420, 0.6), (640, 620, 0.9), (150, 900, 1), (590, 330, 0.5), (70, 700, 0.7), (560, 1000, 0.8))


def envelope():
    outline = "M-44,60C-70,0 -190,-70 -190,-190C-190,-420 190,-420 190,-190C190,-70 70,0 44,60Z"
    gores = [
        group(path(outline, linear(*tones[:2]), stroke=OUTLINE, stroke_width=3), scale=(width, 1))
        for width, tones in ((1, PURPLE), (0.74, AMBER), (0.46, PURPLE), (0.16, AMBER))
    ]
    shading = radial(
        (0, WHITE, 0.35), (0.45, WHITE, 0), (0.6, NIGHT, 0), (1, NIGHT, 0.5), centre=(0.35, 0.28), radius=0.8
    )
    return [
        gores,
        group(glow(0, 50, 170, LANTERN, 0.8), clip_path=clip(path(outline))),
        path(outline, shading, stroke=OUTLINE, stroke_width=5),
        plank(-52, 52, 104, 18, 8),
    ]


def balloon():
    ropes = "M-46,66L-88,262M46,66L88,262"
    basket = "M-90,262L-76,350Q0,364 76,350L90,262Z"
    weave = [line(f"M-90,{y}q90,12 180,0", WOOD[1], 5, stroke_dasharray="14 12") for y in range(286, 350, 15)]
    return [
        glow(0, 90, 90, LANTERN, 0.8),
        group(flame(), at=(0, 92), scale=0.5),
        rect(-34, 100, 68, 9, WOOD[1], 4, **INK),
        envelope(),
        line(ropes, OUTLINE, 8),
        line(ropes, CREAM, 3),
        group(bear("cheering"), at=(0, 222), scale=0.8),
        path(basket, linear("#e8b878", WOOD[0]), **INK),
        group(weave, clip_path=clip(path(basket))),
        plank(-98, 256, 196, 20, 10),
    ]


def picture(name):
    return [{"name": f"{name}.png", "scale": 1 / SHARP}]


def export():
    # The skeleton's origin is the middle of the window's left edge.
    climb = (SKY[1] - PAGE[1]) / 2 - 2
    bones = [
        {"name": "box", "x": PAGE[0] + 1 - BOX[0] / 2, "displays": ["balloon_box.png"]},
        {"name": "moor", "z": 1, "x": SKY[0] / 2 - 8, "displays": picture("balloon_moor")},
        {"name": "flight", "x": 340, "y": -130},
        {"name": "balloon", "parent": "flight", "z": 3, "displays": picture("balloon")},
    ]
    sway = [
        {"frame": frame, "rotation": lean, "easing": 3} for frame, lean in ((0, 0), (70, 4), (170, -4), (FRAMES, 4))
    ]
    keys = {
        "moor": [{"frame": 0, "x": 5, "y": climb, "easing": 3}, {"frame": FRAMES, "x": 5, "y": -climb}],
        "flight": [{"frame": 0, "easing": 3}, {"frame": FRAMES, "x": 40, "y": 370, "scale": 0.7}],
        "balloon": sway,
    }
    for colour, (x, y, scale) in zip(COLOURS, BUBBLES):
        bones.append({"name": colour, "z": 2, "x": x, "scale": scale, "displays": picture(f"balloon_{colour}")})
        keys[colour] = [{"frame": 0, "y": y, "easing": 3}, {"frame": FRAMES, "y": y - 760 * scale, "rotation": 30}]
    return {"name": "AirBaloon", "bones": bones, "movements": [{"name": "AirBaloon", "frames": FRAMES, "keys": keys}]}


def build(out):
    sky = moor(DUSK, *(round(side * SHARP) for side in SKY))
    out.atlas("AirBaloon0.plist", named({"balloon_moor": sky}), texture="AirBaloon0.jpg")
    frames = {f"balloon_{colour}": part((100, 100), bubble(colour), sharp=SHARP) for colour in COLOURS}
    frames |= {"balloon": part((400, 760), balloon(), sharp=SHARP), "balloon_box": svg(*BOX)}
    out.atlas("AirBaloon1.plist", named(frames))
    out.json("AirBaloon.ExportJson", export())
