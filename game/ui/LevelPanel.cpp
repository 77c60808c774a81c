#include "game/ui/LevelPanel.h"

#include "framework/data/GetData.h"
#include "framework/data/rows/TierData.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "presentation/assets/ResourceUtil.h"

namespace Quarn::Lobby {
namespace {

using Vexil::Mendro::TierData;
using Vexil::Util::DataControl::GetData;

// The saved unit tier, counted from 1; 1 before the save file is loaded.
int SavedTier() {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    return save != nullptr ? save->UnitData().Tier() : 1;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(LevelPanel, "LevelPanel", LevelPanel::RegisterFields(r));

void LevelPanel::RegisterFields(Engine::ComponentRegistration<LevelPanel>& r) {
    CurrencyPanelBase::AddBaseFields(r);
    r.Field("_tierImage", &LevelPanel::_tierImage);
    r.Field("_tierNameTMP", &LevelPanel::_tierNameTMP);
}

void LevelPanel::OnInit(Quarn::Data::IUserCurrency*) {
    int tier = SavedTier();
    // The panel is made while the tier sprites may still be loading; a
    // sprite not there yet comes when the panel is first shown.
    if (Quarn::Util::ResourceUtil::HasTierSprite(tier - 1))
        UpdateTierImage(tier);
    if (Engine::Text* name = _tierNameTMP.Get())
        TranslationsUtil::TranslateText(name, GetData<TierData>::Find(tier)->name, 2);
}

std::string LevelPanel::OnCurrencyText(int) {
    int tier = SavedTier();
    UpdateTierImage(tier);
    if (Engine::Text* name = _tierNameTMP.Get())
        name->SetText(Translations::Instance()->GetText(GetData<TierData>::Find(tier)->name));
    return std::string();
}

void LevelPanel::UpdateTierImage(int tier) {
    // A tier without a sprite logs and clears the image.
    if (Engine::Image* image = _tierImage.Get())
        image->sprite = Quarn::Util::ResourceUtil::GetTierSprite(tier - 1);
}

}  // namespace Quarn::Lobby
