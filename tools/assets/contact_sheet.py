#!/usr/bin/python3
"""Lays out pictures of a built package, atlas frames included, on one labelled sheet."""

import argparse
import plistlib
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from assetkit import palette
from assetkit.typeface import TYPEFACE

LABEL_HEIGHT = 30
MARGIN = 6


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("package", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("pattern", nargs="?", default="", help="a regular expression that names must contain")
    parser.add_argument("--cell", type=int, default=180, help="larger pictures are reduced to this size")
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default=palette.INDIGO)
    parser.add_argument("--grey", action="store_true", help="show the sheet without hue")
    return parser.parse_args()


def find_pictures(package):
    """Maps names to images, with each atlas taken apart into its frames."""
    files = {path.name: path for path in package.rglob("*") if path.suffix in (".png", ".jpg")}
    frames = {}
    for path in package.rglob("*.plist"):
        atlas = plistlib.loads(path.read_bytes())
        if "frames" in atlas:
            sheet = Image.open(files.pop(atlas["texture"]))
            for name, frame in atlas["frames"].items():
                frames[name] = cut_frame(sheet, frame)
    return {**{name: Image.open(path) for name, path in files.items()}, **frames}


def cut_frame(sheet, frame):
    x, y = frame["x"], frame["y"]
    picture = Image.new("RGBA", (frame["fullWidth"], frame["fullHeight"]))
    picture.paste(sheet.crop((x, y, x + frame["width"], y + frame["height"])), (frame["left"], frame["top"]))
    return picture


def natural_order(name):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def draw_cell(sheet, name, picture, left, top, cell):
    label = f"{name}\n{picture.width} x {picture.height}"
    picture = picture.convert("RGBA")
    picture.thumbnail((cell, cell), Image.LANCZOS)
    sheet.alpha_composite(picture, (left + (cell - picture.width) // 2, top + (cell - picture.height) // 2))
    font = ImageFont.truetype(TYPEFACE, 11)
    ImageDraw.Draw(sheet).text((left + cell / 2, top + cell), label, palette.CREAM, font, "ma", 0, "center")


def main():
    arguments = parse_arguments()
    pictures = find_pictures(arguments.package)
    names = sorted((name for name in pictures if re.search(arguments.pattern, name)), key=natural_order)
    if not names:
        sys.exit(f"error: no picture in {arguments.package} matches '{arguments.pattern}'")
    step_x, step_y = arguments.cell + MARGIN, arguments.cell + LABEL_HEIGHT
    columns = min(len(names), max(1, arguments.width // step_x))
    rows = -(-len(names) // columns)
    sheet = Image.new("RGBA", (columns * step_x + MARGIN, rows * step_y + MARGIN), arguments.background)
    for index, name in enumerate(names):
        row, column = divmod(index, columns)
        draw_cell(sheet, name, pictures[name], MARGIN + column * step_x, MARGIN + row * step_y, arguments.cell)
    sheet.convert("L" if arguments.grey else "RGB").save(arguments.output)


if __name__ == "__main__":
    main()
