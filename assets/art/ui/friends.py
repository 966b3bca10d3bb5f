"""Cards, frames and badges for friends' pictures and messages."""

from assetkit.palette import GOLD, OUTLINE, RED
from assetkit.svg import centred, circle, group, linear, path, radial, rect, svg

from art.ui._bear import bear_head
from art.ui._icons import icon, icon_button
from art.ui._materials import AMBER, PURPLE, TEAL, bevel, gold_trim, rounded
from art.ui._treasure import gift, ticket

PLACES = (GOLD, ("#ffffff", "#c4c8e0", "#747a9c"), ("#ffd0a0", "#d9843e", "#8a4420"), PURPLE)


def picture_frame(width, height, centre, side):
    """A gold frame over the edges of a square picture."""
    x, y = centre
    return svg(width, height, gold_trim(rounded(x - side / 2, y - side / 2, side, side, side * 0.1), side * 0.075))


def card():
    return svg(
        230,
        300,
        path(
            rounded(8, 8, 214, 284, 26),
            linear("#5a3a9c", "#33206c"),
            stroke=OUTLINE,
            stroke_width=4,
            filter=bevel(4, 0.35, 0.4),
        ),
    )


def place_badge(tones):
    return centred(
        72,
        72,
        circle(0, 1, 33, OUTLINE),
        circle(0, 0, 30, radial(*tones, centre=(0.4, 0.25), radius=0.85), filter=bevel(3)),
    )


def friend_pair(first, second):
    """Two faces beside the button that connects to friends."""
    faces = ((first, (-34, -14), -12, 0.8), (second, (26, 8), 8, 1))
    return centred(
        190,
        150,
        (group(icon_button("person", tones), at=at, rotate=tilt, scale=size) for tones, at, tilt, size in faces),
        zoom=1.1,
    )


def message_kinds():
    """A strip of three cells: a life, a ticket and a gift."""
    kinds = (icon("heart", fill=linear(*RED[:2])), group(ticket(), scale=0.52), group(gift(), scale=0.56))
    return svg(300, 100, (group(kind, at=(50 + 100 * cell, 50)) for cell, kind in enumerate(kinds)))


def build(out):
    out.picture("ui_friend_card.png", card())
    out.picture("ui_portrait_frame.png", picture_frame(228, 256, (114, 114), 171))
    out.picture("ui_avatar_frame.png", picture_frame(168, 168, (87, 80), 138))
    out.picture("ui_large_portrait_frame.png", picture_frame(280, 440, (143, 132), 244))
    for place, tones in enumerate(PLACES, 1):
        out.picture(f"ui_place_{place}.png", place_badge(tones))
    out.picture("ui_friends_left.png", friend_pair(AMBER, TEAL))
    out.picture("ui_friends_right.png", friend_pair(RED, PURPLE))
    out.picture("ui_message_kinds.png", message_kinds())
    out.picture(
        "girrafe_facebook.png",
        centred(
            160,
            160,
            rect(-66, -66, 132, 132, linear(*PURPLE[:2]), 14),
            group(bear_head("eager"), at=(0, 22), scale=0.74),
        ),
    )
