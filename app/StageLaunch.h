#pragma once
// `zembrant --stage N`: once start-up has finished, stage N starts as the
// lobby's start button would start it, only without the stamina. A stage
// without a row in the stage table, or one the save has not opened yet, is
// refused: the run ends and says why.
#include <string>

#include "engine/scene/Component.h"

namespace Zembrant {

class StageLaunch : public Engine::Component {
public:
    enum class State { Waiting, Started, Refused };

    // On an object of its own, kept across scenes.
    static StageLaunch* Create(int stageLevel);

    State GetState() const { return _state; }
    // Why the stage was refused.
    const std::string& Error() const { return _error; }
    int StageLevel() const { return _stageLevel; }

    void Update() override;

private:
    bool StartUpFinished() const;
    void Launch();
    void Refuse(std::string reason);

    int _stageLevel = 0;
    State _state = State::Waiting;
    std::string _error;
};

}  // namespace Zembrant
