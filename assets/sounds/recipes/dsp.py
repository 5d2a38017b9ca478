"""Building blocks of every sound: time, envelopes, filters, noise and mixing.

A sound is a float array of samples at RATE: one-dimensional, or (samples, 2) for stereo.
The filters work on the whole spectrum at once and so treat a sound as a circle, which
keeps a loop seamless.
"""

import functools

import numpy as np
from scipy import signal

RATE = 44100


def recipe(make):
    """Turns `make(rng, settings...)` into `make(settings...)(rng)`.

    A table can then hold `pop(600)`, to be rendered later with a seeded random generator.
    """

    @functools.wraps(make)
    def with_settings(*args, **kwargs):
        return lambda rng: make(rng, *args, **kwargs)

    return with_settings


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, crest=0.5):
    """Rises smoothly from silence to 1 at the share `crest` of its length, and falls back."""
    return np.sin(np.interp(clock(seconds), [0, crest * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def decay(seconds, attack=0.002):
    """The envelope of something struck: it dies away over its length."""
    t = clock(seconds)
    return fade(np.exp(-4.5 * t / seconds), attack, seconds / 4)


def fade(sound, rise, fall):
    """Eases a sound in over `rise` seconds and out over `fall`."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(np.minimum(t / rise, (t[-1] - t) / fall), 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def tone(hertz, harmonics=(1,)):
    """An oscillator that follows one frequency a sample, with the given harmonic strengths."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def band(sound, low, high, order=2):
    """Keeps the frequencies between `low` and `high`; each order is 6 dB an octave of slope."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = ((1 + (low / hertz) ** (2 * order)) * (1 + (hertz / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound.T) * gain, len(sound)).T


def unit(sound):
    """Scales to a mean power of 1, so that the gains of layers can be compared."""
    return sound / np.sqrt(np.mean(sound**2))


def noise(rng, seconds, low, high, order=2):
    return unit(band(rng.standard_normal(samples(seconds)), low, high, order))


def flutter(rng, seconds, hertz, depth):
    """A gain that wanders at random around 1, about `hertz` times a second."""
    return np.exp(depth * noise(rng, seconds, 0.1, hertz, order=4))


def crackle(rng, seconds, per_second, low, high):
    """Tiny ticks at random: bristles, droplets, sparks."""
    count = samples(seconds)
    ticks = (rng.random(count) < per_second / RATE) * rng.uniform(0.3, 1, count) * rng.choice([-1, 1], count)
    return unit(band(ticks, low, high))


def moving_noise(rng, centre, octaves=0.5):
    """Noise in a band whose centre follows one frequency a sample."""
    hertz, times, frames = signal.stft(rng.standard_normal(len(centre)), RATE, nperseg=512)
    centres = np.interp(times * RATE, np.arange(len(centre)), centre)
    distance = np.log2(np.maximum(hertz, 1)[:, None] / centres) / octaves
    _, sound = signal.istft(frames * np.exp(-(distance**2) / 2) / np.sqrt(centres), RATE)
    return unit(sound[: len(centre)])


def mix(parts):
    """Sums (start in seconds, sound) pairs."""
    parts = [(samples(start), sound) for start, sound in parts]
    total = np.zeros(max(start + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[start : start + len(sound)] += sound
    return total


def wrap(sound, seconds):
    """Makes a loop of exactly this length: what rings past its end is heard at its start."""
    count = samples(seconds)
    loop = np.zeros((count, *sound.shape[1:]))
    for start in range(0, len(sound), count):
        lap = sound[start : start + count]
        loop[: len(lap)] += lap
    return loop


def in_room(rng, sound, seconds, wet):
    """Adds reverberation that lasts `seconds`."""
    echo = noise(rng, seconds, 250, 4500) * decay(seconds, attack=0.015) ** 1.5
    return mix([(0, sound), (0, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo)))])


def trim(sound, floor=-50):
    """Drops both ends that are quieter than `floor`, in dB from the peak."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 10 ** (floor / 20))
    return sound[heard[0] : heard[-1] + 1]


@recipe
def layers(rng, *rows):
    """Mixes (start in seconds, peak, recipe) rows into one recipe."""
    rendered = [(start, peak, make(rng)) for start, peak, make in rows]
    return mix((start, sound * peak / np.abs(sound).max()) for start, peak, sound in rendered)
