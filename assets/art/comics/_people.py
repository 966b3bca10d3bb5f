"""The children and the pedlar, in parts that each have their joint at the origin."""

from dataclasses import dataclass

from assetkit.palette import CREAM, GOLD, OUTLINE, RED, WHITE, WOOD, darker, lighter
from assetkit.svg import circle, clip, ellipse, group, line, linear, path, radial, rect, star

from art.comics._page import INK, mirrored
from art.ui._materials import AMBER, BLUE, POLISHED_GOLD, TEAL
from art.ui._nature import ground_shadow

# From a child's feet.
NECK, SHOULDER, PIGTAIL = (0, -175), (38, -155), (62, -268)
_DARK = "#2a1424"
_MOUTH = "#6b1c2c"


@dataclass(frozen=True)
class Looks:
    skin: str
    hair: tuple
    clothes: tuple

    def skin_fill(self):
        return radial(lighter(self.skin, 0.3), self.skin, darker(self.skin, 0.14), centre=(0.4, 0.35), radius=0.8)

    def hair_fill(self):
        return linear(*self.hair)

    def cloth_fill(self):
        return linear(*self.clothes, start=(0.2, 0), end=(0.8, 1.3))


GIRL = Looks("#ffd0a8", ("#ff9a4a", "#c8481c"), ("#ffb8e0", "#f0509e", "#8c1460"))
BOY = Looks("#c98a5c", ("#5a3a4a", "#2c1a2c"), BLUE)
BULLY = Looks("#ffd4b4", ("#ffe27a", "#d89a24"), ("#7fd067", "#2f8a4e", "#17503c"))
PEDLAR = Looks("#f5bf98", (WHITE, "#c4bcdc"), TEAL)


def _eye(x, glance=0):
    return group(ellipse(0, 0, 9, 12, _DARK), circle(-3, -5, 3.8, WHITE), circle(3, 4, 1.8, WHITE), at=(x + glance, 6))


def _eyes(glance=0):
    return [_eye(-25, glance), _eye(25, glance)]


_OPEN_MOUTH = [path("M-16,30Q0,34 16,30Q13,51 0,51Q-13,51 -16,30Z", _MOUTH, **INK), ellipse(0, 45, 8, 4, "#ff8a94")]
_GRIN = path("M-24,33Q4,40 28,25Q22,52 0,51Q-17,49 -24,33Z", WHITE, **INK)
_FACES = {
    "smiling": [_eyes(4), line("M-11,35Q2,46 15,34", OUTLINE, 3.5)],
    "eager": [_eyes(4), _OPEN_MOUTH],
    "laughing": [mirrored(line("M14,10Q25,-6 36,10", _DARK, 5.5)), _OPEN_MOUTH],
    "sly": [_eyes(5), line("M-40,-14L-8,-2M46,-14L16,-2", _DARK, 7), _GRIN, line("M-5,37V50M11,34V48", OUTLINE, 2)],
    "sorry": [_eyes(), mirrored(line("M14,-17Q27,-16 38,-7", _DARK, 5)), ellipse(0, 41, 9, 10, _MOUTH, **INK)],
    "kindly": [mirrored(line("M14,4Q25,-10 36,4", _DARK, 5.5))],
}


def _head(looks, mood, behind, in_front):
    face = [
        mirrored(circle(66, 10, 13, looks.skin_fill(), **INK)),
        path("M0,-62C44,-62 66,-30 66,8C66,46 36,64 0,64C-36,64 -66,46 -66,8C-66,-30 -44,-62 0,-62Z", looks.skin_fill(), **INK),
        mirrored(ellipse(43, 28, 12, 8, "#ff6f7a", opacity=0.45)),
        line("M-3,22Q2,26 7,22", darker(looks.skin, 0.4), 3),
    ]  # fmt: skip
    return group(behind, face, _FACES[mood], in_front, at=(0, -66))


