#pragma once
// The asset manifest, content/catalogue.json: one entry per asset with its
// key, kind, file (relative to a content folder), labels and the fields of
// its kind. Keys are looked up here and nowhere else; a key never becomes
// part of a path.
//
// {"assets": [{"key": "Coin", "kind": "sprite", "path": "art/coin.png",
//              "generated": true, "labels": ["Currency"], "name": "Coin", ...}]}
//
// "name" (optional) is the asset's name; the file's stem by default. Kinds
// and their own fields:
//   text      the file's bytes
//   sprite    a PNG; "rect" [x, y, w, h] in pixels from the bottom-left (the
//             whole image by default), "pivot" [x, y] (0.5, 0.5),
//             "pixelsPerUnit" (100), "border" [left, bottom, right, top]
//   font      a TTF/OTF/TTC; "face" index (0), "presets": material keys,
//             "fallback": the font key that stands in when the file is missing
//   material  optional JSON file and/or inline "shader", "floats" {name: n},
//             "colors" {name: "#RRGGBBAA" or [r, g, b, a]}; inline wins
//   audio     a WAV (or OGG where the mixer has it)
//   animator  an animator controller (engine/animation/AnimatorController.h)
//   curves    a curve set (engine/animation/CurveSet.h)
//   settings  JSON mapped onto the class it is loaded as; optional "type"
//             names that class (checked, and used to pick label members)
//   template  a template (engine/assets/TemplateLoader.h)
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/platform/Json.h"

namespace Engine {

struct CatalogueEntry {
    std::string key;
    AssetKind kind = AssetKind::Text;
    std::string path;        // relative to its content folder; empty for inline materials
    bool generated = false;  // made by the build: lives in the build tree's content folder
    std::vector<std::string> labels;
    std::string name;  // "name", else the file's stem, else the key
    Json data;         // the whole entry, for the fields of its kind
    // Why the entry cannot be loaded (bad path, unknown kind...); empty when sound.
    std::string problem;

    bool HasLabel(std::string_view label) const;
};

// Checks a path written in content: relative, '/'-separated, no empty, "."
// or ".." segment, no backslash. Anything else could reach outside the
// content folders.
bool IsSafeContentPath(std::string_view path);

class Manifest {
public:
    static constexpr const char* FILE_NAME = "catalogue.json";

    Manifest() = default;
    // Reads the manifest of the first root that has one. Roots are in search
    // order: the build tree's content folder first, the checked-in one last.
    static Manifest Read(const std::vector<std::filesystem::path>& roots);
    static Manifest Parse(const Json& document, std::vector<std::filesystem::path> roots,
                          std::string source);

    // Why no entry can be loaded (no manifest, bad JSON); empty when read.
    const std::string& Problem() const { return _problem; }
    const std::string& Source() const { return _source; }
    const CatalogueEntry* Find(std::string_view key) const;
    // Entries that carry the label, in manifest order.
    std::vector<const CatalogueEntry*> WithLabel(std::string_view label) const;
    const std::vector<CatalogueEntry>& Entries() const { return _entries; }

    // Where a content-relative path of an entry lives: generated content in
    // the first root, checked-in content in the last.
    std::filesystem::path Resolve(const CatalogueEntry& entry, const std::string& relative) const;
    std::filesystem::path Resolve(const CatalogueEntry& entry) const {
        return Resolve(entry, entry.path);
    }

private:
    void AddEntry(const Json& item, size_t index);

    std::vector<std::filesystem::path> _roots;
    std::vector<CatalogueEntry> _entries;
    std::unordered_map<std::string, size_t> _byKey;
    std::string _problem;
    std::string _source;
};

}  // namespace Engine
