#pragma once
// The files of one save beside each other in its folder:
//   <name>.json                  the newest generation
//   <name>.previous.json         the generation before it
//   <name>.damaged-<when>.json   a generation that could not be loaded, kept
// Every write is atomic and durable and keeps the generation it replaces, so
// a crash or a damaged newest file costs at most the last change.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace Quarn::Data {

class SaveFileStore {
public:
    // Says what is wrong with a parsed generation, or nothing.
    using Check = std::function<std::optional<std::string>(const Engine::Json&)>;

    enum class Source { None, Newest, Previous };
    struct Loaded {
        Source source = Source::None;
        Engine::Json document;
        // A damaged generation was moved aside on the way.
        bool damageFound = false;
    };

    SaveFileStore(std::filesystem::path folder, std::string fileName);

    std::filesystem::path NewestPath() const;
    std::filesystem::path PreviousPath() const;

    // False (with the files as they were) when the new generation could not
    // be written.
    bool Write(std::string_view text) const;
    // The newest sound generation. A damaged one is moved aside with a
    // warning that names it, and the next older one is tried.
    Loaded Read(const Check& check) const;

    // Parses and checks; the problem, or nothing with the document filled.
    static std::optional<std::string> Parse(std::string_view text, const Check& check,
                                            Engine::Json& document);

private:
    void KeepPrevious() const;
    void MoveAside(const std::filesystem::path& path, const std::string& problem) const;
    void RemoveStaleTemporaries() const;
    std::filesystem::path DamagedPath(const std::filesystem::path& path) const;

    std::filesystem::path _folder;
    std::string _fileName;
};

}  // namespace Quarn::Data
