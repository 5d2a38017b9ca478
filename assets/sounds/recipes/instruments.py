"""Plays notes on the instruments of a General MIDI sound font, through FluidSynth."""

import struct
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from dsp import RATE, fade, recipe, samples
from files import read_wav, run, scratch_folder

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RING_OUT = 3  # seconds rendered after the last note


class Instrument(IntEnum):
    """General MIDI programs."""

    CELESTA = 8
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    CLARINET = 71
    FLUTE = 73
    KALIMBA = 108
    DRUMS = 128  # no program, but a channel of its own


@dataclass(frozen=True)
class Note:
    instrument: Instrument
    key: int
    start: float  # seconds
    length: float
    velocity: int


def key_of(name):
    """The MIDI key of a note such as "C4" (middle C), "F#5" or "Bb4"."""
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return "C D EF G A B".index(name[0]) + accidental + 12 * (int(name[-1]) + 1)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(notes, pans):
    """A one-track file whose tick is a millisecond."""
    note_off, note_on, control, program = 0x80, 0x90, 0xB0, 0xC0
    pan, reverb, drum_channel, end_of_track = 10, 91, 9, [0xFF, 0x2F, 0]
    free_channels = (channel for channel in range(16) if channel != drum_channel)

    channels, events = {}, []
    for instrument in sorted({note.instrument for note in notes}):
        if instrument == Instrument.DRUMS:
            channel = drum_channel
        else:
            channel = next(free_channels)
            events.append((0, [program | channel, instrument]))
        channels[instrument] = channel
        events.append((0, [control | channel, pan, round(64 + 63 * pans.get(instrument, 0))]))
        events.append((0, [control | channel, reverb, 50]))
    for note in notes:
        channel = channels[note.instrument]
        events.append((note.start, [note_on | channel, note.key, note.velocity]))
        events.append((note.start + note.length, [note_off | channel, note.key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, end_of_track))

    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * 1000)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(notes, pans=None):
    """Renders notes in stereo. `pans` places instruments from -1 (left) to 1 (right)."""
    if not SOUND_FONT.exists():  # FluidSynth would quietly play another one, or silence
        raise FileNotFoundError(SOUND_FONT)
    with scratch_folder() as folder:
        score, wav = folder / "score.mid", folder / "score.wav"
        score.write_bytes(_midi_file(notes, pans or {}))
        run("fluidsynth", "-ni", "--chorus=0", "-o", "synth.dynamic-sample-loading=1",
            "-r", RATE, "-O", "s32", "-F", wav, SOUND_FONT, score)
        return read_wav(wav)


@recipe
def phrase(_rng, instrument, names, step=0.07, ring=0.6):
    """Notes `step` seconds apart, left to ring. "C5+E5" is a chord and "." a rest."""
    beats = names.split()
    seconds = (len(beats) - 1) * step + ring
    notes = [
        Note(instrument, key_of(name), index * step, seconds - index * step, 84)
        for index, beat in enumerate(beats)
        if beat != "."
        for name in beat.split("+")
    ]
    return fade(perform(notes).mean(axis=1)[: samples(seconds)], 0.001, ring * 0.8)
