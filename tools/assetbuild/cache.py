"""Results by the digest of their inputs. Entries appear atomically, so builds may share the folder."""

import multiprocessing
import os
import tempfile
from concurrent.futures import ProcessPoolExecutor

from .catalog import AssetError

# Jobs hold closures, which cannot be pickled: the workers inherit this list when they fork.
_pending = []


def write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(content)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def _run_pending(index):
    job, path = _pending[index]
    try:
        write_atomically(path, job.make())
    except AssetError as error:
        return f'{job.origin}: "{job.name}": {error}'
    return None


class Cache:
    def __init__(self, folder, workers):
        self.folder = folder
        self.workers = workers
        self.made = 0

    def path(self, key):
        return self.folder / key[:2] / key[2:]

    def read(self, key):
        return self.path(key).read_bytes()

    def fill(self, jobs):
        """Runs the jobs that have no result yet, in parallel, and reports all their failures together."""
        missing = {job.key: job for job in jobs if not self.path(job.key).exists()}
        if not missing:
            return
        _pending[:] = [(job, self.path(key)) for key, job in missing.items()]
        with ProcessPoolExecutor(self.workers, multiprocessing.get_context("fork")) as pool:
            failures = [failure for failure in pool.map(_run_pending, range(len(_pending))) if failure]
        if failures:
            raise AssetError("\n".join(failures))
        self.made += len(missing)
