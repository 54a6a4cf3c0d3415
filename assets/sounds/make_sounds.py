#!/usr/bin/env python3
"""Synthesises the game's eleven sounds as 16-bit mono PCM WAV files at 22050 Hz.

Run it in this folder (python3 make_sounds.py); it rewrites every file with the same content,
since the noise generator is seeded.
"""
import math
import random
import struct
import wave

RATE = 22050
NYQUIST_MARGIN = 10000.0   # partials above this would fold back and sound harsh


def samples(duration):
    return int(duration * RATE)


def blank(duration):
    return [0.0] * samples(duration)


def add(track, sound, at=0.0):
    """Mixes `sound` into `track` starting at `at` seconds, growing the track when needed."""
    start = samples(at)
    if len(track) < start + len(sound):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, value in enumerate(sound):
        track[start + i] += value
    return track


def envelope(i, attack, decay):
    """A linear attack and an exponential decay (time constant `decay` seconds)."""
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def note(freq, duration, partials=((1.0, 1.0),), attack=0.005, decay=0.3, vibrato=0.0,
         glide_to=None, gain=1.0, release=0.012):
    """A tone of weighted partials (ratio, amplitude); `glide_to` slides the pitch, `vibrato`
    is a depth in semitones at 5.5 Hz; the last `release` seconds fade out so notes end softly."""
    out = []
    phases = [0.0] * len(partials)
    count = samples(duration)
    fade = max(1, samples(release))
    for i in range(count):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / count)
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t / 0.2) / 12)
        value = 0.0
        for k, (ratio, amplitude) in enumerate(partials):
            pf = f * ratio
            if pf >= NYQUIST_MARGIN:
                continue
            phases[k] += 2 * math.pi * pf / RATE
            value += amplitude * math.sin(phases[k])
        out.append(gain * value * envelope(i, attack, decay) * min(1.0, (count - i) / fade))
    return out


def noise(duration, decay, attack=0.001, lowpass=None, highpass=None, seed=1, gain=1.0):
    """White noise through optional one-pole low- and high-pass filters."""
    rng = random.Random(seed)
    out = []
    low = 0.0
    slow = 0.0
    a_low = 1 - math.exp(-2 * math.pi * lowpass / RATE) if lowpass else 1.0
    a_high = 1 - math.exp(-2 * math.pi * highpass / RATE) if highpass else 0.0
    for i in range(samples(duration)):
        value = rng.uniform(-1, 1)
        low += a_low * (value - low)
        value = low
        slow += a_high * (value - slow)
        if highpass:
            value -= slow
        out.append(gain * value * envelope(i, attack, decay))
    return out


def brass(count):
    return tuple((n, 1.0 / n) for n in range(1, count + 1))


BELL = ((1.0, 1.0), (2.0, 0.5), (2.76, 0.35), (5.4, 0.2), (8.93, 0.1))
MARIMBA = ((1.0, 1.0), (3.93, 0.3), (9.2, 0.08))


def semitone(name):
    notes = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((notes[pitch] + 12 * (octave - 4)) / 12)


def finish(track, peak):
    """Scales to the given peak and fades the last 10 ms so the end does not click."""
    top = max(abs(v) for v in track) or 1.0
    fade = samples(0.01)
    out = []
    for i, value in enumerate(track):
        remaining = len(track) - i
        scale = min(1.0, remaining / fade)
        out.append(value / top * peak * scale)
    return out


