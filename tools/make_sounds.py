#!/usr/bin/env python3
"""Synthesises Loop Legion's sound clips into Assets/Game/Audio/.

Every clip is made here from oscillators, noise and envelopes (standard library only), written as
mono 22 050 Hz 16-bit WAV beside a small AudioClip asset file naming it. The output is the same on
every run, so regenerating only changes files when this script changes.

    python3 tools/make_sounds.py [--out DIR]
"""

import argparse
import array
import json
import math
import pathlib
import random
import wave

RATE = 22050
PEAK = 0.8  # effects are normalised to this; the music bed sits lower
MUSIC_PEAK = 0.5


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


class Track:
    """A mono float buffer that sounds are mixed into; with wrap, overhang folds back to the start."""

    def __init__(self, seconds, wrap=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.wrap = wrap

    def add(self, start, values):
        first = int(round(start * RATE))
        size = len(self.samples)
        for i, value in enumerate(values):
            index = first + i
            if self.wrap:
                index %= size
            elif index >= size:
                break
            self.samples[index] += value

    def normalised(self, peak):
        top = max(1e-9, max(abs(v) for v in self.samples))
        return [v * peak / top for v in self.samples]


def envelope(count, attack, release, curve=1.0):
    """Linear attack then a power-curve release, both in seconds, over `count` samples."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(count):
        if i < a:
            level = i / a
        elif i >= count - r:
            level = max(0.0, (count - i) / r) ** curve
        else:
            level = 1.0
        out.append(level)
    return out


def decay(count, seconds):
    """Exponential fall to about -60 dB after `seconds`."""
    k = 6.9 / max(seconds * RATE, 1.0)
    return [math.exp(-k * i) for i in range(count)]


def tone(freq, seconds, shape="sine", sweep_to=None, vibrato=0.0):
    """An oscillator, optionally gliding to sweep_to Hz, with a little vibrato (in semitones)."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / max(count - 1, 1))
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12.0)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "soft_square":  # odd harmonics only, rounder than a real square
            v = sum(math.sin(2 * math.pi * p * h) / h for h in (1, 3, 5, 7)) * 0.9
        elif shape == "saw":
            v = sum(math.sin(2 * math.pi * p * h) / h for h in range(1, 7)) * 0.6
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def noise(seconds, rng, smooth=0.0):
    """White noise; smooth in [0, 1) runs it through a one-pole low-pass for a duller sound."""
    out = []
    last = 0.0
    for _ in range(int(seconds * RATE)):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out.append(last)
    return out


def shaped(values, *levels):
    out = list(values)
    for level in levels:
        out = [v * l for v, l in zip(out, level)]
    return out


def bell(freq, seconds):
    """A struck, sparkling partial stack."""
    count = int(seconds * RATE)
    parts = [(1.0, 1.0, seconds), (2.76, 0.4, seconds * 0.5), (5.4, 0.2, seconds * 0.3)]
    out = [0.0] * count
    for ratio, gain, length in parts:
        for i, v in enumerate(shaped(tone(freq * ratio, seconds), decay(count, length))):
            out[i] += v * gain
    return out


def shot(rng):
    track = Track(0.18)
    crack = noise(0.18, rng, smooth=0.2)
    track.add(0.0, shaped(crack, decay(len(crack), 0.07)))
    thump = tone(170.0, 0.16, sweep_to=55.0)
    track.add(0.0, [v * 0.9 for v in shaped(thump, decay(len(thump), 0.12))])
    return track.normalised(PEAK)


def hit(rng):
    track = Track(0.14)
    body = tone(130.0, 0.14, sweep_to=48.0)
    track.add(0.0, shaped(body, decay(len(body), 0.11)))
    grit = noise(0.06, rng, smooth=0.6)
    track.add(0.0, [v * 0.6 for v in shaped(grit, decay(len(grit), 0.05))])
    return track.normalised(PEAK)


def coin(_rng):
    track = Track(0.32)
    first = tone(note("B5"), 0.07, "soft_square")
    track.add(0.0, shaped(first, envelope(len(first), 0.002, 0.01)))
    second = tone(note("E6"), 0.25, "soft_square")
    track.add(0.07, shaped(second, decay(len(second), 0.22), envelope(len(second), 0.002, 0.03)))
    return track.normalised(PEAK)


def capture_fanfare(_rng):
    track = Track(1.3)
    for i, name in enumerate(["C5", "E5", "G5"]):
        part = tone(note(name), 0.14, "triangle")
        track.add(i * 0.12, shaped(part, envelope(len(part), 0.005, 0.05)))
    for name, gain in (("C6", 1.0), ("G5", 0.5), ("E5", 0.4)):
        held = tone(note(name), 0.9, "triangle", vibrato=0.08)
        track.add(0.36, [v * gain for v in shaped(held, envelope(len(held), 0.01, 0.5, curve=2.0))])
    return track.normalised(PEAK)


def medal_pickup(_rng):
    track = Track(0.6)
    for i, name in enumerate(["E6", "G#6", "B6", "E7"]):
        track.add(i * 0.06, [v * (0.6 + 0.1 * i) for v in bell(note(name), 0.35)])
    return track.normalised(PEAK)


