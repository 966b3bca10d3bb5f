"""Keeps the outputs of each source under its key."""

import shutil
import tempfile
from pathlib import Path


class Cache:
    """An entry appears whole or not at all and never changes, so any number of builds may share the folder."""

    def __init__(self, folder):
        self._folder = folder

    def has(self, key):
        return (self._folder / key).is_dir()

    def files(self, key):
        """Maps each output's name in the package to its cached file."""
        entry = self._folder / key
        return {path.relative_to(entry).as_posix(): path for path in sorted(entry.rglob("*")) if path.is_file()}

    def store(self, key, outputs):
        self._folder.mkdir(parents=True, exist_ok=True)
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=self._folder))
        try:
            for name, data in outputs.items():
                (draft / name).parent.mkdir(parents=True, exist_ok=True)
                (draft / name).write_bytes(data)
            draft.rename(self._folder / key)
        except OSError:
            shutil.rmtree(draft)
            # Losing the race to another build is fine: it stored the same bytes.
            if not self.has(key):
                raise