def write(name, track, peak=0.7):
    data = b"".join(struct.pack("<h", int(round(v * 32767))) for v in finish(track, peak))
    with wave.open(name, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(data)


def push():
    """A soft low thump with a short rush of air: a column slides in."""
    track = note(160, 0.45, brass(5), attack=0.004, decay=0.12, glide_to=60)
    return add(track, noise(0.3, decay=0.07, lowpass=700, seed=11, gain=0.6))


def click():
    """A closed hi-hat: a short burst of bright noise."""
    track = noise(0.09, decay=0.014, highpass=5000, seed=2)
    return add(track, note(4200, 0.05, ((1.0, 0.15), (1.48, 0.1)), attack=0.0005, decay=0.01))


def cash_register():
    """A mechanical clack, then two bells: ka-ching."""
    track = noise(0.04, decay=0.008, lowpass=3000, highpass=600, seed=3, gain=0.8)
    add(track, note(1568, 0.6, BELL, attack=0.002, decay=0.18, gain=0.6), at=0.05)
    return add(track, note(2093, 0.65, BELL, attack=0.002, decay=0.22, gain=0.7), at=0.11)


def stone():
    """A quick falling whistle and a woody knock as the stone lands."""
    track = note(1300, 0.1, ((1.0, 0.35),), attack=0.005, decay=0.2, glide_to=520)
    add(track, note(190, 0.16, ((1.0, 1.0), (2.27, 0.5), (4.1, 0.15)), attack=0.001, decay=0.035),
        at=0.09)
    return add(track, noise(0.03, decay=0.006, lowpass=2500, seed=4, gain=0.4), at=0.09)


def fanfare():
    """Level complete: a rising brass call ending on a held major chord."""
    track = []
    for i, name in enumerate(("G4", "C5", "E5")):
        add(track, note(semitone(name), 0.16, brass(8), attack=0.015, decay=0.5, gain=0.7),
            at=0.13 * i)
    for name in ("C5", "E5", "G5", "C6"):
        add(track, note(semitone(name), 0.8, brass(8), attack=0.02, decay=0.6, vibrato=0.15,
                        gain=0.45), at=0.39)
    return track


def game_over():
    """Game over: four falling brass notes, the last one long and wobbling."""
    track = []
    names = ("D4", "C#4", "C4", "B3")
    for i, name in enumerate(names):
        last = i == len(names) - 1
        add(track, note(semitone(name), 0.9 if last else 0.28, brass(5), attack=0.03,
                        decay=0.7 if last else 0.4, vibrato=0.5 if last else 0.0), at=0.3 * i)
    return track


def vowel_a(freq):
    """Harmonic weights of an open "a": formants near 800, 1200 and 2500 Hz."""
    def formant(f, centre, width):
        return math.exp(-((f - centre) / width) ** 2)
    return tuple((n, (formant(freq * n, 800, 250) + 0.6 * formant(freq * n, 1200, 300)
                      + 0.25 * formant(freq * n, 2500, 400) + 0.05) / n ** 0.3)
                 for n in range(1, 30) if freq * n < 4500)


def laugh():
    """A cartoon "ha-ha-ha-ha-ha" with a falling pitch."""
    track = []
    for i in range(5):
        pitch = 330 * 0.92 ** i
        syllable = note(pitch, 0.13, vowel_a(pitch), attack=0.012, decay=0.06,
                        glide_to=pitch * 0.93)
        add(syllable, noise(0.05, decay=0.02, lowpass=3000, highpass=800, seed=20 + i, gain=0.3))
        add(track, syllable, at=0.16 * i)
    return track


def highscore_jingle():
    """A quick rising marimba arpeggio with a sparkling bell on top."""
    track = []
    for i, name in enumerate(("C5", "E5", "G5", "C6", "E6")):
        add(track, note(semitone(name), 0.45, MARIMBA, attack=0.002, decay=0.15, gain=0.8),
            at=0.09 * i)
    add(track, note(semitone("G6"), 0.7, BELL, attack=0.002, decay=0.25, gain=0.35), at=0.45)
    return add(track, note(semitone("C7"), 0.75, BELL, attack=0.002, decay=0.3, gain=0.3), at=0.5)


def beep(freq, duration, partials):
    return note(freq, duration, partials, attack=0.004, decay=1.0)


def warning_one():
    """One free column left: two clear beeps."""
    track = []
    for i in range(2):
        add(track, beep(880, 0.12, ((1.0, 1.0), (3.0, 0.1))), at=0.2 * i)
    return track


def warning_none():
    """No free column left: three quicker, harder two-tone beeps."""
    track = []
    square = ((1.0, 1.0), (3.0, 0.33), (5.0, 0.2), (7.0, 0.14))
    for i, freq in enumerate((988, 784, 988)):
        add(track, beep(freq, 0.1, square), at=0.15 * i)
    return track


def final_signal():
    """The last column is in: a falling three-bell chime."""
    track = []
    for i, name in enumerate(("G5", "E5", "C5")):
        add(track, note(semitone(name), 1.0, BELL, attack=0.003, decay=0.35, gain=0.8),
            at=0.22 * i)
    return track


SOUNDS = {
    "big_explosion.wav": (push, 0.75),
    "hihatcl.wav": (click, 0.5),
    "kasseklingelt.wav": (cash_register, 0.65),
    "stein.wav": (stone, 0.6),
    "nextlevel.wav": (fanfare, 0.7),
    "ende.wav": (game_over, 0.7),
    "lachen.wav": (laugh, 0.7),
    "highscore.wav": (highscore_jingle, 0.7),
    "warnung1.wav": (warning_one, 0.55),
    "warnung2.wav": (warning_none, 0.55),
    "schlusssignal.wav": (final_signal, 0.65),
}

if __name__ == "__main__":
    for file_name, (make, peak) in SOUNDS.items():
        write(file_name, make(), peak)
        print(file_name)
