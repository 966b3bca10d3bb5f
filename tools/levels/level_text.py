"""Reads and writes the level notation that Classes/levels/data/README.md describes."""

import re
from dataclasses import dataclass, field
from pathlib import Path

DATA_DIRECTORY = Path(__file__).resolve().parents[2] / "Classes/levels/data"
LEVEL_COUNT = 1000
COLUMNS = 11
FILL_COLOURS = range(6)
RANDOM_CELL = "."
EMPTY_CELL = "0"
SYMBOLS = RANDOM_CELL + "012345679"

_HEAD = re.compile(
    r"level (\d+) rows (\d+) moves (\d+) fall (\d+) secondary (\d+) flags ([01]) ([01]) "
    r"stars (\d+) (\d+) (\d+) colours((?: \d+)+)"
)
_DOLL = re.compile(r"(\d+):(\d+)")
_ICE = re.compile(r"(\d+):(\d+)=([1-9])")


class LevelError(Exception):
    """A fault in a level file. Its text begins with the file and the line."""

    def __init__(self, line, message):
        super().__init__(f"{line.path}:{line.number}: error: {message}")


@dataclass
class Level:
    number: int
    moves: int
    fall: int
    secondary: int
    flags: tuple  # Two booleans.
    stars: tuple
    colours: list
    dolls: list  # (row, column)
    grid: list  # One string for each row.
    ice: list = field(default_factory=list)  # (row, column, ice level)

    @property
    def rows(self):
        return len(self.grid)


@dataclass
class _Line:
    path: Path
    number: int
    words: list


def read_levels(directory):
    """All levels of the .txt files under `directory`, by number."""
    levels = {}
    heads = {}
    for path in sorted(Path(directory).rglob("*.txt")):
        for record in _split_records(path):
            level = _parse_record(record)
            first = heads.setdefault(level.number, record[0])
            if first is not record[0]:
                raise LevelError(record[0], f"level {level.number} is already defined at {first.path}:{first.number}")
            levels[level.number] = level
    return dict(sorted(levels.items()))


def format_level(level):
    """The record of one level, ending in a newline."""
    lines = [
        f"level {level.number}  rows {level.rows}  moves {level.moves}  fall {level.fall}  "
        f"secondary {level.secondary}  flags {_join(map(int, level.flags))}  stars {_join(level.stars)}  "
        f"colours {_join(level.colours)}",
        _join(["dolls", *(f"{row}:{column}" for row, column in level.dolls)]),
    ]
    if level.ice:
        lines.append(_join(["ice", *(f"{row}:{column}={thickness}" for row, column, thickness in level.ice)]))
    lines += [f"{row:2} {cells}" for row, cells in enumerate(level.grid)]
    return "\n".join(lines) + "\n"


def _join(values):
    return " ".join(map(str, values))


def _split_records(path):
    """The lines of a file that hold anything, in lists that each start at a head line."""
    records = []
    for number, text in enumerate(path.read_text(encoding="ascii", errors="replace").splitlines(), 1):
        line = _Line(path, number, text.partition("#")[0].split())
        if not line.words:
            continue
        if line.words[0] == "level":
            records.append([])
        elif not records:
            raise LevelError(line, "expected a 'level' line")
        records[-1].append(line)
    return records


def _parse_record(lines):
    head, *body = lines
    level, rows = _parse_head(head)
    if not body or body[0].words[0] != "dolls":
        raise LevelError(body[0] if body else head, "expected a 'dolls' line after the head line")
    dolls_line = body.pop(0)
    ice_line = body.pop(0) if body and body[0].words[0] == "ice" else None

    level.grid = [_parse_row(line, row) for row, line in enumerate(body)]
    if level.rows != rows:
        raise LevelError(head, f"the head line says {rows} rows, but the grid has {level.rows}")
    level.dolls = _parse_cells(dolls_line, _DOLL, "ROW:COLUMN", level)
    if ice_line:
        level.ice = _parse_cells(ice_line, _ICE, "ROW:COLUMN=LEVEL", level)
    return level


def _parse_head(line):
    match = _HEAD.fullmatch(_join(line.words))
    if not match:
        raise LevelError(
            line, "expected 'level N rows R moves M fall F secondary S flags A B stars X Y Z colours C...'"
        )
    number, rows, moves, fall, secondary, flag1, flag2, *stars = map(int, match.groups()[:-1])
    colours = [int(word) for word in match.groups()[-1].split()]
    if not 1 <= number <= LEVEL_COUNT:
        raise LevelError(line, f"level {number} is outside 1 to {LEVEL_COUNT}")
    if rows == 0 or moves == 0:
        raise LevelError(line, "a level needs at least one row and one move")
    if secondary > 100:
        raise LevelError(line, f"secondary {secondary} is not a percentage")
    for colour in colours:
        if colour not in FILL_COLOURS:
            raise LevelError(line, f"colour {colour} is outside 0 to {FILL_COLOURS[-1]}")
        if colours.count(colour) > 1:
            raise LevelError(line, f"colour {colour} is repeated")
    return Level(number, moves, fall, secondary, (flag1 == 1, flag2 == 1), tuple(stars), colours, [], []), rows


def _parse_row(line, row):
    if len(line.words) != 2 or line.words[0] != str(row):
        raise LevelError(line, f"expected the number {row} and that row's cells")
    cells = line.words[1]
    if len(cells) != COLUMNS:
        raise LevelError(line, f"row {row} has {len(cells)} cells instead of {COLUMNS}")
    for symbol in cells:
        if symbol not in SYMBOLS:
            raise LevelError(line, f"unknown symbol '{symbol}'")
    return cells


def _parse_cells(line, pattern, form, level):
    """The entries of a 'dolls' or 'ice' line, each of which must name another bubble of the board."""
    kind, *words = line.words
    entries = []
    for word in words:
        match = pattern.fullmatch(word)
        if not match:
            raise LevelError(line, f"{kind}: expected {form}, found '{word}'")
        entry = tuple(map(int, match.groups()))
        row, column = entry[:2]
        if row >= level.rows or column >= COLUMNS:
            raise LevelError(line, f"{kind}: {row}:{column} is off the board")
        if level.grid[row][column] == EMPTY_CELL:
            raise LevelError(line, f"{kind}: {row}:{column} is an empty cell")
        if any(other[:2] == (row, column) for other in entries):
            raise LevelError(line, f"{kind}: {row}:{column} is repeated")
        entries.append(entry)
    return entries
