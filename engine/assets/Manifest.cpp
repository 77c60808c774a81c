/*
 * Builds the key and label index of the asset catalogue from JSON and maps its entries to files.
 * Read picks the document and hands it to Parse, which feeds the list items one by one to
 * AddEntry. Failures are recorded, not thrown: one that spoils the whole catalogue goes into the
 * manifest's problem text, one that spoils a single entry into that entry's own. An entry with a
 * problem can still be found, so callers must check the text before loading.
 */
#include "engine/assets/Manifest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

std::string DescribeEntry(size_t index, const std::string& key) {
    std::string text = "entry " + std::to_string(index);
    if (!key.empty())
        text += " ('" + key + "')";
    return text;
}

// Reads the common fields; returns the reason the entry is unusable, or "".
std::string ReadCommon(const Json& item, CatalogueEntry& entry) {
    // Each early return leaves the fields not yet read at their defaults, so an entry with a bad
    // path has no labels and WithLabel does not list it.
    auto kind = item.find("kind");
    if (kind == item.end() || !kind->is_string())
        return "it has no \"kind\"";
    auto parsed = ParseAssetKind(kind->get<std::string>());
    if (!parsed)
        return "its kind \"" + kind->get<std::string>() + "\" is not one the catalogue knows";
    entry.kind = *parsed;
    auto path = item.find("path");
    if (path != item.end()) {
        if (!path->is_string())
            return "its \"path\" is not text";
        // Stored ahead of the check, so a refused path stays in the entry; only the returned
        // reason marks it unusable.
        entry.path = path->get<std::string>();
        if (!IsSafeContentPath(entry.path))
            return "its path \"" + entry.path + "\" is not a plain path inside the content folder";
    } else if (entry.kind != AssetKind::Material) {
        return "it has no \"path\"";
    }
    auto generated = item.find("generated");
    if (generated != item.end()) {
        if (!generated->is_boolean())
            return "its \"generated\" is not true or false";
        entry.generated = generated->get<bool>();
    }
    auto labels = item.find("labels");
    if (labels != item.end()) {
        if (!labels->is_array())
            return "its \"labels\" is not a list";
        for (const auto& label : *labels) {
            if (!label.is_string())
                return "one of its labels is not text";
            entry.labels.push_back(label.get<std::string>());
        }
    }
    return "";
}

// Tries the "name" text, then the file's stem, then the key: "art/coin.png" without a name gives
// "coin". A name that is not text is passed over without an error.
std::string DefaultName(const Json& item, const CatalogueEntry& entry) {
    auto name = item.find("name");
    if (name != item.end() && name->is_string())
        return name->get<std::string>();
    if (!entry.path.empty())
        return std::filesystem::path(entry.path).stem().string();
    return entry.key;
}

}  // namespace

bool CatalogueEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool IsSafeContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty last segment is refused. For "a/b" start ends at 4, past the size of 3,
    // and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    return true;
}

Manifest Manifest::Read(const std::vector<std::filesystem::path>& roots) {
    for (const auto& root : roots) {
        std::filesystem::path file = root / FILE_NAME;
        // The first root where the file exists decides the outcome. If that file is unreadable or
        // malformed, later roots are not tried.
        if (!Files::Exists(file))
            continue;
        auto text = Files::ReadText(file);
        Manifest failed;
        failed._roots = roots;
        failed._source = file.string();
        if (!text) {
            failed._problem = "the catalogue " + file.string() + " cannot be read";
            return failed;
        }
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next test turns into a problem text.
        Json document = Json::parse(*text, nullptr, false);
        if (document.is_discarded()) {
            failed._problem = "the catalogue " + file.string() + " is not valid JSON";
            return failed;
        }
        return Parse(document, roots, file.string());
    }
    Manifest missing;
    missing._roots = roots;
    std::string where;
    for (const auto& root : roots)
        where += (where.empty() ? "" : ", ") + root.string();
    missing._problem = std::string("no ") + FILE_NAME + " in the content folders (" +
                       (where.empty() ? "none configured" : where) + ")";
    return missing;
}

Manifest Manifest::Parse(const Json& document, std::vector<std::filesystem::path> roots,
                         std::string source) {
    Manifest m;
    m._roots = std::move(roots);
    m._source = std::move(source);
    auto assets = document.is_object() ? document.find("assets") : document.end();
    if (!document.is_object() || assets == document.end() || !assets->is_array()) {
        m._problem = "the catalogue " + m._source + " has no \"assets\" list";
        return m;
    }
    // The index counts from 0 over the whole list, ignored items included, so the number in a log
    // line matches the position in the file.
    for (size_t i = 0; i < assets->size(); ++i)
        m.AddEntry((*assets)[i], i);
    return m;
}

void Manifest::AddEntry(const Json& item, size_t index) {
    auto key = item.is_object() ? item.find("key") : item.end();
    if (!item.is_object() || key == item.end() || !key->is_string() ||
        key->get<std::string>().empty()) {
        Log::Error("Catalogue " + _source + ": " + DescribeEntry(index, "") +
                   " has no key and is ignored");
        return;
    }
    CatalogueEntry entry;
    entry.key = key->get<std::string>();
    entry.data = item;
    entry.problem = ReadCommon(item, entry);
    // Must follow ReadCommon, because the stem comes from the path it fills in.
    entry.name = DefaultName(item, entry);
    auto existing = _byKey.find(entry.key);
    // The repeat is logged but not stored: Find keeps returning the first entry, now with a
    // problem, and labels found only on the repeat are lost. A third copy takes the same branch.
    if (existing != _byKey.end()) {
        // Neither entry is trusted: which one a load meant cannot be known.
        _entries[existing->second].problem = "the key appears more than once in the catalogue";
        Log::Error("Catalogue " + _source + ": " + DescribeEntry(index, entry.key) +
                   " repeats a key");
        return;
    }
    if (!entry.problem.empty()) {
        Log::Error("Catalogue " + _source + ": " + DescribeEntry(index, entry.key) +
                   " cannot be loaded: " + entry.problem);
    }
    // The size before the push is the index the new entry will get, and the key has to be copied
    // here before the entry is moved away.
    _byKey.emplace(entry.key, _entries.size());
    _entries.push_back(std::move(entry));
}

// The pointer leads into this manifest's own list, so it must not outlive the manifest or be kept
// across an assignment to it.
const CatalogueEntry* Manifest::Find(std::string_view key) const {
    auto it = _byKey.find(std::string(key));
    return it == _byKey.end() ? nullptr : &_entries[it->second];
}

std::vector<const CatalogueEntry*> Manifest::WithLabel(std::string_view label) const {
    std::vector<const CatalogueEntry*> out;
    // Entries with a problem are not filtered out here.
    for (const auto& e : _entries) {
        if (e.HasLabel(label))
            out.push_back(&e);
    }
    return out;
}

std::filesystem::path Manifest::Resolve(const CatalogueEntry& entry,
                                        const std::string& relative) const {
    if (_roots.empty())
        return {};
    // With a single root, front and back are the same folder, and the generated flag makes no
    // difference.
    const auto& root = entry.generated ? _roots.front() : _roots.back();
    return root / relative;
}

}  // namespace Engine
