"""Renders the game's sounds into the folder above this one, and measures what it wrote."""

import argparse
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from catalogue import SOUNDS, Sound
from files import decode, encode
from mastering import loudness, master, true_peak

FOLDER = Path(__file__).resolve().parent.parent
LOUDNESS_TOLERANCE = 1  # LU
WORKERS = 3


@dataclass(frozen=True)
class Measurement:
    sound: Sound
    loudness: float
    peak: float
    extra_samples: int

    def faults(self):
        kind = self.sound.kind
        if not abs(self.loudness - kind.loudness) <= LOUDNESS_TOLERANCE:
            yield f"is at {self.loudness:.1f} LUFS, not {kind.loudness}"
        if self.peak > kind.ceiling:
            yield f"peaks at {self.peak:.3f}, over {kind.ceiling}"
        if self.sound.loops and self.extra_samples:
            yield f"loops, but decodes to {self.extra_samples:+} samples"


def render(sound):
    # Seeded by name, a sound comes out the same whichever others are made with it.
    rng = np.random.default_rng(zlib.crc32(sound.name.encode()))
    mastered = master(sound.make(rng), sound.kind, sound.loops)
    encode(mastered, FOLDER / sound.name)
    heard = decode(FOLDER / sound.name)
    return Measurement(sound, loudness(heard), true_peak(heard), len(heard) - len(mastered))


def print_levels(measurements):
    for kind in dict.fromkeys(each.sound.kind for each in measurements):
        levels, peaks = zip(*((each.loudness, each.peak) for each in measurements if each.sound.kind == kind))
        print(f"{len(levels):3} {kind.name:13} {min(levels):.1f} to {max(levels):.1f} LUFS,"
              f" true peak {20 * np.log10(max(peaks)):.1f} dBTP")


def main():
    parser = argparse.ArgumentParser(prog="make-sounds", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="FILE", help="such as mop.mp3; without any, all are made")
    names = set(parser.parse_args().names)
    if unknown := names - {sound.name for sound in SOUNDS}:
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")

    with ThreadPoolExecutor(WORKERS) as pool:
        measurements = list(pool.map(render, [sound for sound in SOUNDS if not names or sound.name in names]))
    print_levels(measurements)
    faults = [f"{each.sound.name} {fault}" for each in measurements for fault in each.faults()]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
