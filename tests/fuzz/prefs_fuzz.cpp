// Arbitrary bytes as the preference file "prefs.json". A file is either
// moved aside whole, leaving an empty store, or loaded: then every value
// reads back as what the file held, and the file saved from it opens sound
// and saves to the same text. Anything thrown, or any crash, is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

const fs::path& Folder() {
    return ZembrantFuzz::ScratchFolder("prefs");
}

bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Each value of the file as the store hands it out.
void CheckValues(const Engine::Json& root) {
    for (const auto& [key, value] : root.items()) {
        if (!PlayerPrefs::HasKey(key))
            std::abort();
        if (value.is_string()) {
            if (PlayerPrefs::GetString(key, "\x01") != value.get<std::string>())
                std::abort();
        } else if (value.is_number_integer()) {
            if (PlayerPrefs::GetInt(key, -1) != value.get<int64_t>() &&
                PlayerPrefs::GetInt(key, 1) != value.get<int64_t>())
                std::abort();
        } else if (value.is_number_float()) {
            auto expected = static_cast<float>(value.get<double>());
            if (!SameFloat(PlayerPrefs::GetFloat(key, -1.0f), expected))
                std::abort();
        } else {
            (void)PlayerPrefs::GetFloat(key);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    const fs::path file = Folder() / "prefs.json";
    const fs::path aside = Folder() / "prefs.json.damaged";
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));

    PlayerPrefs::Open(file);
    if (Engine::Files::Exists(aside)) {
        // Moved aside whole; the store starts empty.
        if (Engine::Files::Exists(file) || Engine::Files::ReadText(aside) != std::string(bytes))
            std::abort();
        PlayerPrefs::Close();
        return 0;
    }
    CheckValues(Engine::Json::parse(bytes));
    PlayerPrefs::Save();
    std::string written = Engine::Files::ReadText(file).value_or("");
    PlayerPrefs::Open(file);
    PlayerPrefs::Save();
    if (Engine::Files::Exists(aside) || Engine::Files::ReadText(file) != written)
        std::abort();
    PlayerPrefs::Close();
    return 0;
}
