#include "sounds.h"

#include "art_output.h"

#include "core/game_sounds.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace art {

namespace {

constexpr int sampleRate = 44100;
constexpr double twoPi = 2.0 * std::numbers::pi;

// A player that drops about the last 170 ms of a sound (Qt's QSoundEffect
// does) still plays all of it with this much silence after it.
constexpr double trailingSilence = 0.300;

using Samples = std::vector<double>;

int frames(double seconds)
{
    return static_cast<int>(std::lround(seconds * sampleRate));
}

double timeOf(int i)
{
    return static_cast<double>(i) / sampleRate;
}

// White noise in [-1, 1). The engine's output is fixed by the standard; the
// conversion to a double is done by hand because the standard distributions
// may differ between libraries.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine(seed) {}
    double next() { return static_cast<double>(engine() >> 8) / 8388608.0 - 1.0; }

private:
    std::mt19937 engine;
};

// A state-variable filter whose centre can move from sample to sample, for
// swept noise. Stable while the centre stays below about a sixth of the rate.
class SweptFilter {
public:
    // Returns the band-pass output for centre `hz` and damping `damp` (1/Q).
    double bandPass(double in, double hz, double damp)
    {
        const double f = 2.0 * std::sin(std::numbers::pi * hz / sampleRate);
        low += f * band;
        const double high = in - low - damp * band;
        band += f * high;
        return band;
    }
    double highPass(double in, double hz, double damp)
    {
        const double f = 2.0 * std::sin(std::numbers::pi * hz / sampleRate);
        low += f * band;
        const double high = in - low - damp * band;
        band += f * high;
        return high;
    }

private:
    double low = 0.0;
    double band = 0.0;
};

// Raised-cosine fades at both ends, so the sound neither starts nor stops
// with a step, then scaled to the given peak in dB below full scale.
void shape(Samples& s, double fadeIn, double fadeOut, double peakDb)
{
    const int in = std::min<int>(frames(fadeIn), static_cast<int>(s.size()));
    for (int i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
    const int out = std::min<int>(frames(fadeOut), static_cast<int>(s.size()));
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < out; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / out);

    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0.0) {
        const double gain = std::pow(10.0, -peakDb / 20.0) / peak;
        for (double& v : s)
            v *= gain;
    }
}

void putLe16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void putLe32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A RIFF/WAVE file of 16-bit mono PCM: the sound, then the trailing silence.
QByteArray toWav(const Samples& s)
{
    const int silence = frames(trailingSilence);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>((s.size() + silence) * 2);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF", 4);
    putLe32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    putLe32(out, 16);
    putLe16(out, 1);  // PCM
    putLe16(out, 1);  // mono
    putLe32(out, sampleRate);
    putLe32(out, sampleRate * 2);
    putLe16(out, 2);
    putLe16(out, 16);
    out.append("data", 4);
    putLe32(out, dataBytes);
    for (double v : s) {
        const long q = std::clamp(std::lround(v * 32767.0), -32767L, 32767L);
        putLe16(out, static_cast<int>(q));
    }
    for (int i = 0; i < silence; ++i)
        putLe16(out, 0);
    return out;
}

// A button click: a sharp knock of noise with a short woody ring under it.
Samples click()
{
    Samples s(frames(0.050));
    Noise noise(0x7e5501);
    SweptFilter filter;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = timeOf(i);
        const double knock = filter.bandPass(noise.next(), 3200.0, 0.9) * std::exp(-t / 0.0025);
        const double ring = 0.55 * std::sin(twoPi * 1750.0 * t) * std::exp(-t / 0.006)
                          + 0.45 * std::sin(twoPi * 620.0 * t) * std::exp(-t / 0.011);
        s[i] = 1.6 * knock + ring;
    }
    shape(s, 0.0004, 0.012, 3.0);
    return s;
}

// A lighter tick, for a piece set down and the option boxes: higher, shorter
// and quieter than the button click.
Samples click1()
{
    Samples s(frames(0.030));
    Noise noise(0x7e5502);
    SweptFilter filter;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = timeOf(i);
        const double tick = filter.highPass(noise.next(), 5000.0, 1.2) * std::exp(-t / 0.0012);
        const double ring = std::sin(twoPi * 4300.0 * t) * std::exp(-t / 0.0030)
                          + 0.45 * std::sin(twoPi * 2650.0 * t) * std::exp(-t / 0.0045);
        s[i] = 1.2 * tick + ring;
    }
    shape(s, 0.0003, 0.008, 7.0);
    return s;
}

// A soft whoosh: noise through a band that sweeps up and back down while the
// sound swells and fades, as of something passing by.
Samples space()
{
    const double length = 0.65;
    Samples s(frames(length));
    Noise noise(0x7e5503);
    SweptFilter wide;
    SweptFilter wideAgain;
    SweptFilter narrow;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double x = timeOf(i) / length;  // 0 to 1 through the sound
        // Swells quickly, dies away slowly.
        const double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2.0);
        const double centre = 300.0 + 1500.0 * swell;
        const double in = noise.next();
        // Two passes through the wide band keep the hiss out: it stays soft.
        const double band = 0.8 * wideAgain.bandPass(wide.bandPass(in, centre, 1.2), centre, 1.2)
                          + 0.3 * narrow.bandPass(in, centre * 1.4, 0.5);
        s[i] = band * swell;
    }
    shape(s, 0.010, 0.060, 6.0);
    return s;
}

