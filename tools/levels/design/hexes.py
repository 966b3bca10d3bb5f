"""The board's geometry.

A spot is (row, x), with x in half bubbles: the cells of even rows lie at 0, 2 ... 20 and those of odd rows at
1, 3 ... 21, so that shapes keep their form wherever they are put. A set of spots is an integer with a bit for each,
which makes the many floods of a search cheap.
"""

from functools import cache

from level_text import COLUMNS

RANDOM, HOLE, DARK, STONE = ".079"
COLOURS = "123456"
SYMBOLS = RANDOM + HOLE + COLOURS + DARK + STONE

# The mirror axis. The last cell of an odd row has no partner across it.
AXIS = COLUMNS - 1
LAST_X = 2 * COLUMNS - 1
_STRIDE = LAST_X + 3


def spot_of(row, column):
    return row, 2 * column + row % 2


def cell_of(spot):
    return spot[0], spot[1] // 2


@cache
def spots(rows):
    return tuple(spot_of(row, column) for row in range(rows) for column in range(COLUMNS))


def neighbours(spot):
    row, x = spot
    return [(row, x - 2), (row, x + 2), (row - 1, x - 1), (row - 1, x + 1), (row + 1, x - 1), (row + 1, x + 1)]


def distance(a, b):
    down, across = abs(a[0] - b[0]), abs(a[1] - b[1])
    return max(down, (down + across) // 2)


@cache
def bit(spot):
    return 2 << (spot[0] * _STRIDE + spot[1])


@cache
def row_bits(row):
    return sum(bit(spot_of(row, column)) for column in range(COLUMNS))


@cache
def board_bits(rows):
    return sum(map(row_bits, range(rows)))


def touching(bits):
    """Every spot beside one of `bits`, some of them off the board."""
    slanting = bits << 1 | bits >> 1
    return bits << 2 | bits >> 2 | slanting << _STRIDE | slanting >> _STRIDE


def flood(start, within):
    reached = start & within
    while more := touching(reached) & within & ~reached:
        reached |= more
    return reached


class Layers:
    """A board as one set of spots for each symbol."""

    def __init__(self, rows, cells):
        self.rows = rows
        self.bits = dict.fromkeys(SYMBOLS, 0)
        for spot, symbol in cells.items():
            self.bits[symbol] |= bit(spot)
        self.bits[RANDOM] = board_bits(rows) & ~self.of(SYMBOLS[1:])

    @classmethod
    def of_grid(cls, grid):
        return cls(len(grid), dict(zip(spots(len(grid)), "".join(grid))))

    def of(self, symbols):
        return sum(map(self.bits.get, symbols))

    def count(self, symbols):
        return self.of(symbols).bit_count()

    def fixed(self):
        return board_bits(self.rows) & ~self.bits[RANDOM]

    def loose(self):
        """The bubbles that do not hang from the top."""
        bubbles = board_bits(self.rows) & ~self.bits[HOLE]
        return bubbles & ~flood(row_bits(0), bubbles)

    def lonely(self):
        """The fixed colours that touch none of their own."""
        return sum(self.bits[colour] & ~touching(self.bits[colour]) for colour in COLOURS)

    def reachable(self):
        """Where shots can dig their way from below without passing a dark bubble or a stone."""
        return flood(row_bits(self.rows - 1), board_bits(self.rows) & ~self.of(DARK + STONE))
