"""What each of levels 1 to 500 is to be like, before anything is drawn.

Each quarter has a budget for every trait. The levels made by hand are charged to it first; the rest is dealt out so
that the harder values go, by and large, to the levels that should be harder.
"""

import random
from collections import Counter
from dataclasses import dataclass

from .canvas import Materials
from .hexes import COLOURS, DARK, HOLE, RANDOM, STONE

HAND_MADE = {*range(1, 31), 35, 44, 69, 96, 100, 102, 117, 205, 219, 250, 251, 284, 368, 414}
LAST_ON_MAP = 400

# Shots that a good player should need, at some levels; and how that swings within every ten.
CURVE = {1: 6, 30: 11, 100: 15, 250: 19.5, 251: 21, 400: 25, 401: 18, 500: 18}
RHYTHM = (1.25, 0.8, 0.9, 1.0, 1.05, 1.15, 0.85, 0.95, 1.0, 1.1)


def _both(count):
    return {True: count, False: 250 - count}


FIRST_QUARTER = {
    "rows": {8: 1, 10: 3, 12: 17, 13: 2, 14: 55, 15: 13, 16: 106, 17: 4, 18: 31, 19: 1, 20: 17},
    "moves": {10: 1, 15: 3, 20: 3, 25: 4, 30: 29, 35: 14, 40: 42, 45: 16, 50: 136, 55: 1, 60: 1},
    "fall": {3: 147, 5: 2, 10: 101},
    "secondary": {0: 16, 20: 3, 25: 1, 30: 25, 40: 27, 50: 85, 60: 17, 70: 2, 80: 1, 100: 73},
    "flag1": _both(219),
    "flag2": _both(23),
    "colour_count": {2: 7, 3: 97, 4: 83, 5: 29, 6: 34},
    "dolls": {0: 1, 1: 1, 2: 8, 3: 30, 4: 52, 5: 44, 6: 44, 7: 22, 8: 26, 9: 6, 10: 9, 12: 6, 22: 1},
    "full": _both(17),
    "first_row": {0: 212, 1: 28, 2: 7, 3: 3},
    "foreign": _both(119),
    "holes": _both(185),
    "dark": _both(175),
    "stones": _both(25),
}
SECOND_QUARTER = {
    "rows": {10: 2, 12: 5, 13: 2, 14: 39, 15: 17, 16: 63, 17: 12, 18: 49, 19: 11, 20: 43, 21: 1, 22: 3, 24: 3},
    "moves": {40: 47, 45: 13, 50: 188, 55: 1, 60: 1},
    "fall": {3: 92, 10: 158},
    "secondary": {0: 13, 20: 2, 30: 33, 35: 1, 40: 31, 45: 1, 50: 60, 60: 38, 70: 6, 80: 6, 100: 59},
    "flag1": _both(129),
    "flag2": _both(17),
    "colour_count": {2: 5, 3: 103, 4: 84, 5: 29, 6: 29},
    "dolls": {1: 1, 2: 3, 3: 10, 4: 53, 5: 39, 6: 43, 7: 25, 8: 39, 9: 15, 10: 10, 11: 3, 12: 7, 14: 2},
    "full": _both(17),
    "first_row": {0: 214, 1: 28, 2: 6, 3: 2},
    "foreign": _both(152),
    "holes": _both(134),
    "dark": _both(186),
    "stones": _both(13),
}

# Traits that are settled for some levels: (trait, value, levels).
SETTLED = [
    ("full", True, (51, 91, 99, 103, 106, 138, 140, 155, 157, 160, 173, 181, 243)),
    ("full", True, (294, 297, 324, 335, 339, 346, 351, 359, 365, 379, 387, 388, 411, 412, 425, 440)),
    ("secondary", 0, (72, 91, 99, 104, 106, 126, 131, 138, 238, 243)),
    ("fall", 5, (72, 136)),
    ("fall", 3, (*range(251, 259), *range(394, 407))),
    ("fall", 10, range(259, 394)),
    ("moves", 50, range(251, 407)),
    ("moves", 55, (434,)),
    ("moves", 60, (450,)),
    ("flag2", True, (260, 261, 405, 407, 411, 412, 413, 415, 422, 436, 437, 455, 470, 474, 481, 490)),
    ("stars", (700, 850, 1000), range(28, 124)),
    ("stars", (650, 800, 1000), range(124, 407)),
    ("stars", (250, 550, 1000), range(407, 501)),
    # No board is to be bigger than that of level 368.
    ("rows", 18, (294, 324, 339, 351, 365, 379, 388, 425)),
    ("rows", 16, (297, 335, 346, 411, 412, 440)),
    ("rows", 19, (359, 387)),
]


