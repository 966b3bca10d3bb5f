"""The comic's close-ups."""

from assetkit.palette import FIREFLY, INDIGO, LANTERN, NIGHT, PLUM, VIOLET
from assetkit.svg import glow, group

from art.comics._page import named, panel, speech
from art.comics._people import BULLY, NECK, SHOULDER, arm, bully_body, bully_head, limb_at, whole_girl
from art.comics._toys import bunny, teddy, whole_giraffe
from art.field._bubble import bubble, sparkle
from art.ui._materials import plank


def shelf(mood):
    dolls = ((-178, bunny()), (-4, teddy(mood)), (178, whole_giraffe()))
    return [plank(-300, -104, 680, 34, 8), [group(doll, at=(x, -210), scale=1.25) for x, doll in dolls]]


def choosing():
    return panel(
        (INDIGO, VIOLET, PLUM),
        "#d99cf5",
        shelf("cheering"),
        speech(["Let it be me!"], 0, -356, 290, (-50, -296), 36),
        group(whole_girl("smiling", 20, 30), at=(-120, 560), scale=1.7),
        speech(["Who's in", "my", "bubble?"], 72, 50, 150, (20, 170), 30),
    )


def chosen():
    return panel(
        (VIOLET, PLUM, "#c8607a"),
        LANTERN,
        glow(178, -220, 190, FIREFLY),
        shelf("sad"),
        [sparkle(*spot) for spot in ((112, -330, 22), (246, -240, 18), (236, -360, 14))],
        speech(["Oh..."], -50, -356, 140, (-40, -296), 36),
        group(whole_girl("laughing", 110, 122), at=(-120, 560), scale=1.7),
        speech(["The", "giraffe!"], 72, 50, 150, (20, 150), 30),
    )


def boasting():
    bully = [
        limb_at(SHOULDER, -1, arm(BULLY), 30),
        limb_at(SHOULDER, 1, arm(BULLY), 112),
        bully_body(),
        group(bully_head("sly"), at=NECK, rotate=-5),
        group(bubble("yellow"), at=(118, -218), scale=0.66),
    ]
    return panel(
        (NIGHT, "#5a1838", "#8c1220"),
        "#ff8d7a",
        group(bully, at=(-60, 520), scale=2.05),
        speech(["That bear is mine.", "Watch THIS!"], -55, -310, 390, (-50, -170), 39),
    )


def build(out):
    choices = {"comics_choose_1": choosing(), "comics_choose_2": chosen()}
    out.atlas("comics20151.plist", named(choices), texture="comics20151.jpg")
    out.atlas("comics20152.plist", named({"bad_boy_V2": boasting()}), texture="comics20152.jpg")
