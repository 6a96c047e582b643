"""Brings an output folder up to date with the catalog."""

import dataclasses
import json
from collections import defaultdict

from .cache import write_atomically
from .catalog import AssetError, catalog
from .sheets import sheet_jobs

MANIFEST = ".manifest"


def build(output, cache):
    """Gives the number of files in the output."""
    picture_jobs = {name: picture.job() for name, picture in catalog.pictures.items()}
    cache.fill([*catalog.files.values(), *picture_jobs.values()])

    jobs = list(catalog.files.values())
    sheets = defaultdict(list)
    for name, picture in catalog.pictures.items():
        if picture.sheet:
            sheets[picture.sheet].append(picture)
        else:
            jobs.append(dataclasses.replace(picture_jobs[name], name=picture.file))
    keys = {name: job.key for name, job in picture_jobs.items()}
    for name, pictures in sheets.items():
        jobs += sheet_jobs(name, pictures, keys, cache)
    cache.fill(jobs)

    _install(_keys_by_file(jobs), output, cache)
    return len(jobs)


def _keys_by_file(jobs):
    makers = {}
    for job in jobs:
        earlier = makers.setdefault(job.name, job)
        if earlier is not job:
            raise AssetError(f'{job.origin}: "{job.name}" is already made by {earlier.origin}')
    return {name: job.key for name, job in makers.items()}


def _install(wanted, output, cache):
    """Copies what changed and removes what the last build made and this one does not."""
    manifest = output / MANIFEST
    installed = json.loads(manifest.read_text()) if manifest.exists() else {}
    for name in installed.keys() - wanted.keys():
        (output / name).unlink(missing_ok=True)
    for name, key in wanted.items():
        if installed.get(name) != key or not (output / name).exists():
            write_atomically(output / name, cache.read(key))
    write_atomically(manifest, json.dumps(wanted, indent=0).encode())
