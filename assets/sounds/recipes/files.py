"""Sound files, and the outside programs that read and write them."""

import contextlib
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from dsp import RATE


@contextlib.contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)


def run(*command):
    """Runs a program and returns what it printed."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.strip()}")
    return done.stdout


def read_wav(path):
    rate, sound = wavfile.read(path)
    if rate != RATE:
        raise ValueError(f"{path} has {rate} samples a second, not {RATE}")
    return sound / -float(np.iinfo(sound.dtype).min)


def encode(sound, path):
    """Writes an MP3 or an Ogg file. LAME's header tells decoders the exact length, which loops need."""
    with scratch_folder() as folder:
        wav = folder / "sound.wav"
        wavfile.write(wav, RATE, np.round(sound * 32767).astype(np.int16))
        if path.suffix == ".ogg":
            run("oggenc", "--quality", 5, "--serial", 1, "--output", path, wav)
        else:
            run("lame", "-V", 4, "--resample", RATE / 1000, wav, path)


def decode(path):
    with scratch_folder() as folder:
        wav = folder / "sound.wav"
        if path.suffix == ".ogg":
            run("oggdec", "--output", wav, path)
        else:
            run("mpg123", "--wav", wav, path)
        return read_wav(wav)
