/*
 * Keeps two generations of a save file in one folder, the newest and the one before it. Write
 * first turns the newest file into the previous one and then puts the new text in its place. Read
 * goes the other way: it tries the newest, then the previous, and renames a file that fails to
 * parse or to pass the caller's check, so that its contents are kept. The class holds just the
 * folder and the base name; all other state is in the files.
 */
#include "game/data/SaveFileStore.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "game/data/DateText.h"

namespace Quarn::Data {
namespace {

namespace fs = std::filesystem;

const char* PREVIOUS_SUFFIX = ".previous.json";
const char* DAMAGED_INFIX = ".damaged-";
// Left behind by a write that a crash interrupted.
const char* TEMPORARY_INFIX = ".tmp.";

// compare stops at the end of a text shorter than the prefix, so such a text simply does not
// match.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SaveFileStore::SaveFileStore(fs::path folder, std::string fileName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)) {}

fs::path SaveFileStore::NewestPath() const {
    return _folder / (_fileName + ".json");
}

fs::path SaveFileStore::PreviousPath() const {
    return _folder / (_fileName + PREVIOUS_SUFFIX);
}

bool SaveFileStore::Write(std::string_view text) const {
    if (!Engine::Files::EnsureDirectory(_folder)) {
        Engine::Log::Error("Save folder " + _folder.string() + " cannot be created");
        return false;
    }
    // Must run before the write, while the newest path still holds the old contents. Both names
    // may then share one file, so the new text has to go into a file of its own; writing in place
    // would change the previous generation too.
    KeepPrevious();
    return Engine::Files::WriteAtomic(NewestPath(), text, true);
}

// A second name for the newest file becomes the previous generation, so the
// old contents stay whole while the new ones are written beside them.
void SaveFileStore::KeepPrevious() const {
    std::error_code error;
    // With no newest file the previous generation is left alone, so a recovery that rewrites the
    // newest from it keeps it.
    if (!fs::exists(NewestPath(), error))
        return;
    // A hard link cannot be created over an existing name. It is made under a spare name and
    // renamed onto the previous generation, which therefore is not deleted beforehand.
    fs::path link = PreviousPath();
    link += ".link";
    // A link left by an interrupted run would make the creation fail.
    fs::remove(link, error);
    fs::create_hard_link(NewestPath(), link, error);
    if (!error) {
        fs::rename(link, PreviousPath(), error);
        if (!error)
            return;
        fs::remove(link, error);
    }
    // No hard links on this file system: copy instead.
    if (auto bytes = Engine::Files::ReadBytes(NewestPath()))
        Engine::Files::WriteAtomic(PreviousPath(), *bytes, true);
}

std::optional<std::string> SaveFileStore::Parse(std::string_view text, const Check& check,
                                                Engine::Json& document) {
    if (text.empty())
        return std::string("the file is empty");
    // With exceptions switched off, broken text gives a discarded value instead of a throw.
    document = Engine::Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return std::string("the file is not JSON (cut short or overwritten)");
    // An empty check accepts any valid JSON. The document is already filled at this point, even
    // when the check rejects it.
    return check ? check(document) : std::nullopt;
}

SaveFileStore::Loaded SaveFileStore::Read(const Check& check) const {
    RemoveStaleTemporaries();
    Loaded loaded;
    // If the newest file is cut short and the previous one is sound, the first pass moves the
    // newest aside and sets damageFound, and the second returns with source Previous.
    for (Source source : {Source::Newest, Source::Previous}) {
        fs::path path = source == Source::Newest ? NewestPath() : PreviousPath();
        // A missing file is not damage, so the caller can tell a first start from a lost save.
        if (!Engine::Files::Exists(path))
            continue;
        auto text = Engine::Files::ReadText(path);
        std::optional<std::string> problem =
            text ? Parse(*text, check, loaded.document) : std::string("the file cannot be read");
        if (!problem) {
            loaded.source = source;
            return loaded;
        }
        MoveAside(path, *problem);
        loaded.damageFound = true;
    }
    // A rejected generation may have left its contents here.
    loaded.document = Engine::Json();
    return loaded;
}

void SaveFileStore::MoveAside(const fs::path& path, const std::string& problem) const {
    fs::path target = DamagedPath(path);
    std::error_code error;
    fs::rename(path, target, error);
    if (error) {
        Engine::Log::Error("Save file " + path.filename().string() + " is damaged (" + problem +
                           ") and could not be moved aside: " + error.message());
        return;
    }
    Engine::Log::Warning("Save file " + path.filename().string() + " is damaged (" + problem +
                         "); it is kept as " + target.filename().string());
}

fs::path SaveFileStore::DamagedPath(const fs::path& path) const {
    std::string stem = path.filename().string();
    // Expects a name ending in .json, as both generations have: userData.previous.json becomes
    // userData.previous before the infix and the time are added.
    stem.resize(stem.size() - std::string(".json").size());
    std::string base = stem + DAMAGED_INFIX + DateText::Compact(Engine::Clock::LocalNow());
    fs::path candidate = _folder / (base + ".json");
    // Names taken at the same time text get -2, then -3, so an earlier damaged file is not
    // overwritten.
    for (int n = 2; Engine::Files::Exists(candidate); ++n)
        candidate = _folder / (base + "-" + std::to_string(n) + ".json");
    return candidate;
}

void SaveFileStore::RemoveStaleTemporaries() const {
    std::error_code error;
    if (!fs::is_directory(_folder, error))
        return;
    std::string newest = NewestPath().filename().string() + TEMPORARY_INFIX;
    std::string previous = PreviousPath().filename().string();
    // Collected first and removed after the loop, so the folder does not change while it is being
    // walked.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (StartsWith(name, newest) || StartsWith(name, previous + TEMPORARY_INFIX) ||
            name == previous + ".link")
            stale.push_back(it->path());
    }
    // A failed removal is ignored; the next Read tries again.
    for (const auto& path : stale)
        fs::remove(path, error);
}

}  // namespace Quarn::Data