def girl_head(mood):
    fringe = "M-70,6C-82,-56 -40,-76 0,-76C40,-76 82,-56 70,6Q56,-8 50,-30Q26,-14 4,-38Q-24,-12 -52,-26Q-56,-6 -70,6Z"
    hair = [path(fringe, GIRL.hair_fill(), **INK), line("M-44,-50Q-26,-66 -4,-65", "#ffd0a0", 5, opacity=0.8)]
    return _head(GIRL, mood, "", hair)


def pigtail(side):
    tuft = "M0,-6C34,-24 62,10 52,48Q46,70 56,84C20,82 8,56 10,34Q10,16 0,8Z"
    shapes = [path(tuft, GIRL.hair_fill(), **INK), line("M26,8Q40,26 34,52", "#ffd0a0", 3.5, opacity=0.7)]
    return group(shapes, circle(4, 0, 11, linear(*TEAL), **INK), scale=(side * 0.85, 0.85))


def boy_head():
    curls = [(-58, -22, 20), (58, -22, 20), (-44, -48, 23), (44, -48, 23), (-17, -58, 25), (17, -58, 25)]
    hair = [[circle(x, y, r + 4, OUTLINE) for x, y, r in curls], [circle(*curl, BOY.hair_fill()) for curl in curls]]
    return _head(BOY, "laughing", "", hair)


def bully_head(mood):
    cap = [
        path("M-68,-4L-64,-34H64L68,-4L54,-24L44,-18L30,-28L-28,-28L-44,-18L-54,-24Z", BULLY.hair_fill(), **INK),
        path("M-60,-46Q-104,-54 -110,-30Q-84,-22 -56,-30Z", linear(*RED[1:]), **INK),
        path("M-68,-30C-66,-96 66,-96 68,-30Q0,-44 -68,-30Z", linear(*RED), **INK),
        circle(0, -81, 6, RED[1], **INK),
        line("M-42,-56Q-28,-70 -8,-71", WHITE, 4, opacity=0.5),
        [circle(x, y, 1.8, "#c8743c") for x, y in ((-46, 22), (-38, 26), (-47, 31), (48, 20), (53, 27))],
    ]
    return _head(BULLY, mood, "", cap)


def arm(looks, length=78, open_hand=False):
    """Hanging down from the shoulder."""
    fingers = [(x, length + y) for x, y in ((-13, 9), (-1, 15), (11, 10))] if open_hand else []
    return [
        rect(-9, 0, 18, length, looks.skin_fill(), 9, **INK),
        [circle(x, y, 6.5, looks.skin, **INK) for x, y in fingers],
        circle(0, length - 2, 14, looks.skin_fill(), **INK),
        path(f"M-14,0A14,14 0 0 1 14,0L16,{length * 0.42}H-16Z", looks.cloth_fill(), **INK),
    ]


def _shoe(tones):
    return path("M-12,0Q-14,-22 2,-22Q24,-20 26,-4Q26,0 20,0Z", linear(*tones), **INK)


def girl_legs():
    return mirrored(rect(8, -84, 20, 74, CREAM, 8, **INK), group(_shoe(WOOD[:2]), at=(18, 0)))


def dress(flare=0):
    hem = 62 + flare
    skirt = (
        f"M-30,-172Q0,-160 30,-172Q40,-130 {hem},{-70 - flare / 2}Q0,-48 {-hem},{-70 - flare / 2}Q-40,-130 -30,-172Z"
    )
    return [
        path(skirt, GIRL.cloth_fill()),
        group(line(f"M{hem},{-76 - flare / 2}Q0,-54 {-hem},{-76 - flare / 2}", CREAM, 13), clip_path=clip(path(skirt))),
        path(skirt, **INK),
        mirrored(path("M0,-165Q16,-166 30,-173Q32,-148 14,-148Q2,-150 0,-165Z", CREAM, stroke=OUTLINE, stroke_width=3)),
        group(path(star(17, 8.5), GOLD[0], stroke=GOLD[0], stroke_width=3), at=(0, -112)),
    ]


