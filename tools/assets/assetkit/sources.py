"""Finds the sources and gives each a key that changes whenever its outputs could."""

import functools
import hashlib
import re
import shutil
import sys
from dataclasses import dataclass
from pathlib import Path

from assetkit.typeface import TYPEFACE

TOOL_ROOT = Path(__file__).resolve().parent.parent
_CONVERTER = TOOL_ROOT / "assetkit" / "convert.py"
_PROGRAMS = ("rsvg-convert", "oggenc")
_IMPORT = re.compile(r"^\s*(?:from\s+([\w.]+)\s+import\s+(\([^)]*\)|.+)|import\s+([\w.]+))", re.MULTILINE)


class BuildError(Exception):
    """Stops the build; the message names the file at fault."""


@dataclass(frozen=True)
class Source:
    root: Path
    path: Path
    key: str


def find_sources(root):
    """Every file under `root` but helpers, hidden files and notes."""
    toolchain = _digest([*_toolchain_stamps(), *_contents_with_imports(_CONVERTER, root)])
    paths = sorted(path for path in root.rglob("*") if _is_source(path.relative_to(root)) and path.is_file())
    return [Source(root, path, _digest([toolchain, path.name, *_contents_with_imports(path, root)])) for path in paths]


def _is_source(path):
    return path.suffix != ".md" and not any(part.startswith(("_", ".")) for part in path.parts)


def _toolchain_stamps():
    for name in (*_PROGRAMS, sys.executable, TYPEFACE):
        path = Path(shutil.which(name) or name)
        if not path.is_file():
            raise BuildError(f"{name} is not installed; run scripts/setup")
        status = path.stat()
        yield f"{path.name} {status.st_size} {status.st_mtime_ns}"


def _contents_with_imports(path, root):
    found, pending = {}, [path]
    while pending:
        current = pending.pop()
        if current not in found:
            found[current] = _read(current)
            pending += _imports(current, root)
    return found.values()


@functools.cache
def _read(path):
    return path.read_bytes()


@functools.cache
def _imports(path, root):
    """The project's own modules that a script imports."""
    if path.suffix != ".py":
        return []
    modules = []
    for package, names, module in _IMPORT.findall(_read(path).decode(errors="replace")):
        modules += [module] if module else [package, *(f"{package}.{name}" for name in re.findall(r"\w+", names))]
    files = (base / (module.replace(".", "/") + ".py") for module in modules for base in (root, TOOL_ROOT))
    return [file for file in files if file.is_file()]


def _digest(parts):
    digest = hashlib.sha256()
    for part in parts:
        digest.update(hashlib.sha256(part.encode() if isinstance(part, str) else part).digest())
    return digest.hexdigest()[:32]
