#!/usr/bin/env python3
"""Draws a run of levels side by side, as an SVG picture on standard output."""

import argparse
from pathlib import Path

from level_text import COLUMNS, DATA_DIRECTORY, EMPTY_CELL, read_levels

PAINTS = {
    ".": "#3b3a55",
    "1": "#3c5bf0",
    "2": "#f56fc8",
    "3": "#62d8f5",
    "4": "#f7d234",
    "5": "#4cc653",
    "6": "#ee3d3d",
    "7": "#000000",
    "9": "#b9b4a8",
}
PITCH = 15
ROW_PITCH = 13
MARGIN = 20
BOARD_WIDTH = COLUMNS * PITCH + MARGIN


def centre(row, column):
    return f'cx="{(column + 0.5 + row % 2 / 2) * PITCH}" cy="{(row + 0.5) * ROW_PITCH}"'


def draw_board(level):
    yield f'<text y="-4" fill="#fff" font-size="12" font-family="sans-serif">{level.number}</text>'
    for index, colour in enumerate(level.colours):
        yield f'<rect x="{40 + 9 * index}" y="-11" width="7" height="7" fill="{PAINTS[str(colour + 1)]}"/>'
    for row, cells in enumerate(level.grid):
        for column, symbol in enumerate(cells):
            if symbol != EMPTY_CELL:
                rim = ' stroke="#999"' if symbol == "7" else ""
                yield f'<circle {centre(row, column)} r="{PITCH * 0.47}" fill="{PAINTS[symbol]}"{rim}/>'
    for doll in level.dolls:
        yield f'<circle {centre(*doll)} r="{PITCH * 0.22}" fill="#fff" stroke="#000"/>'


def draw_sheet(levels, across):
    parts, top = [], MARGIN
    for start in range(0, len(levels), across):
        shelf = levels[start : start + across]
        for index, level in enumerate(shelf):
            parts += [f'<g transform="translate({5 + index * BOARD_WIDTH} {top})">', *draw_board(level), "</g>"]
        top += max(level.rows for level in shelf) * ROW_PITCH + MARGIN
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{across * BOARD_WIDTH}" height="{top}">'
        f'<rect width="100%" height="100%" fill="#191826"/>{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("first", type=int)
    parser.add_argument("last", type=int)
    parser.add_argument("--across", type=int, default=10, help="boards in a row")
    parser.add_argument("--data", type=Path, default=DATA_DIRECTORY, help="holds the level files")
    arguments = parser.parse_args()
    levels = [
        level for level in read_levels(arguments.data).values() if arguments.first <= level.number <= arguments.last
    ]
    print(draw_sheet(levels, arguments.across))


if __name__ == "__main__":
    main()
