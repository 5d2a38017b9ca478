"""Measures sounds, and brings each to the loudness and under the ceiling of its kind."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, band, fade, samples


@dataclass(frozen=True)
class Kind:
    name: str
    loudness: float  # LUFS
    ceiling: float  # true peak, as a share of full scale


# The game's mixer only sums, so the ceilings share out full scale between the music at its
# loudest volume, a voice, a chime and an effect: 0.3 * 0.6 + 0.33 + 0.2 + 0.28 < 1.
MUSIC = Kind("music", -16, 0.6)
VOICE = Kind("voices", -18, 0.33)
CHIME = Kind("chimes", -23, 0.2)
EFFECT = Kind("effects", -21.5, 0.28)
SOFT_EFFECT = Kind("soft effects", -23.5, 0.28)  # for what goes on and on, or is heard at every touch

ENCODER_OVERSHOOT = 1.1  # lossy coding raises peaks

# The two K-weighting filters of ITU-R BS.1770, for 44.1 kHz.
K_WEIGHTING = [
    [1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]


def loudness(sound):
    """Gated loudness in LUFS as the game plays it: a mono sound comes from both speakers."""
    power = signal.sosfilt(K_WEIGHTING, sound, axis=0) ** 2
    power = 2 * power if sound.ndim == 1 else power.sum(axis=1)
    block, step = samples(0.4), samples(0.1)
    starts = range(0, max(len(power) - block, 0) + 1, step)
    blocks = np.array([power[start : start + block].sum() / block for start in starts])
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def true_peak(sound):
    return np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max()


def limit(sound, ceiling):
    """Turns the sound down smoothly around each peak that passes the ceiling."""
    level = np.abs(sound) if sound.ndim == 1 else np.abs(sound).max(axis=1)
    reach = samples(0.004)
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(level, ceiling), 2 * reach + 1, mode="wrap")
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, reach, mode="wrap")
    return (sound.T * gain).T


def master(sound, kind, loops):
    """Takes off rumble and shrillness, fades the edges of what does not loop, and sets the level."""
    if loops:
        sound = band(sound, 45, 9000, order=3)
    else:
        sound = signal.sosfilt(signal.butter(3, (70, 8500), "bandpass", fs=RATE, output="sos"), sound)
        sound = fade(sound, 0.002, 0.03)
    for _ in range(5):  # limiting costs loudness, so close in on both
        sound = limit(sound * 10 ** ((kind.loudness - loudness(sound)) / 20), kind.ceiling / ENCODER_OVERSHOOT)
    return sound
