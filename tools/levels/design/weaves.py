"""Patterns of stripes. A field gives each spot its stripe, and how far along the stripe it lies."""

from .hexes import DARK, HOLE, RANDOM, distance

# What follows what, from stripe to stripe: a, b and c are colours, x dark bubbles and o holes.
OPEN_RUNS = "a.. a... ab.. ab... a.b. a..b.. aa... abc... aba... ax.. ax... axb... a.x. x.. a.o. ao.. aoa... aob.. "
OPEN_RUNS += "o.. ox.. aox... a.x.b. oo.a. aoob..."
CLOSE_RUNS = "abc aabb aabbcc abac abcx abxc aabo abco aobx abcb"


def _fold(value, reach):
    """Runs from 0 up to `reach` and back, over and over."""
    return abs((value + reach) % (2 * reach) - reach)


def chevrons(row, x, _size):
    return (row + abs(x)) // 2, row


def gables(row, x, _size):
    return (row - abs(x)) // 2, row


def rain(row, x, _size):
    return (row + x) // 2, row


def rings(row, x, size):
    return distance((_fold(row, size + 1), x), (0, 0)), abs(x) // 2 + _fold(row, size + 1)


def rhombi(row, x, size):
    return (_fold(row, size) + abs(x)) // 2, _fold(row, size)


def hourglasses(row, x, size):
    return (_fold(row, size + 2) - abs(x)) // 2, _fold(row, size + 2)


def lightning(row, x, size):
    return (_fold(row, size - 1) + x) // 2, row


def twin_rings(row, x, size):
    return distance((_fold(row, size), abs(x)), (0, 6)), abs(x) // 2


def waves(row, x, size):
    return row + _fold(abs(x), 2 * size - 2) // 3, abs(x) // 2


def courses(row, x, _size):
    return row, (abs(x) + row % 4) // 2


def quilt(row, x, size):
    return (_fold(row, size) + _fold(x, 4)) // 2, row


def reeds(row, x, _size):
    return (abs(x) + 1) // 2, row


FIELDS = [chevrons, rings, rain, rhombi, waves, hourglasses, twin_rings, lightning, gables, courses, quilt, reeds]


def weave(canvas, field, runs, scheme):
    """Fills what is still free of the canvas."""
    rng, materials = canvas.rng, canvas.materials
    banned = "o" * (not materials.holes) + "x" * (not materials.dark and not materials.stones)
    run = rng.choice([run for run in runs.split() if not set(run) & set(banned)])
    size, dash, stretch = rng.randint(3, 6), rng.randint(3, 5), rng.choice((3, 4, 6, 99))
    shift, turn = rng.randrange(len(run)), rng.randrange(2)
    middle = canvas.rows // 2 - (canvas.rows // 2 + canvas.axis) % 2
    for row, x in canvas.free_spots():
        stripe, along = field(row - middle, x - canvas.axis, size)
        lap, index = divmod(stripe + shift, len(run))
        mark = run[index]
        # Dark lines have gaps to shoot through, and gaps have bridges to hang from.
        if mark in "xo" and along % dash == 0:
            mark = run[index - 1] if run[index - 1] not in "xo" else RANDOM
        if mark in "abc":
            symbol = scheme[("abc".index(mark) + lap * turn + (along + 50) // stretch) % len(scheme)]
        else:
            symbol = {"x": DARK, "o": HOLE}.get(mark, RANDOM)
        canvas.paint((row, x), symbol, "weave")
