#pragma once
// The music and haptics switches. They live in the preference store only; the
// save file holds no key of theirs.
#include <string_view>

#include "game/data/IData.h"
#include "game/data/ISetting.h"

namespace Quarn::Data {

class SettingData : public IData, public ISetting {
public:
    static constexpr const char* KEY_BGM = "bgm";
    static constexpr const char* KEY_HAPTIC = "haptic";

    void ChangeBGMSetting() override;
    void ChangeHapticSetting() override;
    bool IsBGM() const override { return _isBGM; }
    bool IsHaptic() const override { return _isHaptic; }

    // Commits the preference store; adds no key.
    void Save(Engine::Json& object) override;
    // Reads the preference store, not the file.
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    static void Toggle(const char* key);

    bool _isBGM = true;
    bool _isHaptic = true;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
