"""Mixes voices in stereo, sets them in a room, evens out their loudness and encodes them as Ogg Vorbis."""

import numpy as np

from assetkit.notation import read
from assetkit.programs import run
from assetkit.synth import RATE

# Leaves room for the encoder's overshoot and for sounds that play together.
_PEAK = 0.56
_LOUDNESS_WINDOW = RATE // 10
_FADE = RATE // 50
_INAUDIBLE = 0.002


class Mix:
    """`add` and `play` return the mix, so that a recipe is one chain of calls. Times are in seconds."""

    def __init__(self):
        self._voices = []

    def add(self, samples, at=0, gain=1, pan=0):
        """`pan` runs from -1 (left) to 1 (right)."""
        angle = (pan + 1) * np.pi / 4
        self._voices.append((round(at * RATE), samples, gain * np.array([np.cos(angle), np.sin(angle)])))
        return self

    def play(self, instrument, score, step=0.1, at=0, gain=1, pan=0, fade=1):
        """Plays a text of `notation`; each step is `fade` times as loud as the one before."""
        for start, length, frequency in read(score):
            self.add(instrument(frequency, length * step), at + start * step, gain * fade**start, pan)
        return self

    def effect(self, loudness=-17, room=0.12):
        """A sound that plays once. `loudness` is that of its loudest tenth of a second, in dB below full scale."""
        samples = _reverberate(self._sum(), room, seconds=0.9)
        energy = np.concatenate(([0], np.cumsum((samples**2).mean(axis=1))))
        loudest = np.sqrt((energy[_LOUDNESS_WINDOW:] - energy[:-_LOUDNESS_WINDOW]).max() / _LOUDNESS_WINDOW)
        return _encode(_without_tail(_levelled(samples, loudest, loudness)))

    def loop(self, seconds, loudness=-25, room=0.42):
        """Music that repeats after `seconds`: what rings past the end is heard at the start, so there is no seam."""
        samples = _reverberate(self._sum(), room, seconds=2.4)
        length = round(seconds * RATE)
        wrapped = np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
        return _encode(_levelled(wrapped, np.sqrt((wrapped**2).mean()), loudness))

    def _sum(self):
        total = np.zeros((max(start + len(samples) for start, samples, _ in self._voices), 2))
        for start, samples, gains in self._voices:
            total[start : start + len(samples)] += np.outer(samples, gains)
        return total


def _room_response(seconds):
    """Noise that dies by 60 dB in `seconds`, its high part twice as fast; it has no bass, which would boom."""
    t = np.arange(round(seconds * RATE))[:, None] / RATE
    spectrum = np.fft.rfft(np.random.default_rng(1).standard_normal((len(t), 2)), axis=0)
    frequencies = np.fft.rfftfreq(len(t), 1 / RATE)[:, None]

    def band(low, high, life):
        return np.fft.irfft(spectrum * ((frequencies >= low) & (frequencies < high)), len(t), axis=0) * 1000 ** (
            -t / life
        )

    response = (band(180, 2500, seconds) + 0.5 * band(2500, 8000, seconds / 2)) * np.clip((t - 0.012) / 0.02, 0, 1)
    middle_gain = np.abs(np.fft.rfft(response, axis=0))[(frequencies[:, 0] > 300) & (frequencies[:, 0] < 2000)].mean()
    return response / middle_gain


def _reverberate(dry, amount, seconds):
    response = _room_response(seconds)
    length = len(dry) + len(response)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(dry.mean(axis=1), size)[:, None] * np.fft.rfft(response, size, axis=0), size, axis=0)
    return np.pad(dry, ((0, len(response)), (0, 0))) + amount * wet[:length]


def _levelled(samples, level, loudness):
    return samples * min(10 ** (loudness / 20) / level, _PEAK / np.abs(samples).max())


def _without_tail(samples):
    samples = samples[: np.flatnonzero(np.abs(samples).max(axis=1) > _INAUDIBLE)[-1] + _FADE]
    samples[-_FADE:] *= np.linspace(1, 0, _FADE)[:, None]
    return samples


def _encode(samples):
    # A fixed serial number makes the bytes repeatable.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-"]
    return run(command, np.round(samples * 32767).astype("<i2").tobytes())
