"""Sound effects from small parameter files (assets/art/sounds/NAME.sfx), one layer a line:

    length 0.3                         the clip's length in seconds
    peak 0.8                           the loudest sample after mixing (0..1 of full scale)
    tone WAVE F0 F1 START DUR [VOL] [DUTY]   a note gliding from F0 to F1 Hz (exponentially)
    noise F0 F1 START DUR [VOL]        noise whose grain rate glides from F0 to F1 Hz
    vibrato RATE DEPTH                 a wobble for the tones after it (Hz, fraction of pitch)
    arp STEP R1 R2 ...                 the tones after it jump through these pitch ratios

Each layer rises in 4 ms and falls away to silence over its length (a plucked shape), so no
clip starts or ends with a click. WAVE is square, triangle, saw, sine or noise."""
import numpy as np

from .audio import RATE, osc, phase_of, normalise, write_wav  # noqa: F401


def render(path):
    length, peak = None, 0.8
    layers = []
    vib = (0.0, 0.0)
    arp = None
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            k, a = line[0], line[1:]
            try:
                if k == "length":
                    length = float(a[0])
                elif k == "peak":
                    peak = float(a[0])
                elif k == "vibrato":
                    vib = (float(a[0]), float(a[1]))
                elif k == "arp":
                    arp = (float(a[0]), [float(v) for v in a[1:]])
                elif k == "tone":
                    layers.append(("tone", a[0], float(a[1]), float(a[2]), float(a[3]), float(a[4]),
                                   float(a[5]) if len(a) > 5 else 1.0,
                                   float(a[6]) if len(a) > 6 else 0.5, vib, arp))
                elif k == "noise":
                    layers.append(("tone", "noise", float(a[0]), float(a[1]), float(a[2]),
                                   float(a[3]), float(a[4]) if len(a) > 4 else 1.0, 0.5, vib, None))
                else:
                    raise ValueError(f"unknown '{k}'")
            except (IndexError, ValueError) as e:
                raise ValueError(f"{path}:{n}: {e}")
    if length is None:
        raise ValueError(f"{path}: no 'length'")
    total = int(length * RATE)
    mix = np.zeros(total)
    for i, (_, kind, f0, f1, start, dur, vol, duty, (vr, vd), arp_) in enumerate(layers):
        s0 = int(start * RATE)
        n = min(int(dur * RATE), total - s0)
        if n <= 0:
            continue
        t = np.arange(n) / RATE
        freq = f0 * (f1 / f0) ** (t / dur)
        if vd:
            freq = freq * (1 + vd * np.sin(2 * np.pi * vr * t))
        if arp_:
            step, ratios = arp_
            freq = freq * np.array(ratios)[(t / step).astype(int) % len(ratios)]
        sig = osc(kind, phase_of(freq, RATE), duty, seed=i + 7)
        env = np.minimum(1.0, t / 0.004) * (1 - t / dur) ** 1.5
        mix[s0:s0 + n] += vol * sig * env
    return normalise(mix, peak), RATE
