"""The pictures inside the popups."""

from assetkit.palette import CREAM, GOLD, OUTLINE, RED, WHITE
from assetkit.svg import centred, clip, group, line, linear, path, rect

from art.field import _specials as specials
from art.field._bubble import bubble, sparkle
from art.field._key import key
from art.ui._bear import bear
from art.ui._boards import aim_dots, cluster
from art.ui._icons import icon, icon_button
from art.ui._materials import BLUE, POLISHED_GOLD, PURPLE, SOFT_SHADOW, TEAL, gold_trim, lettering, medallion, rounded
from art.ui._treasure import gift, gold_star, rays, star_socket

TITLES = {
    "ui_title_new_boost.png": "New boost!",
    "popop_ticketearned_title.png": "Ticket earned!",
    "popop_quest_title.png": "Quest done!",
    "score_mission.png": "High score",
    "clearscreen_mission.png": "Clear it all",
    "unwrap_mission.png": "Unwrap them",
    "dolls_mission.png": "Rescue",
}


def scene(*things, zoom=1):
    """Fits the kit's night window."""
    return centred(660, 360, group(things, filter=SOFT_SHADOW), zoom=zoom)


def twinkles():
    return [
        sparkle(*spot) for spot in ((-200, -100, 24), (190, -116, 18), (230, 70, 22), (-240, 84, 15), (96, -150, 12))
    ]


def keys():
    sides = [
        group(cluster(letter), at=(side * 200, 34), scale=1.36, rotate=side * 10)
        for side, letter in ((-1, "B"), (1, "R"))
    ]
    return [sides, group(key(), rotate=-32, scale=2.8), twinkles()]


def more_moves(count):
    fan = [
        group(bubble(name), at=at, scale=size)
        for name, at, size in (("green", (-76, -34), 1.2), ("darkblue", (76, -34), 1.2), ("pink", (0, -62), 1.4))
    ]
    return [fan, lettering(f"+{count}", 0, 56, 170)]


def continue_offer():
    return [group(more_moves(5), at=(-130, 4)), group(specials.fireball(), at=(170, 0), scale=1.9)]


def swap():
    arrow = [
        line("M-84,-84Q0,-160 84,-84M44,-84H84V-124", colour, width) for colour, width in ((OUTLINE, 26), (CREAM, 15))
    ]
    return [arrow, group(arrow, rotate=180), group(cluster("rgb"), scale=1.25)]


def long_aim():
    return [
        group(aim_dots((-210, 110), (-70, -120), (80, 110), (190, -60))),
        group(bubble("red"), at=(-210, 110)),
        group(bubble("red"), at=(220, -106)),
    ]


def friends():
    faces = [
        group(icon_button("person", tones), at=(side * 210, 20), scale=1.6) for side, tones in ((-1, TEAL), (1, BLUE))
    ]
    return [
        faces,
        group(bear("eager"), scale=1.25),
        [icon("heart", fill=RED[1], at=at, scale=0.5, rotate=at[0] / 10) for at in ((-150, -110), (160, -116))],
    ]


def cup():
    edge = dict(stroke=OUTLINE, stroke_width=6)
    shine = linear(GOLD[2], GOLD[0], GOLD[1], GOLD[2], end=(1, 0))
    handles = "M-70,-96H-124Q-128,-16 -48,-4M70,-96H124Q128,-16 48,-4"
    return [
        [line(handles, OUTLINE, 26), line(handles, GOLD[1], 14)],
        path("M-14,30V66Q-20,88 -48,96H48Q20,88 14,66V30Z", shine, **edge),
        path("M-84,-124H84Q88,40 0,44Q-88,40 -84,-124Z", shine, **edge),
        rect(-94, -136, 188, 24, POLISHED_GOLD, 12, **edge),
        rect(-76, 94, 152, 44, linear(PURPLE[1], PURPLE[2]), 10, **edge),
        group(gold_star(), at=(0, -46), scale=0.8),
        twinkles(),
    ]


def lesson(*things):
    tile = rounded(-104, -104, 208, 208, 30)
    return centred(
        224,
        224,
        path(tile, linear("#1d1750", "#6b3470")),
        group(group(things, scale=0.5), clip_path=clip(path(tile))),
        gold_trim(tile, 5),
    )