// A metallic clang: inharmonic partials, each with a slightly detuned twin so
// that they beat like struck sheet metal, and a bright strike at the start.
Samples metal()
{
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial partials[] = {
        {1.00, 1.00, 0.80}, {2.31, 0.80, 0.55}, {3.17, 0.65, 0.42}, {4.53, 0.50, 0.32},
        {5.89, 0.38, 0.24}, {7.42, 0.26, 0.17}, {9.13, 0.18, 0.12}, {11.6, 0.12, 0.08},
    };
    const double base = 415.0;
    const double length = 1.15;
    Samples s(frames(length));
    Noise noise(0x7e5504);
    SweptFilter filter;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = timeOf(i);
        double v = 0.0;
        for (const Partial& p : partials) {
            const double f = base * p.ratio;
            const double e = p.level * std::exp(-t / p.decay);
            v += e * (std::sin(twoPi * f * t) + 0.6 * std::sin(twoPi * f * 1.0037 * t + 1.3));
        }
        const double strike = filter.bandPass(noise.next(), 4500.0, 0.8) * std::exp(-t / 0.004);
        s[i] = v + 4.0 * strike;
    }
    shape(s, 0.0005, 0.120, 2.0);
    return s;
}

// One brass-like note: harmonics that brighten as the note swells, a touch
// of vibrato once it is held.
void addBrassNote(Samples& s, double start, double length, double hz, double level,
                  double release)
{
    const int first = frames(start);
    const int count = frames(length);
    double phase = 0.0;
    for (int j = 0; j < count && first + j < static_cast<int>(s.size()); ++j) {
        const double t = timeOf(j);
        const double attack = std::min(1.0, t / 0.018);
        const double fall = t > length - release
                              ? 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (length - release)) / release)
                              : 1.0;
        const double env = attack * (0.82 + 0.18 * std::exp(-t / 0.05)) * fall;
        const double vibrato = 1.0 + 0.004 * std::sin(twoPi * 5.5 * t) * std::min(1.0, t / 0.25);
        phase += twoPi * hz * vibrato / sampleRate;
        const double bright = 0.45 + 0.40 * attack;
        double v = 0.0;
        double a = 1.0;
        for (int k = 1; k <= 12 && hz * k < 16000.0; ++k) {
            v += a * std::sin(k * phase) / k;
            a *= bright;  // the higher harmonics come in with the swell
        }
        s[first + j] += level * env * v;
    }
}

// A short bright fanfare: a rising call of four notes, then a held major chord.
Samples fanfare()
{
    Samples s(frames(1.20));
    constexpr double g4 = 392.00, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50;
    addBrassNote(s, 0.00, 0.12, g4, 0.9, 0.03);
    addBrassNote(s, 0.12, 0.12, c5, 0.9, 0.03);
    addBrassNote(s, 0.24, 0.12, e5, 0.9, 0.03);
    addBrassNote(s, 0.36, 0.18, g5, 0.9, 0.04);
    for (double hz : {c5, e5, g5})
        addBrassNote(s, 0.54, 0.66, hz, 0.45, 0.30);
    addBrassNote(s, 0.54, 0.66, c6, 0.8, 0.30);
    shape(s, 0.002, 0.040, 2.0);
    return s;
}

// A comic boink: a rubbery tone that drops fast and wobbles like a spring.
Samples boink()
{
    const double length = 0.55;
    Samples s(frames(length));
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = timeOf(i);
        const double wobble = 1.0 + 0.11 * std::sin(twoPi * 17.0 * t) * std::exp(-t / 0.20);
        const double hz = (260.0 + 520.0 * std::exp(-t / 0.030)) * wobble;
        phase += twoPi * hz / sampleRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.17);
        s[i] = env * (std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.12 * std::sin(3.0 * phase));
    }
    shape(s, 0.003, 0.050, 3.0);
    return s;
}

// The synthesiser of each of the game's sounds.
Samples (*recipe(tessolo::GameSound sound))()
{
    using tessolo::GameSound;
    switch (sound) {
    case GameSound::Click: return click;
    case GameSound::Tap: return click1;
    case GameSound::Space: return space;
    case GameSound::Metal: return metal;
    case GameSound::Fanfare: return fanfare;
    case GameSound::Boink: break;
    }
    return boink;
}

QString fileName(tessolo::GameSound sound)
{
    const std::string_view name = tessolo::soundFileName(sound);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QStringList soundNames()
{
    QStringList names;
    for (tessolo::GameSound sound : tessolo::kGameSounds)
        names.append(fileName(sound));
    return names;
}

QByteArray synthesiseSound(const QString& name)
{
    for (tessolo::GameSound sound : tessolo::kGameSounds) {
        if (name == fileName(sound))
            return toWav(recipe(sound)());
    }
    return {};
}

bool writeSounds(const QString& wavFolder)
{
    if (!QDir().mkpath(wavFolder))
        return false;
    const QDir dir(wavFolder);
    bool ok = true;
    for (const QString& name : soundNames())
        ok = writeFileIfChanged(dir.filePath(name), synthesiseSound(name)) && ok;
    return ok;
}

}  // namespace art
