"""Things struck, popped, bounced and clapped."""

import numpy as np

from dsp import clock, curve, decay, fade, in_room, mix, noise, recipe, tone

# The modes in which a body rings: (multiple of its pitch, strength, share of the ring's length).
WOOD = ((1, 1, 1), (2.1, 0.45, 0.5), (3.4, 0.3, 0.3), (5.2, 0.12, 0.2))
PLASTIC = ((1, 1, 1), (1.6, 0.5, 0.6), (2.7, 0.35, 0.4), (4.1, 0.2, 0.25))
CARDBOARD = ((1, 1, 1), (1.45, 0.8, 0.7), (2.05, 0.7, 0.5), (2.9, 0.5, 0.4), (4.3, 0.3, 0.3))
TIN = ((1, 1, 0.8), (1.52, 0.8, 1), (2.31, 0.7, 0.8), (3.17, 0.5, 0.7), (4.4, 0.35, 0.5), (6.1, 0.2, 0.4))
STEEL = ((1, 1, 1), (1.47, 0.5, 0.7), (2.76, 0.3, 0.4))


@recipe
def knock(rng, body, hertz, seconds=0.2):
    contact = 0.3 * noise(rng, 0.02, 2 * hertz, 4500) * decay(0.02, attack=0.0005)
    modes = (
        strength * np.sin(2 * np.pi * hertz * multiple * clock(seconds * share)) * decay(seconds * share, attack=0.001)
        for multiple, strength, share in body
    )
    return mix((0, part) for part in (contact, *modes))


@recipe
def pop(rng, start_hertz, end_hertz, seconds=0.16):
    """A cork or a soap bubble: a puff, and a note that slides quickly."""
    hertz = end_hertz + (start_hertz - end_hertz) * np.exp(-5 * clock(seconds) / seconds)
    puff = 0.2 * noise(rng, 0.015, 700, 3500) * decay(0.015, attack=0.0005)
    return mix([(0, puff), (0, tone(hertz, (1, 0.18, 0.05)) * decay(seconds))])


@recipe
def boing(_rng, hertz, seconds):
    """A spring let go."""
    wobble = 1 + 0.16 * tone(curve(seconds, 19, 12)) * curve(seconds, 1, 0.3)
    return tone(hertz * curve(seconds, 0.7, 1.3, 1.5, 1.6) * wobble, (1, 0.5, 0.25, 0.12)) * decay(seconds, 0.01) ** 0.6


@recipe
def rustle(rng, seconds):
    """Rubbish settling."""
    crumples = (
        (rng.uniform(0, seconds), noise(rng, 0.03, 900, 4000) * decay(0.03) * rng.uniform(0.2, 1))
        for _ in range(round(seconds * 70))
    )
    return fade(mix(crumples), 0.005, seconds * 0.8)


@recipe
def applause(rng, seconds, people):
    """Everyone claps at a pace of their own, with hands of their own size."""
    claps = []
    for _ in range(people):
        hands, pace, nearness = rng.uniform(750, 1900), rng.uniform(0.19, 0.3), rng.uniform(0.45, 1)
        for beat in np.arange(rng.uniform(0, 0.3), seconds * rng.uniform(0.75, 1), pace):
            clap = noise(rng, 0.04, 0.7 * hands, 1.5 * hands) * decay(0.04, attack=0.0005)
            claps.append((beat + rng.uniform(0, 0.025), clap * nearness * rng.uniform(0.7, 1)))
    return fade(in_room(rng, mix(claps), 0.5, wet=0.55), 0.005, seconds / 3)
