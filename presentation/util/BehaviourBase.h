#pragma once
// The common base of the game's scene components. It adds nothing.
#include "engine/scene/Component.h"

namespace Quarn::Util {

class BehaviourBase : public Engine::Component {
public:
    ~BehaviourBase() override = 0;
};

inline BehaviourBase::~BehaviourBase() = default;

}  // namespace Quarn::Util
