"""The game's tune: a lightly swung stroll in C major for a small band.

A bar is eight quavers: a note's name strikes it, "-" holds it and "." rests.
"""

from collections.abc import Callable
from dataclasses import dataclass, replace

from dsp import recipe, wrap
from instruments import Instrument, Note, key_of, perform

BEAT = 60 / 112
BAR = 4 * BEAT
SWING = 0.58  # share of a beat that its first quaver takes

# A bar of a strain is (its chord, or one for each half; its melody).
OPENING = [
    ("C", "E5 -  G5 E5 C5 -  .  G4"),
    ("Am", "A4 C5 E5 -  D5 C5 A4 -"),
    ("F", "F4 A4 C5 -  D5 -  C5 A4"),
    ("G", "B4 -  D5 -  G4 -  .  ."),
]
QUESTION = OPENING + [
    ("C", "E5 -  G5 E5 C5 -  .  D5"),
    ("Am", "E5 G5 A5 -  G5 E5 C5 -"),
    ("Dm", "F5 -  E5 D5 A4 -  C5 -"),
    ("G", "D5 -  -  -  .  G4 C5 D5"),
]
ANSWER = OPENING + [
    ("C C7", "E5 -  G5 E5 C5 -  Bb4 -"),
    ("F", "A4 C5 F5 -  A5 -  G5 F5"),
    ("C G", "E5 -  C5 -  D5 -  B4 -"),
    ("C", "C5 -  -  -  .  .  .  ."),
]
BRIDGE = [
    ("F", "A5 -  -  G5 F5 -  C5 -"),
    ("G", "D5 -  -  E5 D5 -  B4 -"),
    ("Em", "G5 -  -  F5 E5 -  B4 -"),
    ("Am", "C5 -  -  D5 E5 -  -  ."),
    ("Dm", "F5 -  A5 -  F5 E5 D5 -"),
    ("C", "E5 -  G5 -  E5 D5 C5 -"),
    ("D7", "A4 -  D5 -  F#5 - A5 -"),
    ("G", "G5 -  -  -  .  .  .  ."),
]
TIPTOE = [
    ("Am", "A4 .  C5 .  E5 D5 C5 ."),
    ("Em", "B4 .  G4 .  E4 -  .  ."),
    ("F", "A4 .  C5 .  F5 E5 D5 ."),
    ("C", "E5 .  C5 .  G4 -  .  ."),
    ("Dm", "F4 A4 D5 -  .  D5 E5 F5"),
    ("Am", "E5 -  C5 -  A4 -  .  ."),
    ("Dm G", "F5 -  D5 -  B4 -  D5 -"),
    ("C", "C5 -  G4 -  C5 -  .  ."),
]

# The bass's root and fifth, and the notes that the guitar and the harp play.
CHORDS = {
    "C": ("C3 G2", "G3 C4 E4"),
    "C7": ("C3 E2", "G3 Bb3 E4"),
    "Dm": ("D3 A2", "A3 D4 F4"),
    "D7": ("D3 A2", "A3 C4 F#4"),
    "Em": ("E2 B2", "G3 B3 E4"),
    "F": ("F2 C3", "A3 C4 F4"),
    "G": ("G2 D3", "G3 B3 D4"),
    "Am": ("A2 E2", "A3 C4 E4"),
}

# A groove gives each drum a velocity for every quaver of a bar.
KICK, SIDE_STICK, HIGH_BONGO, LOW_BONGO, SHAKER, WOOD_BLOCK = 36, 37, 60, 61, 70, 77
STROLL = {
    KICK: (68, 0, 0, 0, 57, 0, 0, 0),
    SIDE_STICK: (0, 0, 60, 0, 0, 0, 60, 0),
    SHAKER: (52, 36, 57, 36, 52, 36, 57, 39),
}
SWAY = {
    KICK: (62, 0, 0, 0, 0, 0, 0, 0),
    HIGH_BONGO: (0, 0, 60, 0, 0, 49, 0, 0),
    LOW_BONGO: (0, 0, 0, 0, 0, 0, 60, 0),
    SHAKER: (47, 0, 52, 34, 47, 0, 52, 34),
}
TICK_TOCK = {WOOD_BLOCK: (0, 0, 57, 0, 0, 0, 49, 0)}


