#pragma once
// A sprite of text on a unit's figure (its name tag and tier numeral) that
// reads the right way round whichever way the figure faces: the figure
// turns by a mirrored scale, and the label mirrors its sprite back.
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Units {

class UnitLabel : public Quarn::Util::BehaviourBase {
public:
    void LateUpdate() override;
};

}  // namespace Quarn::Units
