"""Music from note sequences (assets/art/music/NAME.song), rendered by our own small
synthesizer of square, triangle and noise voices, then encoded as Ogg Vorbis.

    tempo 140                    beats per minute; a step is a sixteenth note
    loop yes|no                  loops (yes) are rendered seamless: notes ringing past the end
                                 sound again from the start
    peak 0.85                    the loudest sample
    voice NAME WAVE key=value    a voice: vol, duty (square), octave shift, attack, release
    section NAME [from OTHER] [transpose N]
      NAME: notes                a voice's notes: c4:4 (C of octave 4 for 4 steps), r:2 rest,
                                 '|' bar lines are ignored
      chords C:16 Am:16 G7:16    chord names and their lengths in steps
      NAME: style STYLE          a voice played from the chords: bass8, bass4, arp, stab, pad
      NAME: beat PATTERN         noise hits per step, repeating: k kick, s snare, h hat, . none
    include FILE.inc             reads another file's lines here (shared sections of a stage)
    song A A B A                 the order of the sections
"""
import math  # noqa: F401
import os

import numpy as np

from .audio import MUSIC_RATE, osc, normalise, write_ogg  # noqa: F401

NOTE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def note_number(text):
    """'c4' -> MIDI 60; 'f#3', 'bb2'."""
    name = text[0].lower()
    i = 1
    semis = NOTE[name]
    while i < len(text) and text[i] in "#b":
        semis += 1 if text[i] == "#" else -1
        i += 1
    octave = int(text[i:])
    return 12 * (octave + 1) + semis


def chord_notes(name):
    i = 1
    root = NOTE[name[0].lower()]
    while i < len(name) and name[i] in "#b":
        root += 1 if name[i] == "#" else -1
        i += 1
    rest = name[i:]
    minor = rest.startswith("m") and not rest.startswith("maj")
    third = 3 if minor else 4
    tones = [0, third, 7]
    if rest.endswith("7"):
        tones.append(11 if "maj" in rest else 10)
    if rest.startswith("sus"):
        tones = [0, 5, 7]
    return root, tones


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


class Voice:
    def __init__(self, name, wave, params):
        self.name, self.wave = name, wave
        self.vol = float(params.get("vol", 0.3))
        self.duty = float(params.get("duty", 0.5))
        self.octave = int(params.get("octave", 0))
        self.attack = float(params.get("attack", 0.004))
        self.decay = float(params.get("decay", 0.12))
        self.sustain = float(params.get("sustain", 0.7))
        self.release = float(params.get("release", 0.06))
        self.vibrato = float(params.get("vibrato", 0.0))


