#pragma once
// What a sound description file says: effects made of tones, and music made
// of note tracks. Reading throws std::runtime_error naming the sound.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SoundGen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    double from = 440.0;  // Hz at the start
    double to = 440.0;    // Hz at the end, swept exponentially
    double at = 0.0;      // seconds into the sound
    double length = 0.1;
    double volume = 0.5;
    double attack = 0.005;
    double curve = 2.0;   // the fade: (1 - t / length) ^ curve
    double smooth = 0.0;  // noise only: 0 white .. 0.99 dull
};

struct Note {
    double frequency = 0.0;  // 0 for a rest
    double beats = 1.0;
};

struct Track {
    Wave wave = Wave::Square;
    double volume = 0.2;
    std::vector<Note> notes;
};

struct Music {
    std::string name;
    double tempo = 120.0;  // beats per minute
    int repeat = 1;
    std::vector<Track> tracks;
};

struct Effect {
    std::string name;
    std::vector<Tone> tones;
};

struct Description {
    int sampleRate = 22050;
    std::vector<Effect> effects;
    std::vector<Music> music;
};

Description ReadDescription(const nlohmann::json& document);
// "A4" is 440 Hz; sharps with '#', flats with 'b'; "-" is a rest.
double NoteFrequency(const std::string& name);

}  // namespace SoundGen
