#pragma once
// What can be pushed, slowed, and (declared, implemented by nothing) walked.
#include "engine/core/Math.h"

namespace Engine {
class NavMeshAgent;
}

namespace Quarn::Units {

class IMoveable {
public:
    virtual ~IMoveable() = default;
    virtual void KnockBack(Engine::Vector3 direction, float force) = 0;
};

class IBuffable {
public:
    virtual ~IBuffable() = default;
    virtual void Slow(float slowAmount, float duration) = 0;
};

class IAgentable {
public:
    virtual ~IAgentable() = default;
    virtual Engine::NavMeshAgent* Agent() const = 0;
    virtual Engine::Vector3 Destination() const = 0;
    virtual void SetAgent() = 0;
};

}  // namespace Quarn::Units
