/*
 * Turns data rows into ability objects through one program-wide table of builders keyed by ability
 * kind. AddAbility checks the row, runs the builder and files the result in the caller's set.
 * Registering or removing a builder edits that same table, so it affects rows added afterwards and
 * leaves abilities already built alone.
 */
#include "game/units/ability/AbilityFactory.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/data/EnumNames.h"
#include "framework/data/UnitAbilityExtension.h"
#include "game/units/ability/Abilities.h"

namespace Quarn::Units {

using Vexil::Mendro::EAbility;

// The game's seven abilities; each builder reads exactly the values
// UnitAbilityExtension::ValueCount names.
std::map<EAbility, AbilityFactory::Builder>& AbilityFactory::Builders() {
    // Filled on the first call, so the built-in kinds are in place before a registration can reach
    // the table, even one made during static initialisation.
    static std::map<EAbility, Builder> builders = [] {
        std::map<EAbility, Builder> made;
        made.emplace(EAbility::Sneak,
                     [](const std::vector<float>&) { return std::make_shared<Hide>(); });
        // Builders index the values without checking; the size test in AddAbility is what keeps
        // v[1] in range. Values {0.5, 2} give ChargeAttackDamagePercent 0.5 and Force 2.
        made.emplace(EAbility::Knockback, [](const std::vector<float>& v) {
            return std::make_shared<Charging>(v[0], v[1]);
        });
        made.emplace(EAbility::SlowDebuff, [](const std::vector<float>& v) {
            return std::make_shared<SlowDeBuff>(v[0], v[1]);
        });
        made.emplace(EAbility::Shield, [](const std::vector<float>& v) {
            return std::make_shared<ProjectTileAvoid>(v[0]);
        });
        made.emplace(EAbility::HeadShot,
                     [](const std::vector<float>& v) { return std::make_shared<HeadShot>(v[0]); });
        made.emplace(EAbility::DoubleAttack, [](const std::vector<float>& v) {
            return std::make_shared<DoubleAttack>(v[0]);
        });
        made.emplace(EAbility::AreaDamage, [](const std::vector<float>& v) {
            return std::make_shared<AreaAttack>(v[0], v[1]);
        });
        return made;
    }();
    return builders;
}

void AbilityFactory::RemoveBuilder(EAbility kind) {
    Builders().erase(kind);
}

void AbilityFactory::RegisterBuilder(EAbility kind, Builder builder) {
    // emplace leaves an existing entry untouched, so replacing a builder takes RemoveBuilder
    // first.
    Builders().emplace(kind, std::move(builder));
}

bool AbilityFactory::HasBuilder(EAbility kind) {
    return Builders().count(kind) != 0;
}

std::shared_ptr<UnitAbility> AbilityFactory::AddAbility(
    Ability& ability, const Vexil::Mendro::UnitAbilityData& data) {
    // Comes before the lookup and logs nothing. It holds for Sneak too: its builder reads no
    // value, yet its row needs at least one to produce an ability.
    if (data.value.empty())
        return nullptr;
    auto found = Builders().find(data.EAbility);
    if (found == Builders().end()) {
        Engine::Log::Error("EAbility " + Vexil::Util::DataControl::EnumText(data.EAbility) +
                           " is not defined in the abilities dictionary.");
        return nullptr;
    }
    size_t needed = Vexil::Mendro::UnitAbilityExtension::ValueCount(data.EAbility);
    // Surplus values pass and are ignored. A Knockback row with one value is refused, since its
    // builder reads two.
    if (data.value.size() < needed) {
        Engine::Log::Error("UnitAbility row " + std::to_string(data.ID) + " (" +
                           Vexil::Util::DataControl::EnumText(data.EAbility) + ") has " +
                           std::to_string(data.value.size()) + " values where " +
                           std::to_string(needed) + " are needed; the ability is left out");
        return nullptr;
    }
    std::shared_ptr<UnitAbility> made = found->second(data.value);
    // A builder may return null, which is passed on without filing. The result of Add is not
    // looked at, so an object that acts at no moment is still returned but is in no list.
    if (made != nullptr)
        ability.Add(made);
    return made;
}

}  // namespace Quarn::Units
