"""The score pots. A falling bubble passes between a pot's back and its front."""

from art.field._bubble import sparkle
from art.field._overlays import STEEL
from assetkit.palette import CREAM, GOLD, NIGHT, OUTLINE, RED, WHITE
from assetkit.svg import centred, ellipse, glow, line, linear, path, text

WIDTH, HEIGHT = 260, 240
POTS = {"gold": (GOLD, "500"), "red": (RED, "200"), "silver": (STEEL, "100")}
INK = dict(stroke=OUTLINE, stroke_width=5)


def metal(colours):
    light, body, deep = colours
    return linear((0, deep), (0.25, light), (0.55, body), (1, deep), end=(1, 0))


def back(colours):
    mouth = ellipse(0, -70, 86, 20, linear(NIGHT, colours[2]))
    return centred(WIDTH, HEIGHT, ellipse(0, -70, 100, 30, metal(colours), **INK), mouth)


def front(colours, points):
    belly = path("M-88,-56C-150,10 -116,108 0,108C116,108 150,10 88,-56Q0,-24 -88,-56Z", metal(colours), **INK)
    lip = path("M-100,-70A100,30 0 0 0 100,-70H86A86,18 0 0 1 -86,-70Z", metal(colours), **INK)
    label = text(points, 0, 54, 66, CREAM, stroke=OUTLINE, stroke_width=12)
    return centred(WIDTH, HEIGHT, belly, line("M-88,-18Q-104,20 -86,56", WHITE, 7, opacity=0.6), lip, label)


def build(out):
    glints = [sparkle(-50, -10, 20), sparkle(10, -56, 26), sparkle(56, 10, 16)]
    for name, (colours, points) in POTS.items():
        out.picture(f"{name}_pot_b.png", back(colours))
        out.picture(f"{name}_pot_f.png", front(colours, points))
        out.picture(f"{name}_shine.png", centred(220, 220, glow(0, 0, 110, colours[0]), glints))
