#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {
namespace {

constexpr double TWO_PI = 6.283185307179586;

class Noise {
public:
    explicit Noise(const std::string& seed) {
        for (char c : seed)
            _state = _state * 31u + static_cast<unsigned char>(c);
    }
    double Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<double>(_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t _state = 2166136261u;
};

double Oscillator(Wave wave, double phase) {
    double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(TWO_PI * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            return cycle < 0.5 ? cycle * 4.0 - 1.0 : 3.0 - cycle * 4.0;
        case Wave::Saw:
            return cycle * 2.0 - 1.0;
        case Wave::Noise:
            return 0.0;
    }
    return 0.0;
}

double Envelope(const Tone& tone, double t) {
    double rise = tone.attack > 0.0 ? std::min(1.0, t / tone.attack) : 1.0;
    double left = std::max(0.0, 1.0 - t / tone.length);
    return rise * std::pow(left, tone.curve);
}

void AddTone(std::vector<float>& out, const Tone& tone, int rate, Noise& noise) {
    size_t first = static_cast<size_t>(tone.at * rate);
    size_t count = static_cast<size_t>(tone.length * rate);
    if (out.size() < first + count)
        out.resize(first + count, 0.0f);
    double phase = 0.0;
    double dull = 0.0;
    double ratio = tone.to / tone.from;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double frequency = tone.from * std::pow(ratio, t / tone.length);
        phase += frequency / rate;
        double sample = Oscillator(tone.wave, phase);
        if (tone.wave == Wave::Noise) {
            dull = dull * tone.smooth + noise.Next() * (1.0 - tone.smooth);
            sample = dull / std::max(0.05, 1.0 - tone.smooth * 0.9);
        }
        out[first + i] += static_cast<float>(sample * tone.volume * Envelope(tone, t));
    }
}

double TrackBeats(const Track& track) {
    double beats = 0.0;
    for (const Note& note : track.notes)
        beats += note.beats;
    return beats;
}

// Each note is a short plucked tone; a shorter track repeats to fill the bar.
void AddTrack(std::vector<float>& out, const Track& track, double beatSeconds, double totalBeats,
              int rate, Noise& noise) {
    double beat = 0.0;
    while (beat < totalBeats) {
        for (const Note& note : track.notes) {
            if (beat >= totalBeats)
                break;
            if (note.frequency > 0.0) {
                Tone tone;
                tone.wave = track.wave;
                tone.from = tone.to = note.frequency;
                tone.at = beat * beatSeconds;
                tone.length = note.beats * beatSeconds * 0.95;
                tone.volume = track.volume;
                tone.attack = 0.01;
                tone.curve = 1.2;
                AddTone(out, tone, rate, noise);
            }
            beat += note.beats;
        }
    }
}

}  // namespace

std::vector<float> RenderEffect(const Effect& effect, int sampleRate) {
    std::vector<float> out;
    Noise noise(effect.name);
    for (const Tone& tone : effect.tones)
        AddTone(out, tone, sampleRate, noise);
    return out;
}

std::vector<float> RenderMusic(const Music& music, int sampleRate) {
    double totalBeats = 0.0;
    for (const Track& track : music.tracks)
        totalBeats = std::max(totalBeats, TrackBeats(track));
    totalBeats *= music.repeat;
    double beatSeconds = 60.0 / music.tempo;
    std::vector<float> out(static_cast<size_t>(totalBeats * beatSeconds * sampleRate), 0.0f);
    Noise noise(music.name);
    for (const Track& track : music.tracks)
        AddTrack(out, track, beatSeconds, totalBeats, sampleRate, noise);
    // A loop ends where it starts: the tail of the last note is cut.
    out.resize(static_cast<size_t>(totalBeats * beatSeconds * sampleRate));
    return out;
}

void Normalise(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    if (peak <= 0.9f)
        return;
    float scale = 0.9f / peak;
    for (float& s : samples)
        s *= scale;
}

}  // namespace SoundGen
