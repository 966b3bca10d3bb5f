"""From SVG text to pixels, and from pixels to files."""

import io

from PIL import Image

from assetkit.programs import run

_JPEG_QUALITY = 92


def render(picture):
    """An RGBA image of SVG text or of a Pillow image."""
    if isinstance(picture, str):
        picture = Image.open(io.BytesIO(run(["rsvg-convert"], picture.encode())))
    return picture.convert("RGBA")


def encode(name, image):
    """The bytes of a JPEG or PNG file, whichever `name` says."""
    file = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(file, "JPEG", quality=_JPEG_QUALITY, subsampling=0)
    elif name.endswith(".png"):
        image.save(file, "PNG")
    else:
        raise ValueError(f"{name} is neither .png nor .jpg")
    return file.getvalue()
