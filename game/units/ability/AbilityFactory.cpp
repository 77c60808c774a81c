#include "game/units/ability/AbilityFactory.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/data/EnumNames.h"

namespace Quarn::Units {

using Vexil::Mendro::EAbility;

std::map<EAbility, AbilityFactory::Builder>& AbilityFactory::Builders() {
    static std::map<EAbility, Builder> builders;
    return builders;
}

void AbilityFactory::RegisterBuilder(EAbility kind, Builder builder) {
    Builders().emplace(kind, std::move(builder));
}

bool AbilityFactory::HasBuilder(EAbility kind) {
    return Builders().count(kind) != 0;
}

std::shared_ptr<UnitAbility> AbilityFactory::AddAbility(
    Ability& ability, const Vexil::Mendro::UnitAbilityData& data) {
    if (data.value.empty())
        return nullptr;
    auto found = Builders().find(data.EAbility);
    if (found == Builders().end()) {
        Engine::Log::Error("EAbility " + Vexil::Util::DataControl::EnumText(data.EAbility) +
                           " is not defined in the abilities dictionary.");
        return nullptr;
    }
    std::shared_ptr<UnitAbility> made = found->second(data.value);
    if (made != nullptr)
        ability.Add(made);
    return made;
}

}  // namespace Quarn::Units
