/*
 * Turns card type names into ECardType values and lists the fields of the card look by name.
 */
#include "game/lobby/UpgradeCardResource.h"

#include "engine/assets/AssetFields.h"
#include "engine/assets/JsonValues.h"

namespace Quarn::Lobby {

// The position in names is the enum value, so "Lock" at index 2 gives ECardType::Lock. Names, loop
// bound and enum must change together. Matching is exact and case-sensitive; on failure out keeps
// its old value.
bool TryParseEnumName(std::string_view name, ECardType& out) {
    static constexpr std::string_view names[] = {"Default", "Max", "Lock"};
    for (int i = 0; i < 3; ++i) {
        if (name == names[i]) {
            out = static_cast<ECardType>(i);
            return true;
        }
    }
    return false;
}

void UpgradeCardResource::DescribeFields(RecordFields<UpgradeCardResource>& f) {
    f.Field("_cardType", &UpgradeCardResource::_cardType)
        .Field("_cardSprite", &UpgradeCardResource::_cardSprite)
        .Field("priceMaterial", &UpgradeCardResource::priceMaterial)
        .Field("_nameColor", &UpgradeCardResource::_nameColor)
        .Field("_thumbnailColor", &UpgradeCardResource::_thumbnailColor)
        .Field("_upgradeNameColor", &UpgradeCardResource::_upgradeNameColor)
        .Field("_upgradeValueColor", &UpgradeCardResource::_upgradeValueColor)
        .Field("_priceColor", &UpgradeCardResource::_priceColor);
}

}  // namespace Quarn::Lobby
