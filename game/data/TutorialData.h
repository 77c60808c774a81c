#pragma once
// Which tutorials the player has finished and, per apple-tree level, whether
// the first-merge effect was shown.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/IData.h"
#include "game/data/ITutorialData.h"

namespace Quarn::Data {

class TutorialData : public IData, public ITutorialData {
public:
    static constexpr std::string_view FIRST_PLAY = "firstPlay";
    static constexpr std::string_view FIRST_AD_WATCH = "first_ad_watch";
    static constexpr std::string_view FIRST_UNIT_SPAWN = "first_unit_spawn";
    static constexpr std::string_view FIRST_ARTIFACT = "first_artifact";
    static constexpr std::string_view FIRST_UNIT_UPGRADE = "first_upgrade_unit";
    static constexpr std::string_view FIRST_TIER_UP = "first_tier_up";
    static constexpr std::string_view FIRST_UNIT_INFO = "first_unit_info";
    static constexpr std::string_view RESEARCH = "research";
    static constexpr std::string_view FIRST_MERGE_EFFECT = "first_merge_effect";
    static constexpr int DEFAULT_MERGE_EFFECT_COUNT = 5;

    bool IsSuccessTutorial(ETutorial tutorial) const override;
    // A level beyond the stored list has not shown its effect yet.
    bool IsFirstMergeEffect(int index) const override;
    void SetTutorial(ETutorial tutorial, bool value) override;
    // Grows the list up to the level when the file held a shorter one.
    void CompleteMergeTutorial(int index) override;
    const std::vector<bool>& MergeEffects() const { return _mergeEffects; }

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    bool* Flag(ETutorial tutorial);
    void InitDictionary();

    bool _isFirstPlay = false;
    bool _isFirstAdWatch = false;
    bool _isFirstUintSpawn = false;
    bool _isFirstUnitUpgrade = false;
    bool _isFirstTierUp = false;
    bool _isFirstArtifact = false;
    bool _isFirstUnitInfo = false;
    bool _isResearch = false;
    std::vector<bool> _mergeEffects;
    std::optional<std::map<ETutorial, bool>> _tutorialData;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
