"""Instruments and noises. Each returns mono samples that start and end in silence, about 1 at their loudest.

An instrument is called with a frequency and the seconds for which the note is held; struck ones ring for their own time.
"""

import zlib

import numpy as np

RATE = 44100


def bell(frequency, _held=0):
    return _struck(
        frequency,
        ((1, 1, 0.55), (2, 0.32, 0.36), (3.01, 0.14, 0.2), (4.17, 0.09, 0.11), (5.43, 0.04, 0.06), (1.003, 0.25, 0.6)),
    )


def chime(frequency, _held=0):
    """A small glass bell."""
    return _struck(frequency, ((1, 1, 0.16), (2.76, 0.2, 0.06), (5.4, 0.05, 0.025)))


def music_box(frequency, _held=0):
    return _struck(frequency, ((1, 1, 0.48), (2, 0.16, 0.26), (4, 0.1, 0.09), (6.27, 0.03, 0.03)))


def marimba(frequency, _held=0):
    ring = 0.17 * (440 / frequency) ** 0.5
    return _struck(frequency, ((1, 1, ring), (4, 0.28, ring / 4), (9.9, 0.05, ring / 12)))


def wood(frequency, _held=0):
    return _struck(frequency, ((1, 1, 0.028), (2.57, 0.4, 0.012), (4.2, 0.15, 0.006)))


def metal(frequency, _held=0):
    return _struck(
        frequency, ((1, 1, 0.09), (1.59, 0.6, 0.07), (2.14, 0.5, 0.05), (2.92, 0.35, 0.035), (4.06, 0.2, 0.02))
    )


def harp(frequency, _held=0):
    ring = 0.5 * (262 / frequency) ** 0.4
    return _struck(frequency, [(n, np.sin(n * 0.85) / n**1.6, ring / n**0.8) for n in range(1, 10)], attack=0.004)


def bass(frequency, held):
    """Rich in overtones, so that small loudspeakers still carry it."""
    t = _time(held + 0.25)
    tone = sum(
        level * _sine(frequency * n, t) * np.exp(-t * n / 2.2) for n, level in enumerate((0.8, 0.45, 0.2, 0.08), 1)
    )
    return tone * _envelope(t, 0.012, 0.25)


def flute(frequency, held):
    t = _time(held + 0.1)
    vibrato = 1 + 0.004 * np.clip(t * 2 - 0.3, 0, 1) * _sine(5.1, t)
    phase = _phase(frequency * vibrato)
    tone = sum(level * np.sin(n * phase) for n, level in enumerate((0.85, 0.17, 0.09, 0.02), 1))
    breath = _band(_white(len(t), frequency), frequency * 1.6, frequency * 3.2)
    return (tone + 0.035 * breath) * _envelope(t, 0.05, 0.14) * np.exp(-t * 0.3)


def pad(frequency, held):
    t = _time(held + 0.7)
    voices = (
        _sine(frequency * n * detune, t + n * detune) / n**2 for detune in (0.9965, 1, 1.004) for n in range(1, 6)
    )
    return sum(voices) / 3 * _envelope(t, min(0.6, held / 2), 0.9)


def shaker(frequency, _held=0):
    return hiss(0.09, frequency * 4, frequency * 9, attack=0.012)


def glide(start, end, seconds, wobble=0, brightness=0.15):
    """A dying tone that slides quickly at first; `wobble` is the rate of a warble."""
    t = _time(seconds)
    pitch = end * (start / end) ** np.exp(-3.5 * t / seconds) * (1 + 0.07 * _sine(wobble, t))
    phase = _phase(pitch)
    return (np.sin(phase) + brightness * np.sin(2 * phase) + brightness / 2 * np.sin(3 * phase)) * _dying(t, 0.003)


def bubble(frequency, _held=0):
    """The rising blip of a bursting bubble, which ends on `frequency`."""
    return glide(frequency * 0.55, frequency, 0.085, brightness=0.06)


def hiss(seconds, low, high, attack=0.002):
    """A dying burst of noise between two frequencies."""
    t = _time(seconds)
    return _band(_white(len(t), seconds, low, high), low, high) * _dying(t, attack)


def whoosh(start, end, seconds, peak=0.4):
    """Wind whose pitch moves; it is loudest after the fraction `peak` of its time."""
    t = _time(seconds)
    progress = t / seconds
    pitch = np.log2(start) + np.log2(end / start) * progress
    centres = np.arange(pitch.min() - 0.5, pitch.max() + 0.75, 0.25)
    noise = _white(len(t), start, end, seconds)
    wind = sum(_band(noise, 2 ** (c - 0.15), 2 ** (c + 0.15)) * np.exp(-(((pitch - c) / 0.45) ** 2)) for c in centres)
    return wind / np.abs(wind).max() * _envelope(t, seconds * peak, seconds * (1 - peak))


def flutter(samples, rate):
    return samples * (0.55 + 0.45 * _sine(rate, np.arange(len(samples)) / RATE))


def _time(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _sine(frequency, t):
    return np.sin(2 * np.pi * frequency * t)


def _phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def _envelope(t, attack, release):
    return (
        np.sin(np.pi / 2 * np.clip(t / attack, 0, 1)) * np.sin(np.pi / 2 * np.clip((t[-1] - t) / release, 0, 1))
    ) ** 2


def _dying(t, attack):
    return _envelope(t, attack, t[-1] / 2) * np.exp(-2.5 * t / t[-1])


def _struck(frequency, partials, attack=0.002):
    """`partials` are (multiple of the frequency, level, seconds to fall to a third)."""
    t = _time(5 * max(ring for _, _, ring in partials))
    audible = [partial for partial in partials if partial[0] * frequency < 14000]
    tone = sum(level * _sine(frequency * multiple, t) * np.exp(-t / ring) for multiple, level, ring in audible)
    return tone / np.abs(tone).max() * _envelope(t, attack, t[-1] / 4)


def _white(count, *seed):
    return np.random.default_rng(zlib.crc32(repr(seed).encode())).standard_normal(count)


def _band(samples, low, high):
    frequencies = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    band = np.fft.irfft(np.fft.rfft(samples) * response, len(samples))
    return band / (3 * band.std())
