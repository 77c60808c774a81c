/*
 * Declares the per-stage progress record, which other code changes through IStageRewardData and
 * which is saved and loaded through IData. Each stage has two independent flags, and a reward is
 * waiting while the first is set and the second is not. Saving writes one array with an object per
 * stage, under the keys below.
 */
#pragma once
// Per stage: cleared, reward taken.
#include <optional>
#include <string_view>

#include "framework/data/InsertionOrderedMap.h"
#include "game/data/IData.h"
#include "game/data/IStageRewardData.h"

namespace Quarn::Data {

class StageRewardData : public IData, public IStageRewardData {
public:
    // These keys are the saved format: after renaming one, values in existing files are no longer
    // found and fall back.
    static constexpr std::string_view KEY_STAGE_DATA = "stageData";
    static constexpr std::string_view KEY_STAGE_LEVEL = "stageLevel";
    static constexpr std::string_view KEY_STAGE_CLEARED = "stageCleared";
    static constexpr std::string_view KEY_STAGE_REWARDED = "stageRewarded";

    class StageData {
    public:
        StageData(bool stageCleared, bool stageRewarded)
            : StageCleared(stageCleared), StageRewarded(stageRewarded) {}
        void StageClear() { StageCleared = true; }
        void StageGetReward() { StageRewarded = true; }
        bool StageCleared;
        bool StageRewarded;
    };
    using Map = Vexil::Util::DataControl::InsertionOrderedMap<int, StageData>;

    // The level that has just been opened: the stage before it was won.
    void ClearStage(int level) override;
    void GetReward(int level) override;
    // True while the reward is still waiting: cleared and not yet taken. False for an unknown
    // level.
    bool IsStageRewarded(int level) const override;
    // Empty when no cleared stage has an untaken reward.
    std::optional<int> GetLastClearedStageLevel() const override;
    const Map& StageDatas() const { return _stageDatas; }

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    void AddMissingStages();

    Map _stageDatas;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
