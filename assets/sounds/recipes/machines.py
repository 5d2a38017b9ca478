"""Motors, sparks and whistles."""

import numpy as np

from dsp import clock, crackle, curve, decay, fade, flutter, mix, noise, recipe, swell, tone, unit, wrap
from impacts import PLASTIC, WOOD, knock
from water import bubbles

MOTOR = (0.6, 1, 0.6, 0.45, 0.25, 0.18, 0.1, 0.06)  # harmonics


@recipe
def washing_machine(rng, seconds, turns):
    """A seamless hum, with a slosh for each turn of the drum."""
    whole_cycles = round(98 * seconds) / seconds
    hum = unit(tone(curve(seconds, whole_cycles, whole_cycles), MOTOR))
    tumble = np.sin(np.pi * turns * clock(seconds) / seconds) ** 2
    slosh = noise(rng, seconds, 250, 1100) * flutter(rng, seconds, 20, 0.3)
    slosh += 0.8 * bubbles(rng, seconds, 110, 280, 1400)
    return hum * (0.45 + 0.15 * tumble) + slosh * (0.2 + 0.8 * tumble)


@recipe
def polisher(rng, seconds):
    """A motor that labours a little as its pad goes round."""
    load = tone(curve(seconds, 3.2, 3.2))
    whirr = unit(tone(196 * (1 + 0.035 * load), MOTOR)) * flutter(rng, seconds, 60, 0.12)
    return fade(whirr + noise(rng, seconds, 600, 2600) * (0.7 - 0.25 * load), 0.05, 0.06)


@recipe
def welder(rng, seconds):
    arc = noise(rng, seconds, 700, 4000) * (0.55 + 0.45 * tone(curve(seconds, 100, 100))) ** 2
    buzz = unit(tone(curve(seconds, 100, 100), MOTOR))
    return (arc + 0.25 * buzz) * flutter(rng, seconds, 22, 0.45) + 0.45 * crackle(rng, seconds, 160, 1200, 5000)


@recipe
def sewing(rng, seconds, stitches):
    """A seamless run of stitches: the needle ticks through the cloth and the thread is drawn after it."""
    period = seconds / stitches
    parts = []
    for n in range(stitches):
        needle = knock(PLASTIC, rng.uniform(680, 720), 0.06)(rng)
        thread = 0.22 * noise(rng, 0.7 * period, 1200, 3200) * swell(0.7 * period)
        shuttle = 0.6 * knock(WOOD, 330, 0.07)(rng)
        parts += [(n * period, needle), ((n + 0.15) * period, thread), ((n + 0.5) * period, shuttle)]
    return wrap(mix(parts), seconds)


@recipe
def beeper(_rng, hertz, seconds):
    """The round-toned signal of a household machine."""
    return fade(tone(curve(seconds, hertz, hertz), (1, 0.2, 0.12)) * decay(seconds) ** 0.3, 0.006, 0.05)


@recipe
def slide_whistle(rng, seconds, *hertz):
    pitch = curve(seconds, *hertz) * (1 + 0.015 * tone(curve(seconds, 7, 9)))
    breath = 0.06 * noise(rng, seconds, 900, 3000)
    return (tone(pitch, (1, 0.12, 0.08)) + breath) * np.sqrt(swell(seconds, crest=0.3))
