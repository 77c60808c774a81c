#include "tools/soundgen/SoundDescription.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace SoundGen {
namespace {

using nlohmann::json;

Wave ReadWave(const std::string& name) {
    if (name == "sine")
        return Wave::Sine;
    if (name == "square")
        return Wave::Square;
    if (name == "triangle")
        return Wave::Triangle;
    if (name == "saw")
        return Wave::Saw;
    if (name == "noise")
        return Wave::Noise;
    throw std::runtime_error("unknown wave '" + name + "'");
}

double Positive(const json& j, const char* key, double fallback) {
    double value = j.value(key, fallback);
    if (!(value > 0.0))
        throw std::runtime_error(std::string("\"") + key + "\" must be above 0");
    return value;
}

Tone ReadTone(const json& j) {
    Tone t;
    t.wave = ReadWave(j.value("wave", std::string("sine")));
    t.from = Positive(j, "from", 440.0);
    t.to = Positive(j, "to", t.from);
    t.at = j.value("at", 0.0);
    t.length = Positive(j, "length", 0.1);
    t.volume = j.value("volume", 0.5);
    t.attack = j.value("attack", 0.005);
    t.curve = j.value("curve", 2.0);
    t.smooth = j.value("smooth", 0.0);
    if (t.at < 0.0 || t.volume < 0.0 || t.volume > 1.0 || t.smooth < 0.0 || t.smooth >= 1.0)
        throw std::runtime_error("a tone has \"at\" below 0, or volume or smooth out of range");
    return t;
}

std::vector<Note> ReadNotes(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        Note note;
        size_t colon = token.find(':');
        std::string pitch = token.substr(0, colon);
        if (colon != std::string::npos)
            note.beats = std::stod(token.substr(colon + 1));
        note.frequency = pitch == "-" ? 0.0 : NoteFrequency(pitch);
        if (!(note.beats > 0.0))
            throw std::runtime_error("the note '" + token + "' lasts no beats");
        notes.push_back(note);
    }
    if (notes.empty())
        throw std::runtime_error("a track has no notes");
    return notes;
}

Music ReadMusic(const json& j) {
    Music m;
    m.name = j.at("name").get<std::string>();
    m.tempo = Positive(j, "tempo", 120.0);
    m.repeat = j.value("repeat", 1);
    for (const json& t : j.at("tracks")) {
        Track track;
        track.wave = ReadWave(t.value("wave", std::string("square")));
        track.volume = t.value("volume", 0.2);
        track.notes = ReadNotes(t.at("notes").get<std::string>());
        m.tracks.push_back(std::move(track));
    }
    if (m.tracks.empty() || m.repeat < 1)
        throw std::runtime_error("music needs a track and a repeat of at least 1");
    return m;
}

template <class T, class Read>
void ReadList(const json& document, const char* key, std::vector<T>& out, Read read) {
    if (!document.contains(key))
        return;
    for (const json& item : document.at(key)) {
        std::string name = item.value("name", std::string("?"));
        try {
            out.push_back(read(item));
        } catch (const std::exception& e) {
            throw std::runtime_error("'" + name + "': " + e.what());
        }
    }
}

}  // namespace

double NoteFrequency(const std::string& name) {
    static const int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("'" + name + "' is no note");
    int semitone = SEMITONES[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b')
        semitone += name[at++] == '#' ? 1 : -1;
    int octave = std::stoi(name.substr(at));
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

Description ReadDescription(const json& document) {
    Description d;
    d.sampleRate = document.value("sampleRate", 22050);
    if (d.sampleRate < 8000 || d.sampleRate > 48000)
        throw std::runtime_error("\"sampleRate\" must be 8000 to 48000");
    ReadList(document, "effects", d.effects, [](const json& j) {
        Effect e;
        e.name = j.at("name").get<std::string>();
        for (const json& t : j.at("tones"))
            e.tones.push_back(ReadTone(t));
        if (e.tones.empty())
            throw std::runtime_error("an effect needs a tone");
        return e;
    });
    ReadList(document, "music", d.music, ReadMusic);
    return d;
}

}  // namespace SoundGen
