#!/usr/bin/python3
"""Builds the asset package from its sources; see docs/assets.md."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from concurrent.futures.process import BrokenProcessPool
from pathlib import Path

from assetkit.cache import Cache
from assetkit.package import Package
from assetkit.sources import BuildError, find_sources


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of sources")
    parser.add_argument("package", type=Path, help="the folder to build")
    parser.add_argument("--cache", type=Path, required=True, help="where results are kept; ZINDLE_ASSET_CACHE wins")
    return parser.parse_args()


def convert_into_cache(job):
    # Imported late: numpy and Pillow take longer to load than a build with nothing to do.
    from assetkit.convert import convert

    source, cache = job
    cache.store(source.key, convert(source))


def convert_all(sources, cache):
    if not sources:
        return
    # The work is spread over processes, so numpy's own threads would only compete with them.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    # Unlike a pool that quietly replaces a worker, this one fails when a worker is killed (by the kernel, when
    # memory runs out) rather than wait for ever for the picture or sound that the worker took with it.
    with ProcessPoolExecutor(min(len(sources), os.cpu_count())) as pool:
        jobs = {pool.submit(convert_into_cache, (source, cache)): source for source in sources}
        try:
            for job in as_completed(jobs):
                job.result()
        except BrokenProcessPool:
            unfinished = sorted(source.path.relative_to(source.root) for job, source in jobs.items() if job.exception())
            names = ", ".join(map(str, unfinished))
            raise BuildError(f"a converter was killed while it worked on one of {names}") from None
        finally:
            pool.shutdown(cancel_futures=True)


def main():
    arguments = parse_arguments()
    cache = Cache(Path(os.environ.get("ZINDLE_ASSET_CACHE") or arguments.cache))
    try:
        sources = find_sources(arguments.sources.resolve())
        changed = [source for source in sources if not cache.has(source.key)]
        convert_all(changed, cache)
        written = Package(arguments.package).update(sources, cache)
    except (BuildError, OSError) as error:
        sys.exit(f"error: {error}")
    if written:
        print(f"assets: {len(changed)} sources converted, {written} files written")


if __name__ == "__main__":
    main()
