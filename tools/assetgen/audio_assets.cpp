// The program's sounds: five short background loops and the feedback effects,
// synthesised here and encoded as MP3 with LAME.
#include "asset_registry.h"

#include <QRandomGenerator>

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A mono signal. A looping one wraps every sound that runs past its end back to its
// beginning, so the last bar's tails ring into the first and the loop has no seam.
class Signal {
public:
    Signal(double seconds, bool loops) : samples_(size_t(std::lround(seconds * kRate)), 0.0f), loops_(loops) {}

    void add(double at, double seconds, const std::function<double(double t)>& wave)
    {
        const long first = std::lround(at * kRate);
        const long count = std::lround(seconds * kRate);
        const long size = long(samples_.size());
        for (long i = 0; i < count; ++i) {
            long index = first + i;
            if (loops_)
                index %= size;
            else if (index >= size)
                break;
            samples_[size_t(index)] += float(wave(double(i) / kRate));
        }
    }

    // Scales to the given peak; 16-bit samples for the encoder.
    std::vector<short> pcm(double peak) const
    {
        float loudest = 1e-6f;
        for (float s : samples_)
            loudest = std::max(loudest, std::abs(s));
        const double gain = peak / loudest;
        std::vector<short> out(samples_.size());
        for (size_t i = 0; i < samples_.size(); ++i)
            out[i] = short(std::lround(std::clamp(samples_[i] * gain, -1.0, 1.0) * 32767));
        return out;
    }

private:
    std::vector<float> samples_;
    bool loops_;
};

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Envelope: linear attack, then exponential decay at `decay` per second, faded out at the end.
double envelope(double t, double length, double attack, double decay)
{
    const double rise = t < attack ? t / attack : 1.0;
    const double fall = std::exp(-decay * std::max(0.0, t - attack));
    const double tail = std::min(1.0, (length - t) / 0.01);
    return rise * fall * std::max(0.0, tail);
}

// Instruments, each a function of time since the note began.
auto bell(double freq, double length, double amp)
{
    return [=](double t) {
        const double e = envelope(t, length, 0.003, 3.0);
        return amp * e * (std::sin(2 * kPi * freq * t) + 0.4 * std::sin(2 * kPi * freq * 2.76 * t) * std::exp(-6 * t)
                          + 0.2 * std::sin(2 * kPi * freq * 5.4 * t) * std::exp(-12 * t));
    };
}

auto pluck(double freq, double length, double amp)
{
    return [=](double t) {
        const double e = envelope(t, length, 0.004, 5.0);
        return amp * e * (std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t) * std::exp(-8 * t));
    };
}

auto pad(double freq, double length, double amp)
{
    return [=](double t) {
        const double rise = std::min(1.0, t / 0.25);
        const double fall = std::min(1.0, (length - t) / 0.3);
        const double e = std::max(0.0, std::min(rise, fall));
        return amp * e * (std::sin(2 * kPi * freq * t) + 0.5 * std::sin(2 * kPi * freq * 1.003 * t + 1.0));
    };
}

auto bass(double freq, double length, double amp)
{
    return [=](double t) {
        const double phase = std::fmod(freq * t, 1.0);
        const double triangle = 4 * std::abs(phase - 0.5) - 1;
        return amp * envelope(t, length, 0.01, 2.0) * triangle;
    };
}

auto square(double freq, double length, double amp)
{
    return [=](double t) {
        const double s = std::sin(2 * kPi * freq * t);
        return amp * envelope(t, length, 0.005, 1.5) * (s >= 0 ? 1.0 : -1.0) * 0.6;
    };
}

struct Note {
    double beat;
    double beats;
    int pitch;
};

void playNotes(Signal& signal, double bpm, const std::vector<Note>& notes,
               const std::function<std::function<double(double)>(double freq, double length)>& voice)
{
    const double beat = 60.0 / bpm;
    for (const Note& note : notes) {
        const double length = note.beats * beat;
        signal.add(note.beat * beat, length, voice(midi(note.pitch), length));
    }
}

