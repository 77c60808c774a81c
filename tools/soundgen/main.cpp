// zembrant-soundgen --out DIR DESCRIPTION.json...
// Renders every effect and music track the descriptions name into
// DIR/<name>.wav. Fails, naming the file and the sound, on a broken
// description, a name that is not a plain file name, or a name given twice.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soundgen/SoundDescription.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"

namespace fs = std::filesystem;

namespace {

bool IsPlainName(const std::string& name) {
    if (name.empty())
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool Claim(std::set<std::string>& names, const std::string& name, const fs::path& file) {
    if (!IsPlainName(name)) {
        std::fprintf(stderr, "%s: '%s' is not a plain file name\n", file.string().c_str(),
                     name.c_str());
        return false;
    }
    if (!names.insert(name).second) {
        std::fprintf(stderr, "%s: the sound '%s' is described twice\n", file.string().c_str(),
                     name.c_str());
        return false;
    }
    return true;
}

bool Write(const fs::path& out, const std::string& name, std::vector<float> samples, int rate) {
    SoundGen::Normalise(samples);
    if (SoundGen::WriteWav(out / (name + ".wav"), samples, rate))
        return true;
    std::fprintf(stderr, "cannot write %s\n", (out / (name + ".wav")).string().c_str());
    return false;
}

bool Produce(const fs::path& file, const fs::path& out, std::set<std::string>& names) {
    std::ifstream in(file);
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!in || document.is_discarded()) {
        std::fprintf(stderr, "%s: not valid JSON\n", file.string().c_str());
        return false;
    }
    SoundGen::Description d;
    try {
        d = SoundGen::ReadDescription(document);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), e.what());
        return false;
    }
    for (const auto& effect : d.effects) {
        if (!Claim(names, effect.name, file) ||
            !Write(out, effect.name, SoundGen::RenderEffect(effect, d.sampleRate), d.sampleRate))
            return false;
    }
    for (const auto& music : d.music) {
        if (!Claim(names, music.name, file) ||
            !Write(out, music.name, SoundGen::RenderMusic(music, d.sampleRate), d.sampleRate))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    std::vector<fs::path> descriptions;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            descriptions.emplace_back(arg);
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: zembrant-soundgen --out DIR DESCRIPTION.json...\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    std::set<std::string> names;
    for (const fs::path& file : descriptions) {
        if (!Produce(file, out, names))
            return 1;
    }
    return 0;
}
