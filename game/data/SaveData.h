#pragma once
// The generic save file: where it lives, how it is read and written, and what
// happens when it is missing or damaged. A concrete file adds its keys.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/data/ISaveData.h"
#include "game/data/SaveBatch.h"
#include "game/data/SaveFileStore.h"

namespace Quarn::Data {

template <class T>
class SaveData : public ISaveData {
public:
    // The persistent data path followed by "/SaveData/".
    static std::filesystem::path SavePath() {
        return Engine::Application::PersistentDataPath() / "SaveData";
    }

    ~SaveData() override { SaveBatch::Forget(*this); }

    // Rewrites the whole file, or, inside a SaveBatch, when the batch ends.
    void Save() override {
        if (SaveBatch::Defer(*this))
            return;
        if (!Store().Write(SaveText()))
            Engine::Log::Error("Save file " + GetFileName() +
                               ".json could not be written; the last one written is kept");
    }

    void Load() override {
        SaveFileStore::Loaded loaded =
            Store().Read([this](const Engine::Json& document) { return CheckLoaded(document); });
        if (loaded.source != SaveFileStore::Source::None) {
            OnLoad(loaded.document);
            if (loaded.source == SaveFileStore::Source::Previous)
                RecoverFromPrevious(loaded.damageFound);
            return;
        }
        if (loaded.damageFound) {
            Engine::Log::Warning("No sound save file " + GetFileName() +
                                 " is left; a new one is made");
        } else {
            Engine::Log::Warning("세이브 파일 " + GetFileName() + "이 없음. 새로운 데이터 생성.");
        }
        DefaultData();
        Save();
    }

    // The file's text as Save writes it.
    std::string SaveText() {
        Engine::Json object = Engine::Json::object();
        OnSave(object);
        return object.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    }

    // Loads from text instead of the file; the problem, or nothing when the
    // records were filled.
    std::optional<std::string> LoadText(std::string_view text) {
        Engine::Json document;
        auto problem = SaveFileStore::Parse(
            text, [this](const Engine::Json& d) { return CheckLoaded(d); }, document);
        if (!problem)
            OnLoad(document);
        return problem;
    }

    SaveFileStore Store() const { return SaveFileStore(SavePath(), GetFileName()); }

protected:
    virtual void OnSave(Engine::Json& object) = 0;
    virtual void DefaultData() = 0;
    virtual void OnLoad(const Engine::Json& object) = 0;
    // What is wrong with a parsed file, or nothing.
    virtual std::optional<std::string> CheckLoaded(const Engine::Json&) const {
        return std::nullopt;
    }

private:
    // The newest generation was damaged or missing: say which one was used
    // and make it the newest again.
    void RecoverFromPrevious(bool damageFound) {
        std::string previous = Store().PreviousPath().filename().string();
        if (damageFound) {
            Engine::Log::Warning("Loaded the previous save " + previous + " instead");
        } else {
            Engine::Log::Warning("Save file " + GetFileName() +
                                 ".json is missing; loaded the previous save " + previous);
        }
        Save();
    }
};

}  // namespace Quarn::Data
