#pragma once
// A weighted draw: one entry picked with a probability proportional to its
// chance. The weights need not add up to anything in particular.
#include <memory>
#include <vector>

#include "framework/data/TableEnums.h"

namespace Quarn::GachaItem {

class GachaProbability {
public:
    GachaProbability(Vexil::Mendro::ERarity rarity, float chance)
        : Rarity(rarity), Chance(chance) {}
    Vexil::Mendro::ERarity Rarity;
    float Chance;
};

class GachaItemList {
public:
    explicit GachaItemList(std::vector<std::shared_ptr<GachaProbability>> probabilities)
        : _probabilities(std::move(probabilities)) {}

    // The picked entry itself, or null (with an error line) for an empty list.
    std::shared_ptr<GachaProbability> GetGachaItem() const;
    // The entry a given draw between 0 and the total picks.
    std::shared_ptr<GachaProbability> GetGachaItemAt(float draw) const;

private:
    std::vector<std::shared_ptr<GachaProbability>> _probabilities;
};

}  // namespace Quarn::GachaItem
