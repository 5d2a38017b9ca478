"""Things moved over a surface or through the air: cloths, brushes, sponges, swishes."""

from dataclasses import dataclass

import numpy as np

from dsp import RATE, crackle, curve, flutter, mix, moving_noise, noise, recipe, swell, tone, unit
from water import bubbles


@dataclass(frozen=True)
class Material:
    hertz: float  # centre of the friction noise
    octaves: float = 0.7  # its width
    roughness: float = 0.2  # how much the friction catches and slips
    bristles: float = 0  # strength of ticking fibres
    suds: float = 0  # strength of bursting foam
    squeak: float = 0  # strength of rubber on something clean


CLOTH = Material(950, roughness=0.25)
COTTON = Material(1400, octaves=0.6, roughness=0.12)
TERRY = Material(720, octaves=0.85, roughness=0.4, bristles=0.12)
POLISHING_CLOTH = Material(1100, squeak=0.7)
FEATHERS = Material(2100, octaves=0.8, roughness=0.35)
COBWEB = Material(1900, roughness=0.3, bristles=0.5)
STRAW = Material(2400, octaves=0.8, roughness=0.3, bristles=0.8)
STIFF_BRUSH = Material(1600, octaves=0.55, roughness=0.5, bristles=1.1)
WET_BRUSH = Material(2600, octaves=0.45, roughness=0.4, bristles=0.6, suds=0.4)
PAINT_BRUSH = Material(1300, roughness=0.15, bristles=0.3, suds=0.25)
SPONGE = Material(850, octaves=0.55, roughness=0.45, suds=0.9)
SOAP = Material(1200, octaves=0.5, suds=1.5, squeak=0.3)
WET_MOP = Material(520, octaves=0.9, roughness=0.5, bristles=0.15, suds=0.7)
RUBBER = Material(1500, suds=0.25, squeak=2.2)


def squeak(rng, hertz):
    """Rubber sticking and slipping, at one frequency a sample."""
    seconds = len(hertz) / RATE
    note = tone(hertz * flutter(rng, seconds, 45, 0.018), (1, 0.45, 0.2, 0.06))
    return unit(note * flutter(rng, seconds, 70, 0.35))


@recipe
def stroke(rng, material, seconds, outward=True):
    """One pass of the hand, brightest where it is fastest; the way back is lower."""
    speed = swell(seconds, crest=rng.uniform(0.3, 0.5))
    pitch = (1.12 if outward else 0.88) * rng.uniform(0.95, 1.05) * (0.7 + 0.4 * speed)
    sound = moving_noise(rng, material.hertz * pitch, material.octaves) * flutter(rng, seconds, 90, material.roughness)
    sound += material.bristles * crackle(rng, seconds, 900, 1500, 5000)
    sound += material.suds * bubbles(rng, seconds, 170, 600, 3200)
    sound += material.squeak * squeak(rng, 900 * pitch) * speed**2
    return sound * speed**0.7


@recipe
def rub(rng, material, seconds, strokes):
    """Strokes to and fro that fill `seconds` exactly, so that repeats keep the rhythm."""
    overlap = 0.15
    step = seconds / (strokes + overlap)
    return mix(
        (n * step, stroke(material, step * (1 + overlap), outward=n % 2 == 0)(rng) * rng.uniform(0.8, 1))
        for n in range(strokes)
    )


@recipe
def whoosh(rng, seconds, *hertz):
    """Air rushing by, its pitch passing through the given frequencies."""
    return moving_noise(rng, curve(seconds, *hertz), 0.4) * swell(seconds, crest=0.4)


@recipe
def rolling(rng, seconds):
    """A wooden drawer on its runners."""
    ribs = 1 + 0.5 * tone(curve(seconds, 18, 34, 24))
    rumble = noise(rng, seconds, 180, 700) * ribs + 0.3 * crackle(rng, seconds, 250, 600, 2200)
    return rumble * np.sqrt(swell(seconds))
