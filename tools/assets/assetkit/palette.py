"""The colours of a moor at dusk."""

WHITE = "#ffffff"
BLACK = "#000000"

NIGHT = "#120d2b"
INDIGO = "#231c55"
VIOLET = "#453080"
PLUM = "#6b3470"
HEATHER = "#b06fc4"
AFTERGLOW = "#e8806c"
MIST = "#b9b4e8"
MOSS = "#3f7a55"

LANTERN = "#ffc457"
FIREFLY = "#fff3a6"
CREAM = "#fff4d8"
PARCHMENT = "#f1dcae"
OUTLINE = "#341a2b"

# Materials, from light to dark.
GOLD = ("#fff3b0", "#ffc933", "#b8690f")
WOOD = ("#a8693c", "#6e3e26", "#3b1f1a")
STONE = ("#b4b0c8", "#77738f", "#3f3b58")
GREEN = ("#b6f55e", "#4fbf2f", "#1f7423")
RED = ("#ff8d7a", "#e5362f", "#8c1220")


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(first, second, amount):
    """`first` at 0, `second` at 1."""
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(rgb(first), rgb(second)))


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    """Shadows lean towards the night sky rather than towards grey."""
    return mix(colour, NIGHT, amount)
