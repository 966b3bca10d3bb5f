"""The key as it lies in a bubble."""

from art.field._bubble import sparkle
from art.field._key import key
from assetkit.svg import centred, group


def build(out):
    out.picture("key.png", centred(160, 160, group(key(), at=(-2, 3), rotate=-42), sparkle(22, -24, 13), zoom=1.56))
