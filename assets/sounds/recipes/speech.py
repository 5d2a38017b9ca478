"""Spoken lines. Festival reads the words out flatly; Praat then makes them sound pleased."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from dsp import RATE, band, fade, in_room, mix, recipe, trim, unit
from files import read_wav, run, scratch_folder

INTONE = Path(__file__).with_name("intone.praat")
VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
SLOWNESS = 1.06  # small children follow slower speech


@dataclass(frozen=True)
class Delivery:
    """A line's melody in semitones above the speaker's pitch, and how it dwells on the stress."""

    start: float
    peak: float
    end: float
    stretch: float


DELIGHTED = Delivery(start=2, peak=7.5, end=-2, stretch=1.25)
WARM = Delivery(start=2, peak=6, end=-2, stretch=1.2)
BRIGHT = Delivery(start=1, peak=7, end=1, stretch=1.2)
SHOUTED = Delivery(start=4, peak=9, end=4, stretch=4)


def _read_out(text, wav):
    """Writes the flat reading and returns the (start, end) of each vowel, in seconds."""
    segments = wav.with_suffix(".segments")
    run("festival", "--batch", "(voice_cmu_us_slt_arctic_hts)", f'(set! line (SynthText "{text}"))',
        f'(utt.save.wave line "{wav}" \'riff)', f'(utt.save.segs line "{segments}")')
    rows = [row.split() for row in segments.read_text().splitlines()[1:]]
    ends = [float(end) for end, _, _ in rows]
    return [(start, end) for start, end, (_, _, phone) in zip([0, *ends], ends, rows) if phone in VOWELS]


def _write_tier(path, kind, points):
    rows = "\n".join(f"{seconds} {value}" for seconds, value in points)
    path.write_text(f'"ooTextFile"\n"{kind}"\n0 10\n{len(points)}\n{rows}\n')


def speak(text, stress, delivery, hertz=192, formant_shift=1.0):
    """Says `text`, peaking on syllable `stress` (from 1). A larger formant shift is a smaller speaker."""
    with scratch_folder() as folder:
        flat, melody, pace, spoken = (folder / name for name in ("flat.wav", "melody", "pace", "spoken.wav"))
        vowels = _read_out(text, flat)
        start, end = vowels[stress - 1]
        crest = start + (0.35 if stress == len(vowels) else 0.65) * (end - start)
        semitones = [
            (vowels[0][0] - 0.1, delivery.start),
            (start - 0.03, delivery.start + 1),
            (crest - 0.02, delivery.peak - 0.5),
            (crest + 0.02, delivery.peak),
            ((crest + vowels[-1][1]) / 2 + 0.02, 0.35 * delivery.peak + 0.65 * delivery.end),
            (vowels[-1][1] + 0.05, delivery.end),
        ]
        # The formant shift plays everything faster and higher, so both tiers allow for it.
        stretches = [(start, 1), (start + 0.02, delivery.stretch), (end - 0.02, delivery.stretch), (end, 1)]
        _write_tier(melody, "PitchTier", [(t, hertz / formant_shift * 2 ** (n / 12)) for t, n in semitones])
        _write_tier(pace, "DurationTier", [(t, stretch * SLOWNESS * formant_shift) for t, stretch in stretches])
        run("praat", "--run", "--no-pref-files", INTONE, flat, melody, pace, formant_shift, RATE, spoken)
        voice = read_wav(spoken)
    consonants = 1.2 * band(voice, 1800, 9000, order=1)  # the voice is muffled without this lift
    return fade(trim(band(voice, 250, 9000, order=1) + consonants, floor=-46), 0.004, 0.02)


@recipe
def praise(rng, text, stress, delivery):
    return trim(in_room(rng, speak(text, stress, delivery), 0.25, wet=0.03), floor=-48)


@recipe
def crowd(rng, *shouts):
    """Children cheering: one for each (start in seconds, text, stressed syllable, pitch in hertz)."""
    voices = [
        (start, rng.uniform(0.6, 1) * unit(speak(text, stress, SHOUTED, hertz, rng.uniform(1.1, 1.3))))
        for start, text, stress, hertz in shouts
    ]
    return trim(in_room(rng, mix(voices), 0.8, wet=0.45))
