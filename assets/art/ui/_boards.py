"""Little arrangements of the playing field's bubbles, for illustrations. A bubble is 100 across."""

from assetkit.palette import CREAM
from assetkit.svg import circle, group

from art.field._bubble import bubble
from art.field._key import key

_COLOURS = {"b": "darkblue", "p": "pink", "l": "lightblue", "y": "yellow", "g": "green", "r": "red"}


def cluster(*rows):
    """Rows of colour letters, each centred, around the origin. A capital letter holds a key."""
    for row, letters in enumerate(rows):
        for column, letter in enumerate(letters):
            held = group(key(), rotate=-42, scale=0.8) if letter.isupper() else ""
            at = (100 * (column - (len(letters) - 1) / 2), 86 * (row - (len(rows) - 1) / 2))
            yield group(bubble(_COLOURS[letter.lower()]), held, at=at)


def aim_dots(*corners, gap=34):
    for (x, y), (next_x, next_y) in zip(corners, corners[1:]):
        count = round(((next_x - x) ** 2 + (next_y - y) ** 2) ** 0.5 / gap)
        yield [
            circle(x + (next_x - x) * i / count, y + (next_y - y) * i / count, 8, CREAM) for i in range(1, count + 1)
        ]
