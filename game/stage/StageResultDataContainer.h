#pragma once
// How a stage ended, carried from the stage model to the result view.
namespace Quarn::Stage {

enum class EResult { Victory = 0, Defeat = 1 };

class StageResultDataContainer {
public:
    StageResultDataContainer() = default;
    StageResultDataContainer(EResult result, int stageNumber, int getCoin, int getDiamond,
                             bool isActiveRewardButton)
        : Result(result),
          StageNumber(stageNumber),
          GetCoin(getCoin),
          GetDiamond(getDiamond),
          IsActiveRewardButton(isActiveRewardButton) {}

    EResult Result = EResult::Victory;
    // Always 1; the result view does not read it.
    int StageNumber = 0;
    // The collected coins with the gold-gain bonus: what leaving credits.
    int GetCoin = 0;
    int GetDiamond = 0;
    // The doubled reward after an advertisement is offered.
    bool IsActiveRewardButton = false;
};

// Has no members; nothing makes one.
class StageEventHandler {
public:
    StageEventHandler() = default;
};

}  // namespace Quarn::Stage
