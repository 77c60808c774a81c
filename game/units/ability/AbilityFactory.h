#pragma once
// Turns an ability row into an ability object and files it in a unit's set.
// The game's seven ability kinds have builders; a row whose kind has none,
// or with fewer values than its builder reads, is reported and left out.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "game/units/ability/Ability.h"

namespace Quarn::Units {

class AbilityFactory {
public:
    using Builder = std::function<std::shared_ptr<UnitAbility>(const std::vector<float>& values)>;

    // The new ability, filed in `ability` under every moment it acts at; null
    // for a row without values or whose kind has no builder (written to the
    // engine's error log).
    static std::shared_ptr<UnitAbility> AddAbility(Ability& ability,
                                                   const Vexil::Mendro::UnitAbilityData& data);
    // A builder for one kind, kept for the life of the program; the first
    // registration of a kind wins.
    static void RegisterBuilder(Vexil::Mendro::EAbility kind, Builder builder);
    static bool HasBuilder(Vexil::Mendro::EAbility kind);
    // Takes a kind's builder away (tests that lent a kind one give it back).
    static void RemoveBuilder(Vexil::Mendro::EAbility kind);

private:
    static std::map<Vexil::Mendro::EAbility, Builder>& Builders();
};

}  // namespace Quarn::Units
