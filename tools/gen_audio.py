#!/usr/bin/env python3
"""Writes the game's sound clips into resources/Audio/ as short mono 22,050 Hz 16-bit WAVs.

Every clip is synthesised here (tones, sweeps, noise bursts, two small music loops), so the set can
be remade at any time: python3 tools/gen_audio.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Audio")


def envelope(i, n, attack=0.01, release=0.3):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = (n - i) / RATE
    r = min(1.0, left / (release * n / RATE)) if release > 0 else 1.0
    return a * r


def tone(freqs, seconds, wave_kind="sine", volume=0.5, sweep=0.0):
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(freqs)
    for i in range(n):
        v = 0.0
        for k, f in enumerate(freqs):
            freq = f * (1.0 + sweep * i / n)
            phase[k] += 2 * math.pi * freq / RATE
            s = math.sin(phase[k])
            if wave_kind == "square":
                s = 1.0 if s >= 0 else -1.0
            elif wave_kind == "tri":
                s = 2 / math.pi * math.asin(s)
            v += s
        out.append(volume * v / len(freqs) * envelope(i, n))
    return out


def noise(seconds, volume=0.5, seed=1):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    return [volume * (rnd.random() * 2 - 1) * (1 - i / n) ** 2 for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def melody(notes, beat, kind="tri", volume=0.35):
    out = []
    for midi in notes:
        if midi is None:
            out.extend([0.0] * int(beat * RATE))
        else:
            f = 440.0 * 2 ** ((midi - 69) / 12)
            out.extend(tone([f, f * 2], beat, kind, volume))
    return out


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        w.writeframes(frames)


def main():
    clips = {
        "ClickSound": tone([1200], 0.06, "square", 0.3),
        "danqi": tone([660, 990], 0.25, "tri", 0.4, sweep=0.2),
        "ChangeCar": tone([440, 660], 0.2, "tri", 0.4, sweep=0.5),
        "MergeCar": concat(tone([523], 0.08), tone([659], 0.08), tone([784], 0.16)),
        "ScoreGold": concat(tone([1568], 0.05, "square", 0.25), tone([2093], 0.1, "square", 0.25)),
        "OpenBox": mix(noise(0.25, 0.3, 2), tone([330], 0.25, "tri", 0.3, sweep=1.0)),
        "AddPark": concat(tone([392], 0.1), tone([523], 0.15)),
        "UfoAppear": tone([300, 450], 0.8, "sine", 0.4, sweep=1.5),
        "boom": noise(0.5, 0.7, 3),
        "GetReward": concat(tone([523], 0.1), tone([659], 0.1), tone([784], 0.1), tone([1047], 0.25)),
        "BuyCar": concat(tone([880], 0.06, "square", 0.3), tone([1320], 0.12, "square", 0.3)),
        "LeverUp": concat(*(tone([262 * 2 ** (k / 12)], 0.07, "tri") for k in (0, 4, 7, 12, 16))),
        "AddGold": concat(tone([1319], 0.05, "square", 0.25), tone([1760], 0.08, "square", 0.25)),
        "AddDiamond": concat(tone([1976], 0.05), tone([2637], 0.12)),
        "BGSound": melody([60, 64, 67, 72, 67, 64, 62, 65, 69, 74, 69, 65, 59, 62, 67, 71], 0.25),
        "BGSpeedUp": melody([72, 76, 79, 84, 79, 76, 74, 77, 81, 86, 81, 77, 71, 74, 79, 83], 0.15),
    }
    for name, samples in clips.items():
        write(name, samples)


if __name__ == "__main__":
    main()
