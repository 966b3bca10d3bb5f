"""Packs small pictures into one sheet."""

from PIL import Image

# Keeps smooth scaling from blending a picture with its neighbour.
_GAP = 8
_WIDTHS = (128, 256, 512, 1024, 2048, 4096)


def pack(images):
    """Returns the sheet and the top-left corner of each image, under the keys of `images`."""
    for width in _WIDTHS:
        corners, height = _shelve(images, width)
        if height <= width and all(image.width + 2 * _GAP <= width for image in images.values()):
            sheet = Image.new("RGBA", (width, height))
            for name, corner in corners.items():
                sheet.paste(images[name], corner)
            return sheet, corners
    raise ValueError("the pictures do not fit on one sheet")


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