def falling_bubbles():
    spots = ((-170, 30, "y"), (-80, 84, "b"), (10, 36, "p"), (96, 100, "g"), (180, 44, "l"))
    drops = [
        [
            line(f"M{x - 14},{y - 76}v30M{x + 14},{y - 84}v36", WHITE, 5, opacity=0.5),
            group(cluster(letter), at=(x, y), scale=0.76),
        ]
        for x, y, letter in spots
    ]
    return [group(cluster("gbrrrpl"), at=(0, -116), scale=0.76), drops]


def combo():
    return [
        [
            group(cluster(letter), at=(84 * (i - 3), -40 - 10 * (9 - (i - 3) ** 2)), scale=0.76)
            for i, letter in enumerate("rygblpr")
        ],
        lettering("x7", 0, 56, 190),
    ]


def framed_boost(drawing):
    return centred(200, 200, medallion(PURPLE, group(drawing, scale=0.62)), zoom=1.75)


def build_boosts(out):
    charges = {
        "bomb": specials.cotton_bomb(),
        "fireball": specials.fireball(),
        "rainbow": specials.multicolour(),
        "lightning": specials.lightning_ball(),
    }
    products = {name: [group(charge, scale=2.6), twinkles()] for name, charge in charges.items()}
    for name, drawing in {**products, "swap": swap(), "aim": long_aim(), "moves": [more_moves(10), twinkles()]}.items():
        out.picture(f"ui_boost_{name}.png", scene(drawing))
    out.picture("ui_continue.png", scene(continue_offer()))
    out.picture("boost_bg.png", centred(260, 260, medallion(PURPLE), zoom=2.3))


def build_lessons(out):
    out.picture(
        "ui_lesson_aim.png",
        lesson(
            group(cluster("gbrr"), at=(0, -140)), aim_dots((-70, 130), (60, -70)), group(bubble("red"), at=(-70, 130))
        ),
    )
    out.picture("ui_lesson_match.png", lesson(rays(230, GOLD[0]), group(cluster("gg", "g"), scale=1.4)))
    out.picture("ui_lesson_keys.png", lesson(group(cluster("py", "lBr", "gp"), scale=1.15)))
    out.picture("tutorial_bomb_img.png", scene(falling_bubbles()))
    out.picture("tutorial_combo_img.png", scene(combo()))
    out.picture("tutorial_bomb_circle.png", framed_boost(specials.cotton_bomb()))
    out.picture("tutorial_combo_circle.png", framed_boost(specials.fireball()))


def build_goals(out):
    wrapping = [line("M-49,0H49M0,-49V49", colour, width) for colour, width in ((OUTLINE, 17), (GOLD[1], 11))]
    out.picture("ui_keys.png", scene(keys()))
    out.picture("target_dropdolls.png", centred(330, 180, keys(), zoom=0.5))
    out.picture("clear_image.png", scene(cluster("rrgbb", "ygpb", "ypp"), twinkles()))
    out.picture(
        "unwrap_image.png",
        scene(
            [
                group(bubble(name), wrapping, at=(x, 0), scale=1.6)
                for name, x in (("red", -180), ("darkblue", 0), ("green", 180))
            ]
        ),
    )
    for name, words in TITLES.items():
        out.picture(name, centred(540, 110, lettering(words, 0, -2, 72)))


def build(out):
    build_boosts(out)
    build_lessons(out)
    build_goals(out)
    for mood in ("sad", "cheering"):
        out.picture(f"ui_bear_{mood}.png", centred(300, 360, group(bear(mood), filter=SOFT_SHADOW), zoom=1.25))
    out.picture("popup_quest_bear.png", centred(320, 400, bear("smiling"), zoom=1.4))
    out.picture("ui_friends.png", scene(friends()))
    out.picture("ui_cup.png", scene(cup()))
    out.picture("ui_gift.png", centred(340, 340, gift(), zoom=1.9))
    out.picture("ui_sparkles.png", centred(660, 360, twinkles()))
    out.picture("ui_shine.png", centred(480, 480, rays(240, "#ffe9a0")))
    out.picture("ui_star_socket.png", centred(320, 320, star_socket("#2c1c50"), zoom=2.66))
