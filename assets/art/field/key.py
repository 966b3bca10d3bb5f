"""The key as it lies in a bubble."""

from art.field._bubble import sparkle
from art.field._key import key
from assetkit.palette import NIGHT
from assetkit.svg import centred, glow, group, shadow


def build(out):
    # The shade hides the bubble's emblem and sets the gold off from yellow glass.
    lying = group(group(key(), at=(-2, 3), rotate=-42), filter=shadow(0, 0, 2.5, NIGHT, 1))
    out.picture("key.png", centred(160, 160, glow(0, 0, 52, NIGHT), lying, sparkle(22, -24, 13), zoom=1.5))
