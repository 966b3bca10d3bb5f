"""Runs the converters that the build relies on."""

import subprocess


def run(command, data):
    """Pipes `data` through a program."""
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"{command[0]}: {result.stderr.decode().strip()}")
    return result.stdout
