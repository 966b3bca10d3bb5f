"""Makes the second quarter's totals come out exactly.

Levels 401 to 500 are not on the map, so they are the ballast: each offers many drafts and every recolouring, and a
search picks one of each. No board is given a stray bubble to make up a number.
"""

import random
from dataclasses import replace
from itertools import permutations
from operator import add, sub

from .composer import drafts, fill_list, level_from
from .hexes import COLOURS, DARK, HOLE, RANDOM, STONE
from .plans import traits_of

MEDIAN_CELLS = 83
MEDIAN_COVER = 45
# Each total is given as the least and the most that it may be.
CELL_TOTALS = {
    "holes": (3932, 3932),
    "dark bubbles": (3645, 3645),
    "stones": (182, 182),
    "cells in a colour of the fill": (7335, 7335),
    "cells in another colour": (8123, 8123),
    "keys on fixed cells": (1053, 1053),
    "boards under the median size": (0, 124),
    "boards over the median size": (0, 124),
    "boards under the median cover": (0, 124),
    "boards over the median cover": (0, 124),
}
COLOUR_TOTALS = [(total, total) for total in (2084, 2368, 2363, 2254, 3405, 2984)] + [(150, 170)] * len(COLOURS)

AIMS = 4
DRAFTS_FOR_EACH_AIM = 20
MOST_ROUNDS = 200


def count_cells(level):
    cells = "".join(level.grid)
    size = len(cells) - cells.count(RANDOM)
    cover = round(100 * size / len(cells))
    listed = sum(cells.count(str(entry + 1)) for entry in level.colours)
    return (
        *map(cells.count, (HOLE, DARK, STONE)),
        listed,
        sum(map(cells.count, COLOURS)) - listed,
        sum(level.grid[row][column] != RANDOM for row, column in level.dolls),
        *(size < MEDIAN_CELLS, size > MEDIAN_CELLS, cover < MEDIAN_COVER, cover > MEDIAN_COVER),
    )


def count_colours(level):
    return *map("".join(level.grid).count, COLOURS), *(entry in level.colours for entry in range(len(COLOURS)))


def _recolourings(level):
    for order in permutations(COLOURS):
        table = str.maketrans(COLOURS, "".join(order))
        fill = fill_list([order[entry] for entry in level.colours])
        yield replace(level, colours=fill, grid=[cells.translate(table) for cells in level.grid])


class _Search:
    """Picks one option for each level so that the options' counts add up to totals within bounds."""

    def __init__(self, options, count, others, bounds):
        self.options = {n: {count(level): level for level in reversed(levels)} for n, levels in options.items()}
        self.picks = {number: count(levels[0]) for number, levels in options.items()}
        self.totals = tuple(map(sum, zip(*map(count, others), *self.picks.values())))
        self.bounds = bounds
        self.exact = sum(least == most for least, most in bounds)

    def run(self, rng):
        for _ in range(MOST_ROUNDS):
            if not self._miss(self.totals):
                return {number: self.options[number][counts] for number, counts in self.picks.items()}
            if not self._improve(rng) and not self._finish_with_two():
                for number in rng.sample(list(self.picks), 3):
                    self._pick(number, rng.choice(list(self.options[number])))
        raise ValueError(f"the totals stay at {self.totals}")

    def _miss(self, totals):
        # A miss weighs more the smaller the total, as fewer levels can make it good.
        return sum(max(least - total, 0, total - most) ** 2 / most for total, (least, most) in zip(totals, self.bounds))

    def _with(self, totals, number, counts):
        return tuple(map(add, totals, map(sub, counts, self.picks[number])))

    def _pick(self, number, counts):
        self.totals = self._with(self.totals, number, counts)
        self.picks[number] = counts

    def _improve(self, rng):
        before = self._miss(self.totals)
        for number in rng.sample(list(self.picks), len(self.picks)):
            choices = [self.picks[number], *self.options[number]]
            self._pick(number, min(choices, key=lambda counts: self._miss(self._with(self.totals, number, counts))))
        return self._miss(self.totals) < before

    def _finish_with_two(self):
        lack = [least - total for total, (least, _) in zip(self.totals, self.bounds[: self.exact])]
        seen = {}
        for number, options in self.options.items():
            changes = {tuple(map(sub, counts[: self.exact], self.picks[number])): counts for counts in options}
            for change, counts in changes.items():
                other = seen.get(tuple(map(sub, lack, change)))
                if other and not self._miss(self._with(self._with(self.totals, *other), number, counts)):
                    self._pick(*other)
                    self._pick(number, counts)
                    return True
            seen |= {change: (number, counts) for change, counts in changes.items()}
        return False


def ballast_options(plan, roles, take):
    rng = random.Random(f"level {plan.number} take {take}")
    best = [draft for _ in range(AIMS) for draft in drafts(plan, roles, rng, attempts=160)[:DRAFTS_FOR_EACH_AIM]]
    refilled = [replace(draft, fill=rng.sample(COLOURS, plan.colour_count)) for draft in best for _ in range(2)]
    options = [level_from(plan, draft, rng) for draft in 2 * best + refilled]
    return [level for level in options if traits_of(level)["foreign"] == plan.foreign]


def balance(options, others):
    """One level for each list of `options`, such that they and the `others` make up the totals."""
    rng = random.Random(0)
    chosen = _Search(options, count_cells, others, list(CELL_TOTALS.values())).run(rng)
    recoloured = {number: list(_recolourings(level)) for number, level in chosen.items()}
    return _Search(recoloured, count_colours, others, COLOUR_TOTALS).run(rng)
