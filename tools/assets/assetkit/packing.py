"""Packs small pictures into one sheet."""

from PIL import Image

# Keeps smooth scaling from blending a picture with its neighbour.
_GAP = 8
_LONGEST_SIDE = 4096
_WIDTH_STEP = 16


def pack(images):
    """Returns the sheet and the top-left corner of each image, under the keys of `images`."""
    narrowest = max((image.width for image in images.values()), default=0) + 2 * _GAP
    sizes = [(width, _shelve(images, width)[1]) for width in range(narrowest, _LONGEST_SIDE + 1, _WIDTH_STEP)]
    sizes = [size for size in sizes if size[1] <= _LONGEST_SIDE]
    if not sizes:
        raise ValueError("the pictures do not fit on one sheet")
    size = min(sizes, key=_cost)
    corners, _ = _shelve(images, size[0])
    sheet = Image.new("RGBA", size)
    for name, corner in corners.items():
        sheet.paste(images[name], corner)
    return sheet, corners


def _cost(size):
    """Mostly the memory that a sheet takes; a long strip is also harder to place on a shared page."""
    width, height = size
    return width * height * (1 + 0.02 * max(width / height, height / width))


def trim(image):
    """The part of an image that is not transparent, and how much was cut off its left and top."""
    box = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return image.crop(box), box[:2]


def _shelve(images, width):
    corners, x, y, bottom = {}, _GAP, _GAP, _GAP
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        if x + image.width + _GAP > width:
            x, y = _GAP, bottom
        corners[name] = (x, y)
        x += image.width + _GAP
        bottom = max(bottom, y + image.height + _GAP)
    return corners, bottom