// Chords as pads, one per bar, and a bass note on every beat of the bar.
void playHarmony(Signal& signal, double bpm, int beatsPerBar, const std::vector<std::vector<int>>& chords,
                 double padAmp, double bassAmp)
{
    const double beat = 60.0 / bpm;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const double start = double(bar) * beatsPerBar * beat;
        for (int pitch : chords[bar])
            signal.add(start, beatsPerBar * beat + 0.2, pad(midi(pitch), beatsPerBar * beat + 0.2, padAmp));
        for (int b = 0; b < beatsPerBar; ++b)
            signal.add(start + b * beat, beat, bass(midi(chords[bar][0] - 12), beat, bassAmp));
    }
}

// bgm1: a calm C major arpeggio, 84 bpm.
Signal bgm1()
{
    const double bpm = 84;
    Signal s(16 * 60.0 / bpm, true);
    playHarmony(s, bpm, 4, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 0.10, 0.12);
    std::vector<Note> arp;
    const int figures[4][4] = {{72, 76, 79, 76}, {69, 72, 76, 72}, {65, 69, 72, 69}, {67, 71, 74, 71}};
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 4; ++i)
            arp.push_back({bar * 4.0 + i, 1.0, figures[bar][i]});
    playNotes(s, bpm, arp, [](double f, double len) { return bell(f, len + 0.6, 0.25); });
    return s;
}

// bgm2: a bouncing pentatonic tune on plucked strings, 112 bpm.
Signal bgm2()
{
    const double bpm = 112;
    Signal s(16 * 60.0 / bpm, true);
    playHarmony(s, bpm, 4, {{62, 66, 69}, {59, 62, 66}, {67, 71, 74}, {69, 73, 76}}, 0.06, 0.14);
    const std::vector<Note> tune = {
        {0, 0.5, 74}, {0.5, 0.5, 76}, {1, 1, 78}, {2, 0.5, 81}, {2.5, 0.5, 78}, {3, 1, 76},
        {4, 0.5, 74}, {4.5, 0.5, 71}, {5, 1, 74}, {6, 1, 76}, {7, 1, 71},
        {8, 0.5, 79}, {8.5, 0.5, 78}, {9, 1, 76}, {10, 0.5, 74}, {10.5, 0.5, 76}, {11, 1, 78},
        {12, 1, 81}, {13, 0.5, 78}, {13.5, 0.5, 76}, {14, 2, 74}};
    playNotes(s, bpm, tune, [](double f, double len) { return pluck(f, len + 0.3, 0.3); });
    return s;
}

// bgm3: a gentle waltz in F, 3/4 at 132 bpm.
Signal bgm3()
{
    const double bpm = 132;
    Signal s(12 * 60.0 / bpm, true);
    const double beat = 60.0 / bpm;
    const std::vector<std::vector<int>> chords = {{53, 57, 60}, {58, 62, 65}, {60, 64, 67}, {53, 57, 60}};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const double start = double(bar) * 3 * beat;
        s.add(start, beat, bass(midi(chords[bar][0] - 12), beat, 0.2));
        for (int pitch : chords[bar])
            s.add(start, 3 * beat + 0.2, pad(midi(pitch - 12), 3 * beat + 0.2, 0.05));
        for (int b = 1; b < 3; ++b)
            for (int pitch : chords[bar])
                s.add(start + b * beat, beat * 0.8, pluck(midi(pitch), beat * 0.8, 0.08));
    }
    const std::vector<Note> tune = {{0, 2, 72}, {2, 1, 69}, {3, 2, 74}, {5, 1, 70},
                                    {6, 2, 76}, {8, 1, 72}, {9, 3, 69}};
    playNotes(s, bpm, tune, [](double f, double len) { return bell(f, len + 0.4, 0.22); });
    return s;
}

// bgm4: an upbeat G major groove with a square lead, 126 bpm.
Signal bgm4()
{
    const double bpm = 126;
    Signal s(16 * 60.0 / bpm, true);
    playHarmony(s, bpm, 4, {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}}, 0.05, 0.18);
    const double beat = 60.0 / bpm;
    QRandomGenerator rng(126);
    for (int i = 0; i < 32; ++i) { // soft hi-hat on every half beat
        s.add(i * beat / 2, 0.05, [&rng, amp = i % 2 ? 0.04 : 0.07](double t) {
            return amp * std::exp(-60 * t) * (rng.generateDouble() * 2 - 1);
        });
    }
    const std::vector<Note> lead = {
        {0, 0.5, 67}, {0.5, 0.5, 71}, {1, 0.5, 74}, {1.5, 0.5, 71}, {2, 1, 79}, {3, 1, 78},
        {4, 0.5, 76}, {4.5, 0.5, 71}, {5, 1, 67}, {6, 1, 71}, {7, 1, 74},
        {8, 0.5, 72}, {8.5, 0.5, 76}, {9, 1, 79}, {10, 1, 76}, {11, 1, 72},
        {12, 0.5, 74}, {12.5, 0.5, 78}, {13, 1, 81}, {14, 1, 78}, {15, 1, 74}};
    playNotes(s, bpm, lead, [](double f, double len) { return square(f, len * 0.9, 0.12); });
    return s;
}