def boy_leg(looks, side):
    """Hanging from a hip that is 78 above the ground."""
    return group(
        rect(-10, 0, 20, 66, looks.skin_fill(), 8, **INK),
        group(_shoe((WHITE, "#b9b4e8")), at=(0, 78)),
        path("M-19,-8H19L21,30H-17Z", linear("#6a5ab0", "#3a2f78"), **INK),
        scale=(side, 1),
    )


def jersey(looks):
    """Hanging from the neck."""
    shape = "M-30,0Q0,12 30,0Q46,14 44,94Q0,104 -44,94Q-46,14 -30,0Z"
    stripes = [line(f"M-50,{y}q50,12 100,0", CREAM, 11) for y in (34, 62)]
    return [path(shape, looks.cloth_fill()), group(stripes, clip_path=clip(path(shape))), path(shape, **INK)]


def limb_at(joint, side, limb, lift=0):
    """`limb` at the joint on that side, raised outwards by `lift` degrees."""
    return group(limb, at=(side * joint[0], joint[1]), rotate=-side * lift)


def bully_body():
    return [[group(boy_leg(BULLY, side), at=(19 * side, -78)) for side in (-1, 1)], group(jersey(BULLY), at=NECK)]


def whole_girl(mood, left_lift, right_lift):
    return [
        girl_legs(),
        limb_at(SHOULDER, -1, arm(GIRL), left_lift),
        limb_at(SHOULDER, 1, arm(GIRL, open_hand=True), right_lift),
        dress(),
        [limb_at(PIGTAIL, side, pigtail(side), 12) for side in (-1, 1)],
        group(girl_head(mood), at=NECK),
    ]


def pedlar_head():
    felt = linear("#8a4a5c", "#4a2440", end=(1, 1))
    whiskers = [
        path("M-64,16Q-62,84 0,88Q62,84 64,16Q44,44 0,36Q-44,44 -64,16Z", PEDLAR.hair_fill(), **INK),
        group(_OPEN_MOUTH, at=(0, 12)),
        mirrored(path("M0,28Q24,16 36,34Q46,38 54,28Q48,56 20,46Q6,44 0,36Z", WHITE, **INK)),
        ellipse(0, 21, 14, 11, "#f08a78", **INK),
    ]
    hat = [
        ellipse(0, -40, 86, 15, felt, **INK),
        path("M-50,-44L-56,-104Q0,-120 56,-104L50,-44Q0,-30 -50,-44Z", felt, **INK),
        path("M-50,-44L-52,-62Q0,-48 52,-62L50,-44Q0,-30 -50,-44Z", POLISHED_GOLD, **INK),
    ]
    return group(_head(PEDLAR, "kindly", "", [whiskers, group(hat, rotate=6)]), scale=0.88)


def pedlar_coat():
    return [
        path("M-44,-110H44Q80,-20 62,86H-62Q-80,-20 -44,-110Z", linear(*AMBER), **INK),
        [circle(0, y, 6, WOOD[1], stroke=OUTLINE, stroke_width=2) for y in (-36, 0, 36)],
        mirrored(path("M18,-112L58,-104Q94,-10 80,128Q44,120 30,70Q38,-20 18,-112Z", PEDLAR.cloth_fill(), **INK)),
        mirrored(path("M0,-80L28,-94V-64Z", linear(*RED), **INK)),
        circle(0, -80, 8, RED[1], **INK),
    ]


def pedlar_legs():
    leg = [
        path("M0,-200H60L46,-18H12Z", linear("#5a4a94", "#2c2458"), **INK),
        line("M30,-190V-26", "#9a8ad0", 3, opacity=0.6),
        group(_shoe(WOOD[:2]), at=(26, 0), scale=1.5),
    ]
    return [ground_shadow(84), mirrored(leg)]
