#!/usr/bin/env python3
"""Reads the lines of `zindle-dev playtest` from standard input and draws them, as an SVG picture on standard output."""

import json
import sys
from statistics import mean

WIDTH, HEIGHT = 960, 480
LEFT, RIGHT, TOP, BOTTOM = 56, 940, 48, 360
WINS_TOP, WINS_BOTTOM = 392, 442
MOST_SHOTS = 45
STAGES = [(1, 25), (26, 100), (101, 250), (251, 400)]
INK, FAINT, DOT, MEAN, WINS = "#2b2740", "#dcd9e6", "#8d7fd0", "#d9572b", "#4f9d69"


def text(x, y, words, anchor="start", colour=INK):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def line(x1, y1, x2, y2, colour, width=1):
    return f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="{colour}" stroke-width="{width}"/>'


def draw(reports):
    last = reports[-1]["level"]

    def x_of(level):
        return LEFT + (RIGHT - LEFT) * level / last

    def y_of(shots):
        return BOTTOM - (BOTTOM - TOP) * min(shots, MOST_SHOTS) / MOST_SHOTS

    yield text(LEFT, 28, f"Shots that the bot uses: the mean of {reports[0]['games']} games a level, and of each stage")
    for shots in range(0, MOST_SHOTS, 10):
        yield line(LEFT, y_of(shots), RIGHT, y_of(shots), FAINT) + text(LEFT - 8, y_of(shots) + 4, shots, "end")
    for level in range(50, last + 1, 50):
        yield text(x_of(level), WINS_BOTTOM + 20, level, "middle")
    yield text(LEFT, WINS_BOTTOM + 20, "Level") + text(LEFT, WINS_TOP - 8, "Share of the games won, from none to all")

    for report in reports:
        x, won = x_of(report["level"]), report["wins"] / report["games"]
        yield f'<circle cx="{x:.1f}" cy="{y_of(report["shots"]):.1f}" r="2.5" fill="{DOT}"/>'
        yield line(x, WINS_BOTTOM, x, WINS_BOTTOM - won * (WINS_BOTTOM - WINS_TOP), WINS, 1.6)
    for first, final in STAGES:
        if shots := [report["shots"] for report in reports if first <= report["level"] <= final]:
            yield line(x_of(first), y_of(mean(shots)), x_of(final), y_of(mean(shots)), MEAN, 3)
            yield text(x_of((first + final) / 2), TOP + 12, f"{mean(shots):.1f}", "middle", MEAN)


def main():
    reports = [json.loads(report) for report in sys.stdin]
    if not reports:
        sys.exit("expected the output of 'zindle-dev playtest' on standard input")
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif"')
    print('font-size="14"><rect width="100%" height="100%" fill="#fff"/>', *draw(reports), "</svg>", sep="\n")


if __name__ == "__main__":
    main()