// bgm5: a dreamy A minor loop of slow bells over pads, 72 bpm.
Signal bgm5()
{
    const double bpm = 72;
    Signal s(8 * 60.0 / bpm, true);
    playHarmony(s, bpm, 2, {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}, 0.12, 0.08);
    const std::vector<Note> tune = {{0, 1, 76}, {1, 0.5, 72}, {1.5, 0.5, 74}, {2, 1.5, 77}, {3.5, 0.5, 76},
                                    {4, 1, 74}, {5, 1, 71}, {6, 1.5, 68}, {7.5, 0.5, 71}};
    playNotes(s, bpm, tune, [](double f, double len) { return bell(f, len + 1.0, 0.2); });
    return s;
}

// A rising three-note chime.
Signal successSound()
{
    Signal s(0.6, false);
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i)
        s.add(i * 0.07, 0.6 - i * 0.07, bell(midi(notes[i]), 0.6 - i * 0.07, 0.4));
    return s;
}

// A low falling buzz.
Signal failedSound()
{
    Signal s(0.45, false);
    s.add(0, 0.45, [](double t) {
        const double freq = 180 - 80 * t;
        const double phase = std::fmod(freq * t, 1.0);
        return 0.5 * envelope(t, 0.45, 0.01, 2.5) * (2 * phase - 1);
    });
    return s;
}

// A short "pew": a falling tone over a burst of noise.
Signal fireSound()
{
    Signal s(0.25, false);
    QRandomGenerator rng(7);
    s.add(0, 0.25, [](double t) { return 0.5 * envelope(t, 0.25, 0.002, 14) * std::sin(2 * kPi * (1400 * t - 2400 * t * t)); });
    s.add(0, 0.08, [&rng](double t) { return 0.3 * std::exp(-50 * t) * (rng.generateDouble() * 2 - 1); });
    return s;
}

// A brass-like fanfare ending on a held major chord.
Signal victorySound()
{
    Signal s(1.6, false);
    const std::vector<Note> fanfare = {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 2.5, 84}};
    const double bpm = 200;
    playNotes(s, bpm, fanfare, [](double f, double len) { return square(f, len, 0.25); });
    const double chordAt = 1.5 * 60 / bpm;
    for (int pitch : {72, 76, 79})
        s.add(chordAt, 1.6 - chordAt, pad(midi(pitch), 1.6 - chordAt, 0.15));
    return s;
}

// Three falling "wah" notes, the last one sagging.
Signal defeatSound()
{
    Signal s(1.3, false);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        s.add(i * 0.3, 0.3, square(midi(notes[i]), 0.3, 0.3));
    s.add(0.9, 0.4, [](double t) {
        const double freq = midi(64) * (1 - 0.12 * t);
        return 0.3 * envelope(t, 0.4, 0.01, 3) * std::sin(2 * kPi * freq * t);
    });
    return s;
}

// A soft upward blip.
Signal moveSound()
{
    Signal s(0.12, false);
    s.add(0, 0.12, [](double t) { return 0.5 * envelope(t, 0.12, 0.003, 25) * std::sin(2 * kPi * (500 * t + 2500 * t * t)); });
    return s;
}

// A crisp tick.
Signal clickSound()
{
    Signal s(0.06, false);
    s.add(0, 0.06, [](double t) { return 0.6 * std::exp(-120 * t) * std::sin(2 * kPi * 2000 * t); });
    return s;
}

// A dull thud with a short crunch.
Signal damageSound()
{
    Signal s(0.3, false);
    QRandomGenerator rng(11);
    s.add(0, 0.3, [](double t) { return 0.6 * envelope(t, 0.3, 0.002, 12) * std::sin(2 * kPi * (120 * t - 100 * t * t)); });
    s.add(0.02, 0.12, [&rng](double t) { return 0.25 * std::exp(-30 * t) * (rng.generateDouble() * 2 - 1); });
    return s;
}

