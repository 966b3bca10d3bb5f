"""The parts of the comic's people."""

from assetkit.svg import group

from art.comics import _people as people
from art.comics._page import named, part, pivoted, speech
from art.comics._people import BOY, BULLY, GIRL, PEDLAR, SHOULDER, arm, dress, girl_head, girl_legs, limb_at, pigtail
from art.comics._toys import bunny, giraffe, giraffe_tail

BODY = HEAD = (260, 400)
TALKING_HEAD, LIMB, HAIR, DOLL = (640, 560), (300, 300), (180, 220), (220, 240)


def girl():
    plain_arm, open_arm = part(LIMB, arm(GIRL)), part(LIMB, arm(GIRL, open_hand=True))
    # Drawn off centre by as much as their displays are offset.
    offset_arm = part(LIMB, group(arm(GIRL), at=(-21.9, -23.7)))
    left, right = (part(HAIR, pigtail(side)) for side in (-1, 1))
    standing = part(BODY, girl_legs(), dress())
    return {
        "girl_2/girl2_Dress": standing,
        "girl_2/girl2_head": part(HEAD, girl_head("smiling")),
        "girl_2/girl2_L_hair": left,
        "girl_2/girl2_R_hair": right,
        "girl_2/girl2_L_hend": plain_arm,
        "girl_2/girl2_R_hend": offset_arm,
        "girl_1/girl2_Dress": part(BODY, girl_legs(), dress(flare=8)),
        "girl_1/girl2_head": part(HEAD, girl_head("eager")),
        "girl_1/girl2_L_hair": left,
        "girl_1/girl2_R_hair": right,
        "girl_1/girl2_L_hend": open_arm,
        "girl_1/girl2_R_hend": open_arm,
        "girl_1/girl2_RR_hend": offset_arm,
        "girl_2/girl_1_dres": standing,
        "girl_2/girl_2_head": part(HEAD, girl_head("laughing")),
        "girl_2/girl_1_L_hair": left,
        "girl_2/girl_1_R_hair": right,
        "girl_2/girl_1_L_hend": plain_arm,
        "girl_2/girl_1_R_hend": open_arm,
        "Girl_3/Girl_jiraf_fress": part(BODY, limb_at(SHOULDER, -1, arm(GIRL), 60), dress(flare=8)),
        "Girl_3/Girl_jiraf_legs": part(BODY, girl_legs()),
        "Girl_3/Girl_jiraf_head": part(HEAD, girl_head("laughing")),
        "Girl_3/Girl_jiraf_L_hair": left,
        "Girl_3/Girl_jiraf_R_hair": right,
        "Girl_3/Girl_jiraf_Hend_Front": plain_arm,
        "Girl_3/Girl_Jiraf": part(DOLL, giraffe()),
        "Girl_3/Girl_Jiraf_Tail": part(HAIR, giraffe_tail()),
    }


def boy():
    arms = [limb_at((38, 20), side, arm(BOY), lift) for side, lift in ((-1, 115), (1, 60))]
    return {
        "boy_1/boy_body": part(HEAD, arms, people.jersey(BOY), people.boy_head()),
        "boy_1/boy_bunny": part(DOLL, group(bunny(), at=(12, 0), rotate=10)),
        "boy_1/boy_pents_L": part(LIMB, people.boy_leg(BOY, -1)),
        "boy_1/boy_pents_R": part(LIMB, people.boy_leg(BOY, 1)),
    }


def bully():
    shrug = [limb_at(SHOULDER, side, arm(BULLY, open_hand=True), 40) for side in (-1, 1)]
    oops = speech(["Oops..."], 16, -208, 150, (6, -156))
    return {
        "bad_boy_1/bad_boy_1_body": part(BODY, people.bully_body()),
        "bad_boy_1/bad_boy_1_het": part(HEAD, people.bully_head("sly")),
        "bad_boy_1/bad_boy_1_left_hend": part(LIMB, group(arm(BULLY), rotate=22)),
        "bad_boy_1/bad_boy_1_right_hend": part(LIMB, arm(BULLY)),
        "bad_boy_1/bad_boy_1_right_hend2": part(LIMB, arm(BULLY, open_hand=True)),
        "bad_boy_4/bad_boy_body": part(BODY, shrug, people.bully_body()),
        "bad_boy_4/bad_boy_head": part(TALKING_HEAD, people.bully_head("sorry"), oops),
    }


def pedlar():
    patter = speech(["Throw a bubble,", "win a friend!"], -262, -114, 290, (-76, -76))
    return {
        "comics man/comics_man_Head": pivoted(TALKING_HEAD, (0.66, 0.5), patter, people.pedlar_head()),
        "comics man/comics_man_Hend_Back": part(LIMB, group(arm(PEDLAR, 84, open_hand=True), scale=1.25)),
        "comics man/comics_man_Hend_Front": part(LIMB, group(arm(PEDLAR, 90), scale=1.25)),
        "comics man/comics_man_jacket": part(BODY, people.pedlar_coat()),
        "comics man/comics_man_Pents": pivoted((200, 384), (0.51, 0.15625), people.pedlar_legs()),
    }


def build(out):
    out.atlas("comics20153.plist", named(girl() | boy() | bully() | pedlar()))
