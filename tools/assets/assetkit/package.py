"""Brings the package folder in line with the sources."""

import json
import shutil

from assetkit.sources import BuildError


class Package:
    """A manifest beside the folder records which key each file came from; files it does not list are left alone."""

    def __init__(self, folder):
        self._folder = folder
        self._manifest = folder.with_name(folder.name + ".manifest")

    def update(self, sources, cache):
        """Returns the number of files written."""
        wanted = _collect_outputs(sources, cache)
        present = self._read_manifest()
        for name in present.keys() - wanted.keys():
            (self._folder / name).unlink(missing_ok=True)
        written = 0
        for name, (source, cached) in wanted.items():
            if present.get(name) != source.key or not (self._folder / name).exists():
                self._install(name, cached)
                written += 1
        self._write_manifest({name: source.key for name, (source, _) in wanted.items()})
        return written

    def _install(self, name, cached):
        # A running game never sees half a file.
        target = self._folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        draft = target.with_name(target.name + ".draft")
        shutil.copyfile(cached, draft)
        draft.replace(target)

    def _read_manifest(self):
        try:
            return json.loads(self._manifest.read_text())
        except (FileNotFoundError, ValueError):
            return {}

    def _write_manifest(self, keys):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._manifest.write_text(json.dumps(keys, indent=0))


def _collect_outputs(sources, cache):
    outputs = {}
    for source in sources:
        for name, cached in cache.files(source.key).items():
            if name in outputs:
                raise BuildError(f"{source.path}: {name} is already made by {outputs[name][0].path}")
            outputs[name] = (source, cached)
    return outputs
