"""Liquids: bubbles, running water, sprays and squirts."""

import numpy as np

from dsp import crackle, curve, decay, fade, flutter, in_room, mix, moving_noise, noise, recipe, swell, tone, unit, wrap


def bubble(hertz, seconds, rise=1.6):
    """A bubble rings higher as it nears the surface."""
    return tone(hertz * curve(seconds, 1, rise)) * decay(seconds, attack=0.001)


def bubbles(rng, seconds, per_second, low, high):
    """A seamless mass of bubbles; the large ones ring lower, louder and longer."""
    pitches = low * (high / low) ** rng.random(max(1, round(seconds * per_second)))
    rings = (bubble(hertz, 0.008 + 28 / hertz, rng.uniform(1.1, 1.7)) / hertz**0.5 for hertz in pitches)
    mass = mix((rng.uniform(0, seconds), ring * rng.uniform(0.2, 1)) for ring in rings)
    return unit(wrap(mass, seconds))


@recipe
def drip(rng, hertz, seconds=0.25):
    splash = noise(rng, 0.02, 800, 3500) * decay(0.02)
    return mix([(0, 0.1 * splash), (0.003, bubble(hertz, seconds, rise=2.6))])


@recipe
def running_water(rng, seconds, low, high, hiss):
    """A seamless stream: bubbles between two pitches, over the hiss and patter of the jet."""
    jet = noise(rng, seconds, 700, 4200) * flutter(rng, seconds, 25, 0.2)
    jet += 0.6 * crackle(rng, seconds, 700, 1200, 5000)
    return bubbles(rng, seconds, 320, low, high) + hiss * jet


@recipe
def shower(rng, seconds):
    """Fine jets pattering on glass, even throughout, since it is played back to back."""
    patter = crackle(rng, seconds, 1600, 1000, 5000) + 0.5 * bubbles(rng, seconds, 500, 1200, 4000)
    return patter + 0.7 * noise(rng, seconds, 600, 4000)


@recipe
def glugging(rng, seconds, per_second, start_hertz, end_hertz):
    """Liquid gulping through a neck, its note gliding as the vessel fills or empties."""
    count = round(seconds * per_second)
    starts = (np.arange(count) + rng.uniform(0, 0.4, count)) / per_second
    pitches = np.geomspace(start_hertz, end_hertz, count) * rng.uniform(0.88, 1.12, count)
    gulps = mix((start, bubble(hertz, 0.16, 1.9) * rng.uniform(0.6, 1)) for start, hertz in zip(starts, pitches))
    flow = 0.25 * moving_noise(rng, 3 * curve(seconds, start_hertz, end_hertz))
    flow += 0.4 * bubbles(rng, seconds, 130, 500, 2200)
    return fade(unit(wrap(gulps, seconds)) + flow, 0.03, seconds / 5)


@recipe
def flush(rng, seconds):
    """The rush from the cistern, swirling down the bowl."""
    swirl = curve(seconds, 900, 1700, 1200, 700, 400) * (1 + 0.2 * tone(curve(seconds, 2, 5)))
    rush = moving_noise(rng, swirl, 0.9) * flutter(rng, seconds, 18, 0.25)
    rush += 0.6 * bubbles(rng, seconds, 220, 250, 1800)
    return in_room(rng, rush * np.sqrt(swell(seconds, crest=0.2)), 0.3, wet=0.4)


@recipe
def spray(rng, seconds, squeezes, hertz):
    """Squeezes of a trigger bottle. Each ends in silence, so it can be played once or looped."""
    period = seconds / squeezes
    length = 0.92 * period

    def squeeze():
        mist = moving_noise(rng, hertz * rng.uniform(0.94, 1.06) * curve(length, 0.75, 1.05, 1, 0.85), 0.45)
        mist += 0.25 * crackle(rng, length, 1200, 2000, 6000)
        trigger = noise(rng, 0.025, 500, 1600) * decay(0.025)
        return mix([(0, 1.2 * trigger), (0, mist * swell(length, crest=0.15))])

    return wrap(mix((n * period, squeeze()) for n in range(squeezes)), seconds)


@recipe
def squelch(rng, seconds, *hertz):
    """Something thick squeezed or sucked, its hollow note passing through the given frequencies."""
    splutter = (0.55 + 0.45 * tone(curve(seconds, 42, 24) * flutter(rng, seconds, 15, 0.2))) ** 2
    sound = moving_noise(rng, curve(seconds, *hertz), 0.3) * splutter + 0.25 * bubbles(rng, seconds, 70, 400, 1800)
    return sound * np.sqrt(swell(seconds, crest=0.3))
