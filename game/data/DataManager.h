#pragma once
// The registry through which every part of the game reaches the loaded save.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/ISaveData.h"

namespace Quarn::Data {

using AirBridgeSendEvent = Engine::Event<void()>;

class DataManager {
public:
    static DataManager& Instance();

    // Raised after an apple-tree upgrade; handlers are added directly.
    AirBridgeSendEvent AppleTreeUpgradeSendEvent;

    // Start-up: registers the save file and loads it (or makes a new one),
    // then records every artifact drawn or spent in the lobby in it.
    void Initialize();
    void SaveAll();
    void AppleTreeUpgradeSendMessage();

    // The file registered under T, or null.
    template <class T>
    T* GetData() const {
        for (const auto& [type, data] : _saveDatas) {
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(data.get());
        }
        return nullptr;
    }

private:
    template <class T>
    void RegisterData(std::unique_ptr<T> saveData) {
        if (GetData<T>())
            return;
        _saveDatas.emplace_back(std::type_index(typeid(T)), std::move(saveData));
    }
    void LoadAll();
    void BindArtifacts();
    void UnbindArtifacts();

    // In registration order.
    std::vector<std::pair<std::type_index, std::unique_ptr<ISaveData>>> _saveDatas;
};

}  // namespace Quarn::Data
