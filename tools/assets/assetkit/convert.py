"""Turns one source into its files of the package."""

import json
import plistlib
import runpy
import sys
import traceback

from assetkit.outputs import Outputs
from assetkit.sources import BuildError


def convert(source):
    """Maps the name of each output to its bytes."""
    converter = _CONVERTERS.get(source.path.suffix)
    if not converter:
        raise BuildError(f"{source.path}: unknown kind of source")
    out = Outputs()
    try:
        converter(source, out)
    except Exception as error:
        raise BuildError(f"{source.path}: {_describe(error, source)}") from None
    return out.files


def _describe(error, source):
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if str(source.root) in frame.filename]
    return "\n".join([f"{type(error).__name__}: {error}", *traceback.format_list(frames)])


def _picture(source, out):
    stem = source.path.stem
    out.picture(stem if stem.endswith(".jpg") else stem + ".png", source.path.read_text())


def _script(source, out):
    if str(source.root) not in sys.path:
        sys.path.append(str(source.root))
    runpy.run_path(str(source.path))["build"](out)


def _checked_copy(parse):
    def copy(source, out):
        data = source.path.read_bytes()
        parse(data)
        out.data(source.path.name, data)

    return copy


_CONVERTERS = {
    ".svg": _picture,
    ".py": _script,
    ".json": _checked_copy(json.loads),
    ".ExportJson": _checked_copy(json.loads),
    ".plist": _checked_copy(plistlib.loads),
    ".txt": _checked_copy(bytes.decode),
}
