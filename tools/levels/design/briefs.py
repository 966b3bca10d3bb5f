"""The briefs of levels 501 to 750, whose keys and numbers of cells are laid down in advance. See briefs.txt."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from level_text import COLUMNS

from .hexes import AXIS, COLOURS, DARK, HOLE, LAST_X, RANDOM, STONE, spot_of, spots

BRIEFS = Path(__file__).with_name("briefs.txt")


@dataclass
class Brief:
    rows: int
    counts: dict  # From symbols to the number of cells that have one of them.
    inks: str
    dolls: dict  # From spot to symbol.
    allowed: dict = field(default_factory=dict)  # From spot to symbols.
    ties: list = field(default_factory=list)  # (spot, its image, the translation of the one's symbol to the other's)
    untied: set = field(default_factory=set)
    words: set = field(default_factory=set)
    sketch: list = None


def _numbers(text, count):
    """The numbers below `count` that a text such as `0-3+7`, `*`, `even` or `odd` stands for."""
    named = {"*": range(count), "even": range(0, count, 2), "odd": range(1, count, 2)}
    runs = (part.split("-") for part in text.split("+"))
    return named.get(text) or [number for run in runs for number in range(int(run[0]), int(run[-1]) + 1)]


def _translation(text):
    """`25>16` turns 2 into 1 and 5 into 6; the other colours stay if they can, and else take what is left."""
    table = dict(zip(*text.split(">"))) if text else {}
    table |= {colour: colour for colour in COLOURS if colour not in table and colour not in table.values()}
    left = [colour for colour in COLOURS if colour not in table.values()]
    return table | dict(zip((colour for colour in COLOURS if colour not in table), left))


def _image(kind, spot, rows, target):
    row, x = spot
    match kind:
        case "mirror" | "mirror+":
            return row, 2 * (AXIS + (kind == "mirror+")) - x
        case "repeat":
            return spot_of(row - rows[0] + int(target), x // 2)
        case "flip":
            return rows[0] + rows[-1] - row, x
        case "turn":
            return spot_of(rows[0] + rows[-1] - row, COLUMNS - 1 - x // 2)
        case "hinge":
            return rows[0] + rows[-1] - row, x + (1 if 2 * row < rows[0] + rows[-1] else -1)
    raise ValueError(f"unknown tie '{kind}'")


def _tie(brief, kind, where="*", colours=""):
    where, _, target = where.partition(">")
    rows, table = _numbers(where, brief.rows), _translation(colours)
    for spot in spots(brief.rows):
        if spot[0] in rows:
            image = _image(kind, spot, rows, target)
            if not 0 <= image[1] <= LAST_X:
                brief.allowed[spot] = RANDOM
            elif spot < image:
                brief.ties.append((spot, image, table))


def _pin(brief, rows, columns, untie, symbols):
    symbols = symbols.replace("f", "c" + HOLE + DARK + STONE).replace("c", brief.inks)
    for spot in (spot_of(row, column) for row in _numbers(rows, brief.rows) for column in _numbers(columns, COLUMNS)):
        barred = symbols.startswith("~")
        brief.allowed[spot] = "".join(s for s in brief.allowed[spot] if s not in symbols) if barred else symbols
        if untie:
            brief.untied.add(spot)


def _parse_brief(level, numbers, inks, *rules):
    size, holes, dark, stones = map(int, numbers.split("/"))
    counts = {COLOURS: size - holes - dark - stones, HOLE: holes, DARK: dark, STONE: stones}
    dolls = {spot_of(row, column): level.grid[row][column] for row, column in level.dolls}
    brief = Brief(level.rows, counts, inks.strip("-"), dolls)
    usable = RANDOM * (size < level.rows * COLUMNS) + brief.inks + "".join(s for s in (HOLE, DARK, STONE) if counts[s])
    brief.allowed = dict.fromkeys(spots(level.rows), usable)
    for rule in rules:
        if pin := re.fullmatch(r"([^,]+),([^:=]+)(:?)=(.+)", rule):
            _pin(brief, *pin.groups())
        elif rule.startswith("sketch:"):
            brief.sketch = rule.removeprefix("sketch:").split("/")
        elif rule in ("edge", "gapped"):
            brief.words.add(rule)
        else:
            _tie(brief, *rule.split(":"))
    brief.allowed = {spot: [s for s in usable if s in symbols] for spot, symbols in brief.allowed.items()}
    brief.allowed |= {spot: [symbol] for spot, symbol in dolls.items()}
    return brief


def read_briefs(levels):
    """By level number. The rows, the keys and their colours are taken from the level as it is."""
    text = re.sub(r"#.*", "", BRIEFS.read_text()).replace("\n ", " ")
    lines = [line.split() for line in text.splitlines() if line.strip()]
    return {int(number): _parse_brief(levels[int(number)], *words) for number, *words in lines}
