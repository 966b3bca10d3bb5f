"""What must stay true of the catalogue when a board is edited or drawn afresh."""

import sys
import unittest
from collections import Counter, defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/levels"))

from design import plans, totals
from design.briefs import read_briefs
from design.casting import cast
from design.composer import compose
from design.fitting import fit
from design.hexes import COLOURS, Layers, spots
from level_text import DATA_DIRECTORY, LEVEL_COUNT, read_levels

LEVELS = read_levels(DATA_DIRECTORY)
BRIEFS = read_briefs(LEVELS)


def without_colours(grid):
    """The grid with its colours renamed in the order in which they first appear."""
    cells = "".join(grid)
    order = "".join(dict.fromkeys(symbol for symbol in cells if symbol in COLOURS))
    return cells.translate(str.maketrans(order, COLOURS[: len(order)]))


def mirror_images(grid):
    """About the middle of the board, of its even rows and of its odd rows; a cell with no partner stays."""
    yield [cells[::-1] for cells in grid]
    yield [cells[-2::-1] + cells[-1] if row % 2 else cells[::-1] for row, cells in enumerate(grid)]
    yield [cells[::-1] if row % 2 else cells[0] + cells[:0:-1] for row, cells in enumerate(grid)]
    yield grid[::-1]


class Catalogue(unittest.TestCase):
    def test_no_board_is_another_mirrored_or_recoloured(self):
        self.assertEqual(list(LEVELS), list(range(1, LEVEL_COUNT + 1)))
        owners = defaultdict(set)
        for number, level in LEVELS.items():
            for grid in (level.grid, *mirror_images(level.grid)):
                owners[without_colours(grid)].add(number)
        self.assertEqual([numbers for numbers in owners.values() if len(numbers) > 1], [])

    def test_every_bubble_hangs_from_the_top(self):
        self.assertEqual([n for n in (*range(1, 501), *BRIEFS) if Layers.of_grid(LEVELS[n].grid).loose()], [])

    def test_the_first_two_quarters_spend_their_budgets_exactly(self):
        for first, budgets in ((1, plans.FIRST_QUARTER), (251, plans.SECOND_QUARTER)):
            traits = [plans.traits_of(LEVELS[number]) for number in range(first, first + 250)]
            for name, budget in budgets.items():
                with self.subTest(first=first, trait=name):
                    self.assertEqual(Counter(sheet[name] for sheet in traits), budget)

    def test_the_second_quarter_makes_up_its_totals(self):
        quarter = [LEVELS[number] for number in range(251, 501)]
        for count, bounds in (totals.count_cells, totals.CELL_TOTALS.values()), (
            totals.count_colours,
            totals.COLOUR_TOTALS,
        ):
            for total, (least, most) in zip(map(sum, zip(*map(count, quarter))), bounds, strict=True):
                self.assertIn(total, range(least, most + 1))

    def test_the_third_quarter_meets_its_briefs(self):
        for number, brief in BRIEFS.items():
            with self.subTest(number):
                self.assert_meets(LEVELS[number], brief)

    def test_the_tool_draws_a_level_to_its_plan_and_to_its_brief(self):
        all_plans = plans.make_plans(LEVELS)
        roles = cast(all_plans)
        for number in (51, 120, 300):
            drawn = plans.traits_of(compose(all_plans[number], roles[number], take=99))
            self.assertEqual(drawn, {name: getattr(all_plans[number], name) for name in drawn})
        self.assert_meets(fit(LEVELS[572], BRIEFS[572], take=99), BRIEFS[572])

    def assert_meets(self, level, brief):
        layers, cells = Layers.of_grid(level.grid), dict(zip(spots(level.rows), "".join(level.grid)))
        self.assertEqual({symbols: layers.count(symbols) for symbols in brief.counts}, brief.counts)
        self.assertEqual([spot for spot, symbol in cells.items() if symbol not in brief.allowed[spot]], [])
        for spot, image, table in brief.ties:
            if brief.untied.isdisjoint((spot, image)):
                self.assertEqual(cells[image], table.get(cells[spot], cells[spot]), spot)


if __name__ == "__main__":
    unittest.main()
