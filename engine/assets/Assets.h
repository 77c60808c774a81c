#pragma once
// The asset catalogue: content loaded by key or label through the manifest
// (content/catalogue.json), blocking or as a task, and released by handle.
// A loaded asset is shared by every load of its key until the last handle
// goes. The catalogue reads its manifest from the runtime's content folders
// on first use.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TypeCast.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

namespace Engine {

class AnimatorController;
class CurveSet;
class SpriteLibraryAsset;

namespace detail {

// The kind that holds assets of class T; empty for Asset itself (any kind).
template <class T>
constexpr std::optional<AssetKind> KindHolding() {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return AssetKind::Text;
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return AssetKind::Sprite;
    } else if constexpr (std::is_same_v<T, Font>) {
        return AssetKind::Font;
    } else if constexpr (std::is_same_v<T, Material>) {
        return AssetKind::Material;
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return AssetKind::Audio;
    } else if constexpr (std::is_same_v<T, AnimatorController>) {
        return AssetKind::Animator;
    } else if constexpr (std::is_same_v<T, CurveSet>) {
        return AssetKind::Curves;
    } else if constexpr (std::is_same_v<T, TemplateAsset>) {
        return AssetKind::Template;
    } else if constexpr (std::is_same_v<T, SpriteLibraryAsset>) {
        return AssetKind::SpriteLibrary;
    } else if constexpr (std::is_base_of_v<SettingsAsset, T>) {
        return AssetKind::Settings;
    } else {
        return std::nullopt;
    }
}

AssetLoad<Asset> Acquire(const std::string& key, const SettingsFactory& settings);
[[noreturn]] void ThrowWrongType(const std::string& key, const std::type_info& wanted);
// Entries of the label that an asset of `kind` (any, when empty) can come from.
std::vector<std::string> LabelKeys(const std::string& label, std::optional<AssetKind> kind,
                                   const std::type_info* settingsType);
// Label loads give no handle: what they load stays loaded.
void KeepLoaded(const AssetHandle& handle);

}  // namespace detail

class Assets {
public:
    // Loads the asset of `key` as a T; throws AssetLoadError naming the key
    // for an unknown key, a missing or bad file, or an asset that is no T.
    template <class T>
    static AssetLoad<T> Load(const std::string& key) {
        AssetLoad<Asset> loaded = detail::Acquire(key, detail::SettingsFactoryFor<T>());
        auto typed = std::dynamic_pointer_cast<T>(loaded.asset);
        if (!typed) {
            Release(loaded.handle);
            detail::ThrowWrongType(key, typeid(T));
        }
        return {std::move(typed), loaded.handle};
    }

    // The same load finished in the task phase of the next frame, as content
    // streamed from storage would be; a failure reaches whoever awaits.
    template <class T>
    static Task<AssetLoad<T>> LoadAsync(std::string key) {
        co_await NextFrame();
        co_return Load<T>(key);
    }

    // Every asset of class T that carries the label, in manifest order (empty
    // when none). Label loads give no handle: their assets stay loaded.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadByLabel(const std::string& label) {
        constexpr auto kind = detail::KindHolding<T>();
        const std::type_info* settingsType = nullptr;
        if constexpr (kind == AssetKind::Settings)
            settingsType = &typeid(T);
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& key : detail::LabelKeys(label, kind, settingsType)) {
            AssetLoad<T> loaded = Load<T>(key);
            detail::KeepLoaded(loaded.handle);
            out.push_back(std::move(loaded.asset));
        }
        return out;
    }

    template <class T>
    static Task<std::vector<std::shared_ptr<T>>> LoadByLabelAsync(std::string label) {
        co_await NextFrame();
        co_return LoadByLabel<T>(label);
    }

    // Gives a handle back; a default or already released handle is ignored.
    static void Release(const AssetHandle& handle);

    static bool Contains(std::string_view key);
    static const Manifest& GetManifest();

    // Clones the template of `key` into the running scene. The template stays
    // loaded for the rest of the run, so later copies cost no load.
    static GameObject* Instantiate(const std::string& key, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // The same, giving the copy's root component T; throws when it has none.
    template <class T>
    static T* Instantiate(const std::string& key, Transform* parent = nullptr) {
        GameObject* copy = Instantiate(key, parent, false);
        T* component = copy->GetComponent<T>();
        if (component == nullptr) {
            Destroy(copy);
            throw AssetLoadError(key, "The template '" + key + "' has no " +
                                          ReadableTypeName(typeid(T)) + " on its root");
        }
        return component;
    }

    // A template from the built-in resources folder ("<name>.json"), loaded
    // once and kept; throws when it is absent or malformed.
    static std::shared_ptr<TemplateAsset> LoadResourceTemplate(const std::string& name);

    // Forgets every load and reads the manifest again on next use.
    static void Reset();
};

}  // namespace Engine