// One countdown beep.
Signal timeDownSound()
{
    Signal s(0.15, false);
    s.add(0, 0.15, [](double t) { return 0.5 * envelope(t, 0.15, 0.003, 8) * std::sin(2 * kPi * 1000 * t); });
    return s;
}

// Mono MP3 with a LAME tag, so that decoders drop the encoder's padding and loops stay tight.
QByteArray encodeMp3(const std::vector<short>& pcm)
{
    lame_global_flags* lame = lame_init();
    if (!lame)
        return {};
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    QByteArray out;
    if (lame_init_params(lame) == 0) {
        std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
        std::vector<short> samples = pcm; // the encoder takes a non-const buffer
        int n = lame_encode_buffer(lame, samples.data(), nullptr, int(samples.size()), buffer.data(), int(buffer.size()));
        if (n >= 0) {
            out.append(reinterpret_cast<const char*>(buffer.data()), n);
            n = lame_encode_flush(lame, buffer.data(), int(buffer.size()));
            if (n >= 0)
                out.append(reinterpret_cast<const char*>(buffer.data()), n);
            // The tag frame, written last, replaces the placeholder at the start.
            const size_t tag = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
            if (tag > 0 && tag <= size_t(out.size()))
                std::copy_n(buffer.data(), tag, out.data());
        } else {
            out.clear();
        }
    }
    lame_close(lame);
    return out;
}

// Every sound is scaled by one factor, so their loudness relative to each other stays
// as set below, and the mixer's sum of the loudest music at full volume (bgm3 to bgm5)
// and the loudest effect stays inside the 16-bit range. As decoded, those two peak at
// 0.49 and 0.97 of the range before this factor: the failed buzz's sawtooth overshoots
// its 0.8 once the encoder has cut its highest harmonics. Overlapping effects can still
// add up past it; SDL_mixer then clips.
constexpr double kMixHeadroom = 0.64;

void writeSound(AssetSink& sink, const QString& path, const Signal& signal, double peak)
{
    const QByteArray mp3 = encodeMp3(signal.pcm(peak * kMixHeadroom));
    if (mp3.isEmpty()) {
        // A sound the program cannot have is a broken build, not a silent gap.
        std::fprintf(stderr, "assetgen: cannot encode %s\n", qPrintable(path));
        std::exit(1);
    }
    sink.writeBytes(path, mp3);
}

void generateAudioAssets(AssetSink& sink)
{
    writeSound(sink, QStringLiteral("assets/audio/bgm1.mp3"), bgm1(), 0.9);
    writeSound(sink, QStringLiteral("assets/audio/bgm2.mp3"), bgm2(), 0.9);
    writeSound(sink, QStringLiteral("assets/audio/bgm3.mp3"), bgm3(), 0.5);
    writeSound(sink, QStringLiteral("assets/audio/bgm4.mp3"), bgm4(), 0.5);
    writeSound(sink, QStringLiteral("assets/audio/bgm5.mp3"), bgm5(), 0.5);
    writeSound(sink, QStringLiteral("assets/audio/sound_fire.mp3"), fireSound(), 0.7);
    writeSound(sink, QStringLiteral("assets/audio/sound_failed.mp3"), failedSound(), 0.8);
    writeSound(sink, QStringLiteral("assets/audio/sound_success.mp3"), successSound(), 0.7);
    writeSound(sink, QStringLiteral("assets/audio/sound_victory.mp3"), victorySound(), 0.7);
    writeSound(sink, QStringLiteral("assets/audio/sound_defeat.mp3"), defeatSound(), 0.7);
    writeSound(sink, QStringLiteral("assets/audio/sound_move.mp3"), moveSound(), 0.6);
    writeSound(sink, QStringLiteral("assets/audio/sound_click.mp3"), clickSound(), 0.6);
    writeSound(sink, QStringLiteral("assets/audio/sound_eat.mp3"), damageSound(), 0.7);
    writeSound(sink, QStringLiteral("assets/audio/time_down.mp3"), timeDownSound(), 0.6);
}

} // namespace

ZEVU_ASSET_FAMILY("audio", generateAudioAssets);