def parse(path):
    song = {"tempo": 120, "loop": True, "peak": 0.85, "voices": {}, "sections": {}, "order": []}
    cur = None
    lines = []
    with open(path) as f:
        for n, raw in enumerate(f, 1):
            if raw.startswith("include "):
                inc = os.path.join(os.path.dirname(path), raw.split()[1])
                with open(inc) as g:
                    lines += [(f"{inc}:{m}", r) for m, r in enumerate(g, 1)]
            else:
                lines.append((f"{path}:{n}", raw))
    for where, raw in lines:
        if True:
            # '#' also marks sharps: a comment is a '#' at the start or after a space.
            line = raw.strip()
            line = "" if line.startswith("#") else line.split(" # ", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            try:
                if words[0] == "tempo":
                    song["tempo"] = float(words[1])
                elif words[0] == "loop":
                    song["loop"] = words[1] == "yes"
                elif words[0] == "peak":
                    song["peak"] = float(words[1])
                elif words[0] == "voice":
                    params = dict(w.split("=") for w in words[3:])
                    song["voices"][words[1]] = Voice(words[1], words[2], params)
                elif words[0] == "section":
                    cur = {"parts": {}, "chords": [], "transpose": 0}
                    if "from" in words:
                        base = song["sections"][words[words.index("from") + 1]]
                        cur = {"parts": dict(base["parts"]), "chords": list(base["chords"]),
                               "transpose": base["transpose"]}
                    if "transpose" in words:
                        cur["transpose"] += int(words[words.index("transpose") + 1])
                    song["sections"][words[1]] = cur
                elif words[0] == "song":
                    song["order"] = words[1:]
                elif words[0] == "chords":
                    cur["chords"] = [(t.split(":")[0], int(t.split(":")[1])) for t in words[1:] if t != "|"]
                elif words[0].endswith(":"):
                    voice = words[0][:-1]
                    if voice not in song["voices"]:
                        raise ValueError(f"no voice '{voice}'")
                    if words[1] in ("style", "beat"):
                        cur["parts"][voice] = (words[1], words[2])
                    else:
                        notes = []
                        for t in words[1:]:
                            if t == "|":
                                continue
                            name, _, steps = t.partition(":")
                            notes.append((None if name == "r" else note_number(name), int(steps or 1)))
                        cur["parts"][voice] = ("notes", notes)
                else:
                    raise ValueError(f"unknown '{words[0]}'")
            except (KeyError, ValueError, IndexError, AttributeError, TypeError) as e:
                raise ValueError(f"{where}: cannot read '{line}' ({e})")
    for s in song["order"]:
        if s not in song["sections"]:
            raise ValueError(f"{path}: song names a section '{s}' it does not define")
    return song


def section_length(sec):
    lengths = [sum(c[1] for c in sec["chords"])]
    for kind, data in sec["parts"].values():
        if kind == "notes":
            lengths.append(sum(d for _, d in data))
    return max(lengths)


def events_of(sec, voice, part, length):
    """(start step, steps, midi or drum letter) of one voice in one section."""
    kind, data = part
    tr = sec["transpose"]
    out = []
    if kind == "notes":
        t = 0
        for midi, d in data:
            if midi is not None:
                out.append((t, d, midi + tr + 12 * voice.octave))
            t += d
    elif kind == "beat":
        for t in range(length):
            ch = data[t % len(data)]
            if ch != ".":
                out.append((t, 1, ch))
    elif kind == "style":
        t = 0
        for name, d in sec["chords"]:
            root, tones = chord_notes(name)
            root += tr
            base = 36 + root % 12 + 12 * voice.octave
            for k in range(d):
                step = t + k
                if data == "bass8" and k % 2 == 0:
                    out.append((step, 2, base + (12 if k % 4 == 2 else 0)))
                elif data == "bass4" and k % 4 == 0:
                    out.append((step, 4, base + (7 if k % 8 == 4 else 0)))
                elif data == "arp":
                    out.append((step, 1, base + 24 + tones[k % len(tones)]))
                elif data == "stab" and k % 4 == 2:
                    for tone in tones[:3]:
                        out.append((step, 1, base + 24 + tone))
                elif data == "pad" and k == 0:
                    for tone in tones[:3]:
                        out.append((step, d, base + 24 + tone))
            t += d
    return out


def render(path):
    song = parse(path)
    rate = MUSIC_RATE
    step_s = 60.0 / song["tempo"] / 4
    total_steps = sum(section_length(song["sections"][s]) for s in song["order"])
    total = int(round(total_steps * step_s * rate))
    tail = int(rate * 1.0)
    mix = np.zeros(total + tail)
    rng = np.random.default_rng(1234)
    noise = rng.uniform(-1, 1, rate)
    t0 = 0
    for sname in song["order"]:
        sec = song["sections"][sname]
        length = section_length(sec)
        for vname, part in sec["parts"].items():
            v = song["voices"][vname]
            for start, steps, what in events_of(sec, v, part, length):
                s0 = int(round((t0 + start) * step_s * rate))
                if v.wave == "noise":
                    _drum(mix, s0, what, v.vol, noise, rate)
                else:
                    _note(mix, s0, steps * step_s, what, v, rate)
        t0 += length
    if song["loop"]:
        mix[:tail] += mix[total:total + tail]
        mix = mix[:total]
    else:
        # A piece that does not loop ends on silence.
        nz = np.nonzero(np.abs(mix) > 1e-4)[0]
        mix = mix[: (nz[-1] + 1) if len(nz) else total]
    return normalise(mix, song["peak"]), rate, song["loop"]


def _note(mix, s0, dur, midi, v, rate):
    n = int((dur + v.release) * rate)
    if s0 + n > len(mix):
        n = len(mix) - s0
    if n <= 0:
        return
    t = np.arange(n) / rate
    f = freq(midi)
    if v.vibrato:
        ph = f * t + v.vibrato * f / 5.5 * (1 - np.cos(2 * np.pi * 5.5 * np.maximum(t - 0.15, 0))) / (2 * np.pi)
    else:
        ph = f * t
    sig = osc(v.wave, ph, v.duty)
    if v.wave == "square":
        # Soften the edges a little: a three-tap average.
        sig = np.convolve(sig, [0.25, 0.5, 0.25], mode="same")
    env = np.minimum(1.0, t / v.attack)
    env = env * (v.sustain + (1 - v.sustain) * np.exp(-t / v.decay))
    held = t < dur
    env = np.where(held, env, env * np.exp(-(t - dur) / (v.release / 4)) * (1 - (t - dur) / v.release))
    env = np.maximum(env, 0)
    mix[s0:s0 + n] += v.vol * sig * env


def _drum(mix, s0, kind, vol, noise, rate):
    if kind == "k":
        n = int(0.16 * rate)
        t = np.arange(n) / rate
        ph = np.cumsum(150 * np.exp(-t * 18) + 45) / rate
        sig = np.sin(2 * np.pi * ph) * np.exp(-t * 16) * 1.6
    elif kind == "s":
        n = int(0.14 * rate)
        t = np.arange(n) / rate
        sig = (noise[:n] * 0.8 + 0.4 * np.sin(2 * np.pi * 190 * t)) * np.exp(-t * 24)
    else:
        n = int(0.04 * rate)
        t = np.arange(n) / rate
        sig = np.diff(noise[: n + 1]) * 0.5 * np.exp(-t * 90)
    n = min(n, len(mix) - s0)
    if n > 0:
        sig = sig[:n] * np.minimum(1.0, np.arange(n) / (0.001 * rate))
        mix[s0:s0 + n] += vol * sig