def button_click(rng):
    track = Track(0.05)
    tick = tone(1900.0, 0.03)
    track.add(0.0, shaped(tick, decay(len(tick), 0.012)))
    snap = noise(0.01, rng)
    track.add(0.0, [v * 0.3 for v in shaped(snap, decay(len(snap), 0.008))])
    return track.normalised(PEAK * 0.8)


def level_win(_rng):
    track = Track(1.7)
    melody = [("G4", 0.0, 0.14), ("C5", 0.15, 0.14), ("E5", 0.30, 0.14), ("G5", 0.45, 0.28),
              ("E5", 0.75, 0.12), ("G5", 0.88, 0.8)]
    for name, start, length in melody:
        part = tone(note(name), length, "soft_square", vibrato=0.05 if length > 0.5 else 0.0)
        track.add(start, [v * 0.7 for v in shaped(part, envelope(len(part), 0.005, min(0.3, length * 0.5)))])
    for name in ("C4", "E4", "G4"):
        pad = tone(note(name), 0.85, "triangle")
        track.add(0.88, [v * 0.35 for v in shaped(pad, envelope(len(pad), 0.02, 0.6, curve=2.0))])
    return track.normalised(PEAK)


def level_fail(_rng):
    track = Track(1.3)
    for i, name in enumerate(["G4", "F#4", "F4"]):
        part = tone(note(name), 0.22, "saw")
        track.add(i * 0.25, [v * 0.6 for v in shaped(part, envelope(len(part), 0.01, 0.08))])
    last = tone(note("E4"), 0.55, "saw", vibrato=0.25)
    track.add(0.75, [v * 0.6 for v in shaped(last, envelope(len(last), 0.01, 0.45, curve=2.0))])
    return track.normalised(PEAK)


def soldier_recruit(_rng):
    track = Track(0.32)
    whoop = tone(320.0, 0.22, "triangle", sweep_to=880.0)
    track.add(0.0, shaped(whoop, envelope(len(whoop), 0.01, 0.08)))
    ping = bell(note("A5"), 0.14)
    track.add(0.18, [v * 0.5 for v in ping])
    return track.normalised(PEAK)


def footstep(rng):
    track = Track(0.09)
    scuff = noise(0.09, rng, smooth=0.85)
    track.add(0.0, shaped(scuff, decay(len(scuff), 0.06), envelope(len(scuff), 0.004, 0.02)))
    return track.normalised(PEAK * 0.7)


def music_loop(rng):
    """Four bars of I-V-vi-IV at 100 bpm: bass, a soft pad, a kick and off-beat hats. Loops cleanly."""
    beat = 0.6
    bars = [("C", ["C4", "E4", "G4"]), ("G", ["B3", "D4", "G4"]), ("A", ["A3", "C4", "E4"]),
            ("F", ["A3", "C4", "F4"])]
    track = Track(beat * 4 * len(bars), wrap=True)
    for bar, (root, chord) in enumerate(bars):
        start = bar * 4 * beat
        for name in chord:
            pad = tone(note(name), 4 * beat, "sine")
            track.add(start, [v * 0.16 for v in shaped(pad, envelope(len(pad), 0.3, 0.5))])
        for step, octave in enumerate(("2", "2", "3", "2")):
            bass = tone(note(root + octave), beat * 0.9, "triangle")
            track.add(start + step * beat, [v * 0.45 for v in shaped(bass, envelope(len(bass), 0.01, 0.2))])
        for step in range(4):
            kick = tone(110.0, 0.18, sweep_to=45.0)
            track.add(start + step * beat, [v * 0.5 for v in shaped(kick, decay(len(kick), 0.15))])
            hat = noise(0.05, rng)
            track.add(start + (step + 0.5) * beat, [v * 0.12 for v in shaped(hat, decay(len(hat), 0.04))])
    return track.normalised(MUSIC_PEAK)


CLIPS = {
    "Shot": shot,
    "Hit": hit,
    "Coin": coin,
    "CaptureFanfare": capture_fanfare,
    "MedalPickup": medal_pickup,
    "ButtonClick": button_click,
    "LevelWin": level_win,
    "LevelFail": level_fail,
    "SoldierRecruit": soldier_recruit,
    "Footstep": footstep,
    "MusicLoop": music_loop,
}


def write_wav(path, samples):
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if pcm.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    if array.array("h", [1]).tobytes()[0] != 1:
        pcm.byteswap()  # WAV data is little-endian
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=root / "Assets/Game/Audio")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    content = args.out.resolve().relative_to(root) if args.out.resolve().is_relative_to(root) else args.out
    total = 0
    for index, (name, make) in enumerate(CLIPS.items()):
        samples = make(random.Random(1000 + index))
        wav = args.out / f"{name}.wav"
        write_wav(wav, samples)
        asset = {"type": "AudioClip", "fields": {"file": f"{content.as_posix()}/{name}.wav"}}
        (args.out / f"{name}.json").write_text(json.dumps(asset, indent=2) + "\n")
        total += wav.stat().st_size
        print(f"{wav.name:20} {len(samples) / RATE:5.2f} s")
    print(f"{'total':20} {total / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
