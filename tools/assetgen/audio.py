"""Shared sound helpers: oscillators, envelopes, WAV and Ogg files, and the checks every clip
must pass (a peak between a quarter and full scale, and a seamless loop for music)."""
import os
import struct
import subprocess
import tempfile
import wave

import numpy as np

RATE = 22050        # sound effects
MUSIC_RATE = 32000  # music
OGG_SERIAL = 20261  # a fixed stream serial number, so the same samples give the same file


def osc(wave_kind, phase, duty=0.5, seed=1):
    """phase: cycles (float array). Returns samples in -1..1."""
    frac = phase % 1.0
    if wave_kind == "square":
        return np.where(frac < duty, 1.0, -1.0)
    if wave_kind == "triangle":
        return 4.0 * np.abs(frac - 0.5) - 1.0
    if wave_kind == "saw":
        return 2.0 * frac - 1.0
    if wave_kind == "sine":
        return np.sin(2 * np.pi * phase)
    if wave_kind == "noise":
        # Sample-and-hold noise: a new random level each cycle, so the pitch colours it.
        idx = np.floor(phase).astype(np.int64)
        rng = np.random.default_rng(seed)
        table = rng.uniform(-1, 1, int(idx.max()) + 2 if len(idx) else 1)
        return table[idx]
    raise ValueError(f"no wave '{wave_kind}'")


def phase_of(freq, rate):
    """Integrates a frequency curve (Hz per sample) into a phase in cycles."""
    return np.cumsum(freq / rate)


def write_wav(path, samples, rate):
    pcm = np.clip(np.round(samples * 32767), -32767, 32767).astype("<i2")
    with open(path, "wb") as f:
        data = pcm.tobytes()
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def write_ogg(path, samples, rate, quality=0):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, samples, rate)
        subprocess.run(["oggenc", "-Q", "-s", str(OGG_SERIAL), "-q", str(quality),
                        "-o", path, wav], check=True)


def read_clip(path):
    """The clip's samples as floats in -1..1 and its rate (Ogg decoded with oggdec)."""
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "out.wav")
            subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
            return read_clip(wav)
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: only 16-bit clips are read")
        raw = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(np.float64) / 32767
        ch = w.getnchannels()
        if ch > 1:
            raw = raw.reshape(-1, ch).mean(axis=1)
        return raw, w.getframerate()


def close_enough(a, b, lossy=False):
    """The same sound, up to rounding (WAV: 3 steps of 16 bits) or, for lossy files, up to
    an encoder's noise: no window of 4096 samples differs by more than 0.08 RMS (Vorbis at
    our quality leaves about 0.03; a changed note shows as 0.15 and more in its window)."""
    (sa, ra), (sb, rb) = a, b
    if ra != rb or len(sa) != len(sb):
        return False
    if not lossy:
        return bool(len(sa) == 0 or np.max(np.abs(sa - sb)) <= 3 / 32767)
    e = sa - sb
    w = 4096
    m = len(e) // w
    windows = [np.sqrt(np.mean(e[:m * w].reshape(m, w) ** 2, axis=1))] if m else []
    if len(e) % w:
        windows.append(np.array([np.sqrt(np.mean(e[m * w:] ** 2))]))
    return bool(all(float(x.max()) < 0.08 for x in windows))


def normalise(samples, peak):
    top = float(np.max(np.abs(samples))) if len(samples) else 0.0
    return samples * (peak / top) if top > 0 else samples


def check_clip(samples, loop):
    """Returns a list of faults: clipping, near silence, a click at the loop seam."""
    faults = []
    peak = float(np.max(np.abs(samples))) if len(samples) else 0.0
    if peak >= 0.999:
        faults.append(f"peak {peak:.3f} reaches full scale (clipping)")
    if peak <= 0.25:
        faults.append(f"peak {peak:.3f} is at most a quarter of full scale (near silence)")
    if loop and len(samples) > 2:
        steps = np.abs(np.diff(samples))
        ordinary = float(np.percentile(steps, 99.9))
        seam = abs(float(samples[0]) - float(samples[-1]))
        if seam > ordinary:
            faults.append(f"loop seam jumps {seam:.4f}, more than its ordinary steps ({ordinary:.4f})")
    return faults