@dataclass
class Plan:
    number: int
    rows: int
    moves: int
    fall: int
    secondary: int
    flag1: bool
    flag2: bool
    stars: tuple
    colour_count: int
    dolls: int
    full: bool
    first_row: int
    foreign: bool  # Whether it has colours that its fill lacks. Those are the figures that stand out best.
    holes: bool
    dark: bool
    stones: bool

    @property
    def materials(self):
        return Materials(self.rows, self.first_row, self.holes, self.dark, self.stones, self.full)


def wanted_shots(number):
    before = max(level for level in CURVE if level <= number)
    after = min((level for level in CURVE if level > number), default=before + 1)
    rise = (CURVE.get(after, 0) - CURVE[before]) * (number - before) / (after - before)
    return (CURVE[before] + rise) * RHYTHM[number % len(RHYTHM)]


def traits_of(level):
    symbols = set("".join(level.grid))
    return {
        **{name: getattr(level, name) for name in ("rows", "moves", "fall", "secondary")},
        "flag1": level.flags[0],
        "flag2": level.flags[1],
        "colour_count": len(level.colours),
        "dolls": len(level.dolls),
        "full": RANDOM not in symbols,
        "first_row": next(row for row, cells in enumerate(level.grid) if cells.strip(RANDOM)),
        "foreign": any(int(colour) - 1 not in level.colours for colour in symbols.intersection(COLOURS)),
        "holes": HOLE in symbols,
        "dark": DARK in symbols,
        "stones": STONE in symbols,
    }


def _settled_traits(number):
    return {name: value for name, value, numbers in SETTLED if number in numbers}


# By the length of the fill: two colours alone are no puzzle, and six leave none over.
NEED_OF_COLOURS = {2: 9, 3: 0.2, 4: 0, 5: -0.1, 6: -9}

# The order of dealing, and how strongly a level asks for the higher values of each trait; chance adds up to one.
LEANINGS = {
    "full": lambda number, traits: 0,
    "rows": lambda number, traits: wanted_shots(number) / 11,
    "moves": lambda number, traits: traits["rows"] / 3 + wanted_shots(number) / 10,
    "colour_count": lambda number, traits: wanted_shots(number) / 40 + traits["full"] / 2,
    "secondary": lambda number, traits: traits["colour_count"] / 5 - wanted_shots(number) / 30,
    "dolls": lambda number, traits: traits["rows"] / 10,
    "first_row": lambda number, traits: -9 * traits["full"],
    "foreign": lambda number, traits: 0.6 * (number <= LAST_ON_MAP) + NEED_OF_COLOURS[traits["colour_count"]],
    "holes": lambda number, traits: 9 * traits["full"] + 0.5 * (not traits["foreign"]) * (number <= LAST_ON_MAP),
    "dark": lambda number, traits: 0.6 * (not traits["foreign"] and not traits["holes"]),
    "stones": lambda number, traits: 0.04 * (number > LAST_ON_MAP) - 9 * (number < 40),
    "fall": lambda number, traits: 0,
    "flag1": lambda number, traits: 0,
    "flag2": lambda number, traits: 0,
}


def _deal(numbers, budgets, levels):
    sheets = {n: traits_of(levels[n]) if n in HAND_MADE else _settled_traits(n) for n in numbers}
    for trait, leaning in LEANINGS.items():
        left = Counter(budgets[trait])
        left.subtract(sheet[trait] for sheet in sheets.values() if trait in sheet)
        if overdrawn := [value for value, count in left.items() if count < 0]:
            raise ValueError(f"too many of levels {numbers[0]} to {numbers[-1]} have {trait} {overdrawn[0]}")
        waiting = [n for n in numbers if trait not in sheets[n]]
        waiting.sort(key=lambda n: leaning(n, sheets[n]) + random.Random(f"{trait} {n}").random())
        for number, value in zip(waiting, sorted(left.elements()), strict=True):
            sheets[number][trait] = value
    return {n: Plan(n, **sheet) for n, sheet in sheets.items() if n not in HAND_MADE}


def make_plans(levels):
    return _deal(range(1, 251), FIRST_QUARTER, levels) | _deal(range(251, 501), SECOND_QUARTER, levels)
