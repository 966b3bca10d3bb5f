"""The `out` that a script's `build(out)` writes to."""

import json
import plistlib
from pathlib import PurePosixPath

from assetkit.packing import pack
from assetkit.raster import encode, render


class Outputs:
    """Names are paths in the package. A picture is SVG text or a Pillow image."""

    def __init__(self):
        self.files = {}

    def data(self, name, content):
        if name in self.files:
            raise ValueError(f"{name} is written twice")
        self.files[name] = content.encode() if isinstance(content, str) else content

    def picture(self, name, picture):
        self.data(name, encode(name, render(picture)))

    def json(self, name, value):
        self.data(name, json.dumps(value, indent=1, allow_nan=False) + "\n")

    def plist(self, name, value):
        self.data(name, plistlib.dumps(value))

    def atlas(self, name, frames):
        """Writes the plist `name` and a PNG beside it; `frames` maps frame names to pictures."""
        images = {frame: render(picture) for frame, picture in frames.items()}
        sheet, corners = pack(images)
        texture = PurePosixPath(name).with_suffix(".png")
        self.picture(str(texture), sheet)
        records = {frame: _frame_record(corners[frame], image.size) for frame, image in images.items()}
        self.plist(name, {"texture": texture.name, "frames": records})


def _frame_record(corner, size):
    return dict(zip(("x", "y", "width", "height"), (*corner, *size)))