def quaver_time(quaver):
    return (quaver // 2 + SWING * (quaver % 2)) * BEAT


# An accompaniment yields (instrument, key, quaver of a half bar, length in beats, velocity, lateness).
def strummed(keys):
    for quaver, length, velocity in ((2, 0.45, 62), (3, 0.3, 44)):
        for string, key in enumerate(keys):
            yield Instrument.GUITAR, key, quaver, length, velocity, 0.009 * string


def rippling(keys):
    for quaver, string in enumerate((0, 1, 2, 1)):
        yield Instrument.HARP, keys[string], quaver, 0.9, 55, 0


def plucked(keys):
    for key in keys[1:]:
        yield Instrument.PIZZICATO, key, 2, 0.5, 56, 0


@dataclass(frozen=True)
class Section:
    strain: list
    leads: dict  # instrument: (velocity, octaves up)
    accompaniment: Callable
    groove: dict


SECTIONS = [
    Section(QUESTION, {Instrument.MARIMBA: (96, 0)}, strummed, STROLL),
    Section(ANSWER, {Instrument.MARIMBA: (92, 0), Instrument.CELESTA: (54, 1)}, strummed, STROLL),
    Section(BRIDGE, {Instrument.FLUTE: (74, 0)}, rippling, SWAY),
    Section(ANSWER, {Instrument.CLARINET: (62, -1), Instrument.MARIMBA: (86, 0)}, strummed, STROLL),
    Section(TIPTOE, {Instrument.VIBRAPHONE: (100, 0), Instrument.MARIMBA: (70, 0)}, plucked, TICK_TOCK),
    Section(BRIDGE, {Instrument.CLARINET: (66, -1), Instrument.CELESTA: (80, 0)}, rippling, SWAY),
]

PANS = {
    Instrument.GUITAR: -0.4,
    Instrument.HARP: -0.4,
    Instrument.PIZZICATO: -0.3,
    Instrument.CELESTA: 0.35,
    Instrument.CLARINET: 0.15,
    Instrument.DRUMS: 0.2,
}


def melody_notes(melody, leads):
    marks = melody.split()
    for quaver, mark in enumerate(marks):
        if mark in ("-", "."):
            continue
        end = quaver + 1
        while end < len(marks) and marks[end] == "-":
            end += 1
        start = quaver_time(quaver)
        length = 0.92 * (quaver_time(end) - start)
        for instrument, (velocity, octaves) in leads.items():
            yield Note(instrument, key_of(mark) + 12 * octaves, start, length, velocity - 8 * (quaver % 2))


def harmony_notes(chords, accompaniment):
    names = chords.split()
    for half, name in enumerate((names[0], names[-1])):
        (root, fifth), keys = ([key_of(note) for note in notes.split()] for notes in CHORDS[name])
        bass = fifth if half == 1 and len(names) == 1 else root
        yield Note(Instrument.BASS, bass, quaver_time(4 * half), 1.4 * BEAT, 78)
        for instrument, key, quaver, beats, velocity, lateness in accompaniment(keys):
            yield Note(instrument, key, quaver_time(4 * half + quaver) + lateness, beats * BEAT, velocity)


def drum_notes(groove):
    for drum, velocities in groove.items():
        for quaver, velocity in enumerate(velocities):
            if velocity:
                yield Note(Instrument.DRUMS, drum, quaver_time(quaver), 0.1, velocity)


@recipe
def tune(rng):
    bars = [(section, *bar) for section in SECTIONS for bar in section.strain]
    notes = []
    for index, (section, chords, melody) in enumerate(bars):
        for note in (
            *melody_notes(melody, section.leads),
            *harmony_notes(chords, section.accompaniment),
            *drum_notes(section.groove),
        ):
            # No player is exactly on time, or equally strong twice.
            start = index * BAR + note.start + rng.uniform(0.004, 0.012)
            notes.append(replace(note, start=start, velocity=note.velocity + int(rng.integers(-4, 5))))
    return wrap(perform(notes, PANS), len(bars) * BAR)
