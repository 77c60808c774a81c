#pragma once
// An in-stage level with its experience and a fixed table of what each level
// needs. Nothing grants experience yet, so a stage stays at level 0 and the
// level-up hook never fires; the stage manager resets it after every stage.
#include <array>

#include "game/stage/StageEvents.h"

namespace Quarn::Stage {

class ILevelDatable {
public:
    virtual ~ILevelDatable() = default;
    virtual ShowTacticsView& OnLevelUp() = 0;
    virtual void SetOnLevelUp(const ShowTacticsView& onLevelUp) = 0;
    virtual float GetLevelNeedExp(int level) const = 0;
};

class ProgressLevelData : public ILevelDatable {
public:
    static constexpr std::array<float, 12> NEED_EXP = {10, 20, 30, 35, 40, 50,
                                                       60, 70, 80, 90, 95, 100};

    int Level() const { return _level; }
    float CurrentExp() const { return _currentExp; }

    // Adds experience without levelling up.
    void GetExp(float exp) { _currentExp += exp; }
    // A level beyond the table needs what the last one does.
    float GetLevelNeedExp(int level) const override;
    // At most one level per call; raises nothing.
    void LevelUp();
    // Level and experience back to 0; the hook stays.
    void Release();

    ShowTacticsView& OnLevelUp() override { return _onLevelUp; }
    void SetOnLevelUp(const ShowTacticsView& onLevelUp) override { _onLevelUp = onLevelUp; }

private:
    int _level = 0;
    float _currentExp = 0.0f;
    ShowTacticsView _onLevelUp;
};

}  // namespace Quarn::Stage
