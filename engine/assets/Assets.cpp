/*
 * Keeps the catalogue of loaded assets and counts the claims on them. A load goes through Acquire,
 * which reuses a record or has LoadEntry check the entry and run the loader of its kind; the
 * loader takes further assets through its AssetLoadContext, which comes back to Acquire. Each load
 * adds a live handle id, and releasing the last one drops the record and then the handles of its
 * dependencies. All of this shares one static state, which is filled from the manifest on first
 * use and replaced whole by Reset.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"

namespace Engine {

class AssetCatalogueState {
public:
    // One loaded asset. Its dependencies are claims like any other, so an asset used by two
    // records stays until both are gone.
    struct Record {
        std::shared_ptr<Asset> asset;
        std::vector<AssetHandle> dependencies;
        size_t handles = 0;
    };

    bool ready = false;
    std::vector<std::filesystem::path> roots;
    Manifest manifest;
    std::unordered_map<std::string, Record> loaded;
    std::unordered_map<uint64_t, std::string> live;  // handle id -> key
    // Starts at 1 because id 0 marks a default handle, which is never valid.
    uint64_t nextId = 1;
    std::vector<std::string> loading;  // keys being loaded, outermost first
    std::vector<AssetHandle> kept;
    // Instantiate keeps one claim per key here, so repeated calls do not load the template again.
    std::unordered_map<std::string, AssetHandle> keptTemplates;
    std::unordered_map<std::string, std::shared_ptr<TemplateAsset>> resourceTemplates;
    std::vector<AssetHandle> resourceDependencies;
    // Weak, so the cache alone does not keep a texture in memory; the sprites that use it do.
    std::unordered_map<std::string, std::weak_ptr<Texture>> textures;

    static AssetCatalogueState& Raw() {
        static AssetCatalogueState state;
        return state;
    }

    // The state with its manifest read; the first use registers the reset.
    static AssetCatalogueState& Ready() {
        auto& s = Raw();
        const auto& roots = Runtime::Config().contentRoots;
        // Used before the runtime had its folders: start over with them.
        if (s.ready && s.roots != roots)
            Assets::Reset();
        // Reset assigns a new state into the same static object, so s still refers to it here,
        // with ready false again.
        if (!s.ready) {
            s.roots = roots;
            s.manifest = Manifest::Read(roots);
            s.ready = true;
            StaticReset::Register("Engine.Assets", [] { Assets::Reset(); });
        }
        return s;
    }

    // Expects the key's record to exist already; otherwise the increment would create one without
    // an asset.
    AssetHandle NewHandle(const std::string& key) {
        uint64_t id = nextId++;
        live.emplace(id, key);
        ++loaded[key].handles;
        return AssetHandle(id, key);
    }
};

namespace {

using State = AssetCatalogueState;

std::string Describe(const CatalogueEntry& entry) {
    std::string text = "Asset '" + entry.key + "'";
    if (!entry.path.empty())
        text += " (" + entry.path + ")";
    return text;
}

const CatalogueEntry& CheckedEntry(const std::string& key) {
    const Manifest& manifest = State::Ready().manifest;
    // Goes from the widest problem to the narrowest: an unusable manifest would otherwise show up
    // as a missing key.
    if (!manifest.Problem().empty())
        throw AssetLoadError(key, "Asset '" + key + "' cannot be loaded: " + manifest.Problem());
    const CatalogueEntry* entry = manifest.Find(key);
    if (entry == nullptr)
        throw AssetLoadError(key, "Asset '" + key + "' is not in the catalogue");
    if (!entry->problem.empty())
        throw AssetLoadError(key, Describe(*entry) + " cannot be loaded: " + entry->problem);
    return *entry;
}

// Matches the declared type against the full class name or its last part. For "Game::Audio" (11
// characters) and a declared "Audio" (5), the comparison starts at 11 - 5 - 2 = 4 and finds
// "::Audio". "MyAudio" does not match, since the "::" is required. Without a usable declared type,
// or without a requested one, everything matches.
bool SettingsTypeMatches(const CatalogueEntry& entry, const std::type_info* type) {
    auto declared = entry.data.find("type");
    if (type == nullptr || declared == entry.data.end() || !declared->is_string())
        return true;
    std::string wanted = ReadableTypeName(*type);
    std::string name = declared->get<std::string>();
    return wanted == name ||
           (wanted.size() > name.size() + 2 &&
            wanted.compare(wanted.size() - name.size() - 2, std::string::npos, "::" + name) == 0);
}

std::filesystem::path CheckedFile(const CatalogueEntry& entry) {
    // An entry may consist of data alone; the loader then sees an empty path.
    if (entry.path.empty())
        return {};
    std::filesystem::path file = State::Ready().manifest.Resolve(entry);
    // A font with a fallback loads that one in its place (with a warning).
    bool mayBeMissing = entry.kind == AssetKind::Font && entry.data.contains("fallback");
    if (file.empty() || (!mayBeMissing && !Files::Exists(file))) {
        throw AssetLoadError(entry.key, Describe(entry) + ": the file is missing (looked for " +
                                            file.string() + ")");
    }
    return file;
}

void ReleaseAll(std::vector<AssetHandle>& handles) {
    for (const auto& h : handles)
        Assets::Release(h);
    handles.clear();
}

std::shared_ptr<Asset> LoadEntry(const CatalogueEntry& entry,
                                 const detail::SettingsFactory& settings,
                                 std::vector<AssetHandle>& dependencies) {
    auto& s = State::Ready();
    // The loading list is the chain of loads in progress. If A needs B and B needs A, the list is
    // [A, B] when A is asked for again, and the error says that A refers back to itself through
    // 'B'. Without this the two would recurse without end.
    if (std::find(s.loading.begin(), s.loading.end(), entry.key) != s.loading.end()) {
        throw AssetLoadError(entry.key, Describe(entry) + " refers back to itself through '" +
                                            s.loading.back() + "'");
    }
    if (entry.kind == AssetKind::Settings && !SettingsTypeMatches(entry, settings.type)) {
        throw AssetLoadError(entry.key, Describe(entry) + " holds settings of type " +
                                            entry.data["type"].get<std::string>() + ", not " +
                                            ReadableTypeName(*settings.type));
    }
    // The file is checked before the key is pushed, so a missing file throws without leaving the
    // key on the loading list.
    AssetLoadContext context(&entry, CheckedFile(entry), settings);
    s.loading.push_back(entry.key);
    std::shared_ptr<Asset> asset;
    try {
        asset = LoadAssetOfKind(entry.kind, context);
    } catch (const std::exception& e) {
        s.loading.pop_back();
        // Dependencies taken before the failure have no record to hold them, so their claims are
        // given back here. The new error puts this asset in front of the inner message, so a
        // nested failure reads from the outermost asset inwards.
        ReleaseAll(context.Dependencies());
        throw AssetLoadError(entry.key, Describe(entry) + ": " + e.what());
    }
    s.loading.pop_back();
    // A name given by the loader is kept.
    if (asset->Name().empty())
        asset->SetName(entry.name);
    dependencies = std::move(context.Dependencies());
    return asset;
}

}  // namespace

bool AssetHandle::IsValid() const {
    return _id != 0 && State::Raw().live.count(_id) > 0;
}

std::shared_ptr<Asset> AssetHandle::Get() const {
    // Uses the raw state, so asking a handle never triggers a read of the manifest. The asset is
    // looked up by key, so after a stale template is rebuilt, older handles give the new one.
    if (!IsValid())
        return nullptr;
    auto& loaded = State::Raw().loaded;
    auto it = loaded.find(_key);
    return it == loaded.end() ? nullptr : it->second.asset;
}

namespace detail {

// A template whose objects went with a cleared world is built again.
bool IsStale(const std::shared_ptr<Asset>& asset) {
    // The cast is null for other kinds, so only templates can be stale.
    auto t = std::dynamic_pointer_cast<TemplateAsset>(asset);
    return t && t->Root() == nullptr;
}

// Gives the cached asset with a new handle, or loads it. A cached hit ignores the settings
// factory, so the asset's type is still to be checked by the caller.
AssetLoad<Asset> Acquire(const std::string& key, const SettingsFactory& settings) {
    auto& s = State::Ready();
    auto found = s.loaded.find(key);
    if (found != s.loaded.end() && found->second.asset && !IsStale(found->second.asset))
        return {found->second.asset, s.NewHandle(key)};
    const CatalogueEntry& entry = CheckedEntry(key);
    std::vector<AssetHandle> dependencies;
    std::shared_ptr<Asset> asset = LoadEntry(entry, settings, dependencies);
    // The record is fetched only now: nested loads insert into the same map, and a failed load
    // must leave no empty record. For a rebuilt template it is the old record, whose handle count
    // carries on.
    auto& record = s.loaded[key];
    std::vector<AssetHandle> previous = std::move(record.dependencies);
    record.asset = asset;
    record.dependencies = std::move(dependencies);
    // The old claims go after the new ones were taken. A sprite used by both versions goes from 1
    // claim to 2 and back to 1, and is not dropped in between.
    ReleaseAll(previous);
    return {asset, s.NewHandle(key)};
}

void ThrowWrongType(const std::string& key, const std::type_info& wanted) {
    const CatalogueEntry* entry = State::Ready().manifest.Find(key);
    std::string kind = entry ? AssetKindName(entry->kind) : "asset";
    throw AssetLoadError(
        key, "Asset '" + key + "' is a " + kind + " asset, not a " + ReadableTypeName(wanted));
}

// No kind means any kind except settings. A label with no matching entry gives an empty list, not
// an error.
std::vector<std::string> LabelKeys(const std::string& label, std::optional<AssetKind> kind,
                                   const std::type_info* settingsType) {
    const Manifest& manifest = State::Ready().manifest;
    if (!manifest.Problem().empty())
        throw AssetLoadError(label,
                             "Label '" + label + "' cannot be loaded: " + manifest.Problem());
    std::vector<std::string> keys;
    for (const CatalogueEntry* entry : manifest.WithLabel(label)) {
        if (kind && entry->kind != *kind)
            continue;
        // Settings load only as their own class, never as any asset.
        if (!kind && entry->kind == AssetKind::Settings)
            continue;
        if (entry->kind == AssetKind::Settings && !SettingsTypeMatches(*entry, settingsType))
            continue;
        keys.push_back(entry->key);
    }
    return keys;
}

// The stored handle is the same claim as the caller's, so releasing the caller's copy ends it here
// too. Otherwise it lasts until the catalogue is reset.
void KeepLoaded(const AssetHandle& handle) {
    State::Raw().kept.push_back(handle);
}

// Gives null in place of throwing: silently when there is no such text or no maker, with a logged
// error when the content is bad.
std::shared_ptr<Asset> LoadSettingsResource(const std::string& name,
                                            const SettingsFactory& factory) {
    auto text = Resources::LoadText(name);
    if (!text || factory.make == nullptr)
        return nullptr;
    Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Settings '" + name + "' in the resources folder is not valid JSON");
        return nullptr;
    }
    try {
        std::shared_ptr<Asset> made = factory.make(document);
        made->SetName(name);
        return made;
    } catch (const std::exception& e) {
        Log::Error("Settings '" + name + "' in the resources folder cannot be read: " + e.what());
        return nullptr;
    }
}

}  // namespace detail

void Assets::Release(const AssetHandle& handle) {
    auto& s = State::Raw();
    // A default handle or one already released has no live id, so a repeated release changes no
    // count.
    auto it = s.live.find(handle.Id());
    if (it == s.live.end())
        return;
    // Copied because erasing the entry destroys the string.
    std::string key = it->second;
    s.live.erase(it);
    auto record = s.loaded.find(key);
    // With two handles on a key, the first release goes from 2 to 1 and stops here; the second
    // reaches 0 and drops the record.
    if (record == s.loaded.end() || --record->second.handles > 0)
        return;
    // The record leaves the map before its dependencies are released, because that calls Release
    // again and changes the same map.
    State::Record gone = std::move(record->second);
    s.loaded.erase(record);
    if (auto t = std::dynamic_pointer_cast<TemplateAsset>(gone.asset))
        t->Unload();
    ReleaseAll(gone.dependencies);
}

bool Assets::Contains(std::string_view key) {
    return State::Ready().manifest.Find(key) != nullptr;
}

const Manifest& Assets::GetManifest() {
    return State::Ready().manifest;
}

GameObject* Assets::Instantiate(const std::string& key, Transform* parent,
                                bool worldPositionStays) {
    auto& s = State::Ready();
    auto kept = s.keptTemplates.find(key);
    std::shared_ptr<TemplateAsset> asset;
    if (kept != s.keptTemplates.end())
        asset = std::dynamic_pointer_cast<TemplateAsset>(kept->second.Get());
    // Covers the first use, a kept handle that has since been released and a template whose
    // objects are gone. If the load below throws, the old handle stays in the map but gives null,
    // so the next call tries again.
    if (!asset || asset->Root() == nullptr) {
        if (kept != s.keptTemplates.end())
            Release(kept->second);
        AssetLoad<TemplateAsset> loaded = Load<TemplateAsset>(key);
        s.keptTemplates[key] = loaded.handle;
        asset = loaded.asset;
    }
    return asset->Instantiate(parent, worldPositionStays);
}

std::shared_ptr<TemplateAsset> Assets::LoadResourceTemplate(const std::string& name) {
    auto& s = State::Ready();
    auto cached = s.resourceTemplates.find(name);
    if (cached != s.resourceTemplates.end() && cached->second->Root() != nullptr)
        return cached->second;
    auto file = Resources::Find(name, {".json"});
    if (!file)
        throw AssetLoadError(name, "No template '" + name + "' in the resources folder");
    auto text = Files::ReadText(*file);
    // With exceptions switched off, bad JSON gives a discarded value, so both failures are
    // reported by the one test below.
    Json document = text ? Json::parse(*text, nullptr, false) : Json(nullptr);
    if (!text || document.is_discarded())
        throw AssetLoadError(name, "The template " + file->string() + " is not valid JSON");
    AssetLoadContext context(nullptr, *file);
    std::shared_ptr<TemplateAsset> asset;
    try {
        asset = BuildTemplate(document, file->string(), context);
    } catch (const std::exception& e) {
        ReleaseAll(context.Dependencies());
        throw AssetLoadError(name, e.what());
    }
    // These assets have no record to hold their dependencies, so the claims are kept in the state
    // until it is reset, even if the template is built again.
    for (auto& h : context.Dependencies())
        s.resourceDependencies.push_back(h);
    s.resourceTemplates[name] = asset;
    return asset;
}

void Assets::Reset() {
    auto& s = State::Raw();
    // The maps are emptied before any template is unloaded, so a Release made meanwhile finds no
    // record and stops. Dependencies need no release of their own, as every record goes at once.
    auto loaded = std::move(s.loaded);
    auto resources = std::move(s.resourceTemplates);
    for (auto& [key, record] : loaded) {
        if (auto t = std::dynamic_pointer_cast<TemplateAsset>(record.asset))
            t->Unload();
    }
    for (auto& [name, t] : resources)
        t->Unload();
    s = AssetCatalogueState();
}

// --- What loaders are given ---

AssetLoadContext::AssetLoadContext(const CatalogueEntry* entry, std::filesystem::path file,
                                   detail::SettingsFactory settings)
    : _entry(entry), _file(std::move(file)), _settings(settings) {}

std::string AssetLoadContext::Label() const {
    return _entry ? _entry->key : _file.string();
}

std::shared_ptr<Asset> AssetLoadContext::Depend(const std::string& key,
                                                const detail::SettingsFactory& settings) {
    AssetLoad<Asset> loaded = detail::Acquire(key, settings);
    // Recorded before the caller checks the type, so an asset of the wrong kind is also released
    // when the load fails.
    _dependencies.push_back(loaded.handle);
    return loaded.asset;
}

std::shared_ptr<Asset> AssetLoadContext::TryDepend(const std::string& key) {
    auto& loading = State::Raw().loading;
    // Lets two fonts name each other as fallback. Loading A takes B, B finds A in progress and
    // loads without a fallback, and A then gets B.
    if (std::find(loading.begin(), loading.end(), key) != loading.end())
        return nullptr;
    try {
        return Depend(key);
    } catch (const std::exception& e) {
        Log::Warning(Label() + ": " + e.what());
        return nullptr;
    }
}

std::filesystem::path AssetLoadContext::ResolveSibling(const std::string& relative) const {
    if (!IsSafeContentPath(relative))
        throw std::runtime_error("the path \"" + relative +
                                 "\" is not a plain path inside the content folder");
    // Resources have no entry, so their paths are taken from the folder of the file itself.
    if (_entry != nullptr)
        return State::Raw().manifest.Resolve(*_entry, relative);
    return _file.parent_path() / relative;
}

std::shared_ptr<Texture> AssetLoadContext::LoadTexture(const std::filesystem::path& file) {
    auto& cache = State::Raw().textures;
    // Normalised so that "ui/./a.png" and "ui/a.png" share one texture.
    std::string id = file.lexically_normal().string();
    // An unknown id creates an empty slot, which locks to null just as an expired one does; both
    // lead to a new decode. A failed decode leaves the slot empty, so a later call tries again.
    if (auto shared = cache[id].lock())
        return shared;
    std::string error;
    std::shared_ptr<Texture> texture = Runtime::GetBackend().LoadTexture(file, error);
    if (!texture)
        throw std::runtime_error(error.empty() ? "the image cannot be decoded" : error);
    cache[id] = texture;
    return texture;
}

}  // namespace Engine
