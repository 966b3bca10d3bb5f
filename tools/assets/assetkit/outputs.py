"""The `out` that a script's `build(out)` writes to."""

import json
import plistlib

from assetkit.packing import pack, trim
from assetkit.raster import encode, render

_FRAME_FIELDS = ("x", "y", "width", "height", "left", "top", "fullWidth", "fullHeight")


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

    def atlas(self, name, frames, texture=None, zooms=None):
        """Writes the plist `name` and its PNG, by default of the same stem; `frames` maps frame names to pictures.

        `zooms` maps the names of frames that are stored small to the points that each of their pixels covers.
        """
        images = {frame: render(picture) for frame, picture in frames.items()}
        trimmed = {frame: trim(image) for frame, image in images.items()}
        sheet, corners = pack({frame: part for frame, (part, _) in trimmed.items()})
        records = {
            frame: dict(zip(_FRAME_FIELDS, (*corners[frame], *part.size, *cut, *images[frame].size)))
            for frame, (part, cut) in trimmed.items()
        }
        for frame, zoom in (zooms or {}).items():
            records[frame]["zoom"] = zoom
        texture = texture or name.removesuffix(".plist") + ".png"
        self.picture(texture, sheet)
        self.plist(name, {"texture": texture, "frames": records})
