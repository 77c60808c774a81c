#include "game/stage/skill/SkillSelectionManager.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace Quarn::Stage {

SkillSelectionManager& SkillSelectionManager::Instance() {
    static std::unique_ptr<SkillSelectionManager> instance;
    if (!instance) {
        instance = std::make_unique<SkillSelectionManager>();
        Engine::StaticReset::Register("Quarn::Stage::SkillSelectionManager",
                                      [] { instance.reset(); });
    }
    return *instance;
}

}  // namespace Quarn::Stage
