#pragma once
// A settings asset with one shared instance, loaded on first use from the
// built-in resources folder: the JSON file named after the class.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Json.h"
#include "framework/core/SingletonTypeNames.h"

template <class T>
class ScriptableSingletonObj : public Engine::SettingsAsset {
public:
    // Null while the asset is missing; every access then tries the load again.
    static T* Instance() {
        if (!_instance && !_isCreating) {
            RegisterReset();
            _isCreating = true;
            try {
                _instance = LoadInstance();
            } catch (...) {
                _isCreating = false;
                throw;
            }
            _isCreating = false;
        }
        return _instance.get();
    }

    // Null while a load of this type is under way.
    static T* SafeInstance() { return _isCreating ? nullptr : Instance(); }

    // An asset whose text is not JSON, or whose fields hold values it cannot
    // take, counts as missing; that is reported once, not on every retry.
    static std::shared_ptr<T> LoadInstance() {
        const std::string name = VexilFramework::Util::ShortTypeName(typeid(T));
        std::optional<std::string> text = Engine::Resources::LoadText(name);
        if (!text)
            return nullptr;
        try {
            auto asset = std::make_shared<T>();
            asset->SetName(name);
            asset->ReadFields(Engine::Json::parse(*text));
            return asset;
        } catch (const std::exception& e) {
            ReportUnreadable(name, e.what());
            return nullptr;
        }
    }

    // Fills the fields from the asset's JSON; throws on a value it cannot take.
    virtual void ReadFields(const Engine::Json& data) = 0;

private:
    static void ReportUnreadable(const std::string& name, const std::string& reason) {
        if (_reportedUnreadable)
            return;
        _reportedUnreadable = true;
        Engine::Log::Warning("The settings asset \"" + name +
                             "\" cannot be read and is treated as missing: " + reason);
    }

    static void RegisterReset() {
        Engine::StaticReset::Register(
            "ScriptableSingletonObj:" + VexilFramework::Util::DottedTypeName(typeid(T)), [] {
                _instance.reset();
                _isCreating = false;
                _reportedUnreadable = false;
            });
    }

    static inline std::shared_ptr<T> _instance;
    static inline bool _isCreating = false;
    static inline bool _reportedUnreadable = false;
};
