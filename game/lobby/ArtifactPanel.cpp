/*
 * Fills the artifact tab with cards grouped by rarity and connects it to the pull view and the
 * info view. OnInit indexes the sections, starts BuildCards and hands both views their callbacks.
 * BuildCards waits for icon loads, so a draw can arrive before a card's record exists. Cards,
 * pulls and upgrades therefore share their records by artifact ID through PlayableArtifactHelper:
 * whichever of card and draw comes first rebuilds the record from the saved counters, and the
 * other finds it there. Changed records show on the cards when RefreshView runs.
 */
#include "game/lobby/ArtifactPanel.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/GachaChanceData.h"
#include "framework/localization/Translations.h"
#include "game/data/CurrencyManager.h"
#include "game/data/IArtifactData.h"
#include "game/data/ITimeData.h"
#include "game/data/ITutorialData.h"
#include "game/data/IUserCurrency.h"
#include "game/data/IUserData.h"
#include "game/units/TableEnumFields.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/overlays/SimpleToastManager.h"

namespace Quarn::Lobby {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::ERarity;
using Vexil::Util::DataControl::GetData;
namespace TableRow = Vexil::Mendro;

namespace {

// Without a translation table the key comes back, so a caller has a text in either case.
std::string Translate(const std::string& key) {
    auto* translations = Translations::Instance();
    return translations != nullptr ? translations->GetText(key) : key;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(ArtifactPanel, "ArtifactPanel", ArtifactPanel::RegisterFields(r));

void ArtifactPanel::RegisterFields(Engine::ComponentRegistration<ArtifactPanel>& r) {
    LobbyCategoryPanel::AddBaseFields(r);
    r.Field("_artifactLabels", &ArtifactPanel::_artifactLabels);
    r.Field("_originArtifactItem", &ArtifactPanel::_originArtifactItem);
    r.Field("_lockSprite", &ArtifactPanel::_lockSprite);
    r.Field("_gachaView", &ArtifactPanel::_gachaView);
    r.Field("_artifactInfoView", &ArtifactPanel::_artifactInfoView);
}

void ArtifactPanel::ArtifactLabel::DescribeFields(RecordFields<ArtifactLabel>& f) {
    f.Field("_rtf", &ArtifactLabel::_rtf)
        .Field("_parent", &ArtifactLabel::_parent)
        .Field("_rarity", &ArtifactLabel::_rarity)
        .Field("_cardSprite", &ArtifactLabel::_cardSprite)
        .Field("_labelSprite", &ArtifactLabel::_labelSprite)
        .Field("_panelSprite", &ArtifactLabel::_panelSprite);
}

bool ArtifactPanel::ArtifactLabel::IsActive() const {
    Engine::RectTransform* rtf = _rtf.Get();
    return rtf != nullptr && rtf->GetGameObject()->ActiveSelf();
}

void ArtifactPanel::ArtifactLabel::ActiveLabel(bool active) {
    if (Engine::RectTransform* rtf = _rtf.Get())
        rtf->GetGameObject()->SetActive(active);
}

void ArtifactPanel::ArtifactLabel::UpScaleRayOutGroup() {
    if (Engine::RectTransform* rtf = _rtf.Get()) {
        Engine::Vector2 size = rtf->SizeDelta();
        rtf->SetSizeDelta({size.x, size.y + UPWARD_HEIGHT});
    }
}

float ArtifactPanel::ArtifactLabel::Height() const {
    Engine::RectTransform* rtf = _rtf.Get();
    return rtf != nullptr ? rtf->SizeDelta().y : 0.0f;
}

// Maps a rarity to its section through the index list OnInit builds, so it finds nothing before
// then. The pointer leads into _artifactLabels and holds only while that vector is not resized.
ArtifactPanel::ArtifactLabel* ArtifactPanel::FindLabel(ERarity rarity) {
    for (const auto& [labelRarity, index] : _rarityLabels) {
        if (labelRarity == rarity)
            return &_artifactLabels[index];
    }
    return nullptr;
}

const ArtifactPanel::ArtifactLabel* ArtifactPanel::Label(ERarity rarity) const {
    return const_cast<ArtifactPanel*>(this)->FindLabel(rarity);
}

ArtifactItem* ArtifactPanel::GetItem(int id) const {
    auto found = _artifactItems.find(id);
    return found == _artifactItems.end() ? nullptr : found->second.Get();
}

std::vector<TableRow::ArtifactValueData> ArtifactPanel::GetArtifactValueData(int id) {
    std::vector<TableRow::ArtifactValueData> rows;
    for (const auto& row : GetData<TableRow::ArtifactValueData>::FindAll()) {
        if (row->ArtifactID == id)
            rows.push_back(*row);
    }
    return rows;
}

// Looks for the exact next level: a record at level 4 has one only if its artifact has a row for
// level 5.
bool ArtifactPanel::HasNextLevel(const Quarn::Lobby::ArtifactData& record) {
    for (const auto& row : GetData<TableRow::ArtifactValueData>::FindAll()) {
        if (row->ArtifactID == record.ID && row->level == record.Level + 1)
            return true;
    }
    return false;
}

Engine::Task<void> ArtifactPanel::OnInit() {
    if (Engine::Button* lock = LockBtn()) {
        lock->onClick.AddListener([] {
            Quarn::SimpleToastMessage::SimpleToastManager::Show(Translate(KEY_LOCKED_TOAST),
                                                                {0.0f, 100.0f});
        });
    }
    std::vector<std::shared_ptr<Quarn::GachaItem::GachaProbability>> chances;
    for (const auto& row : GetData<TableRow::GachaChanceData>::FindAll()) {
        if (row->EGachaType == TableRow::EGachaType::Artifact)
            chances.push_back(
                std::make_shared<Quarn::GachaItem::GachaProbability>(row->ERarity, row->Chance));
    }
    _artifactItemList = std::make_unique<Quarn::GachaItem::GachaItemList>(std::move(chances));

    _rarityLabels.clear();
    for (size_t i = 0; i < _artifactLabels.size(); ++i) {
        ArtifactLabel& label = _artifactLabels[i];
        // The first section of a rarity wins. A second one is logged and gets no cards, since
        // BuildCards reaches sections only through the index.
        if (FindLabel(label.Rarity()) != nullptr) {
            Engine::Log::Warning("중복된 " +
                                 std::string(Vexil::Util::DataControl::EnumName(label.Rarity())) +
                                 " 레이블이 존재합니다.");
            continue;
        }
        _rarityLabels.emplace_back(label.Rarity(), i);
        // Hidden until BuildCards finds an artifact of this rarity, so empty sections do not show.
        label.ActiveLabel(false);
    }

    // Not awaited, so the set-up below does not depend on the icons being loaded.
    BuildCards().Forget();

    if (ArtifactGachaView* gacha = _gachaView.Get()) {
        gacha->OnGachaItemResult = [this] { return GachaItemResult(); };
        gacha->OnFreeRewardButtonClicked.Add([this] {
            if (TimeData() != nullptr)
                TimeData()->ArtifactRewardCountDecrease();
        });
        gacha->OnGetCurrencyDiamond = [this] {
            return CurrencyData() != nullptr ? CurrencyData()->Diamond() : 0;
        };
        gacha->OnGachaCostChanged = [this](ECurrency currency, int amount) {
            if (CurrencyData() != nullptr)
                CurrencyData()->ChangeCurrency(currency, amount);
        };
        gacha->OnGetDailyFreeCount = [this] {
            return TimeData() != nullptr ? TimeData()->ArtifactRewardCount() : 0;
        };
        const int freeLeft = TimeData() != nullptr ? TimeData()->ArtifactRewardCount() : 0;
        const bool tutorialDone =
            TutorialData() != nullptr &&
            TutorialData()->IsSuccessTutorial(Quarn::Data::ETutorial::FirstArtifact);
        // The view keeps this pointer, so the list has to stay the same object. BuildCards fills
        // it in place, and records added later are seen too.
        gacha->Init(&_artifactDataList, freeLeft, tutorialDone);
    }
    if (ArtifactInfoView* info = _artifactInfoView.Get()) {
        info->OnArtifactUpgrade = [this] { return ArtifactLevelUp(); };
        info->OnGetArtifactData = [this](int delta) { ChangeArtifactView(delta); };
        info->OnRefresh = [this] { RefreshView(); };
        info->HasNextLevel = [](const Quarn::Lobby::ArtifactData& record) {
            return HasNextLevel(record);
        };
        info->Init();
    }
    // The last section shown so far gets room for one more row.
    for (auto it = _artifactLabels.rbegin(); it != _artifactLabels.rend(); ++it) {
        if (it->IsActive()) {
            it->UpScaleRayOutGroup();
            break;
        }
    }
    CheckUnlockCategory();
    co_return;
}

Engine::Task<void> ArtifactPanel::BuildCards() {
    // Tells after each wait whether the panel still exists; members must not be touched before
    // that test.
    Engine::Ref<ArtifactPanel> self(this);
    _artifactItems.clear();
    _artifactDataList.clear();
    _cardBuildDone = false;
    // Held by value, so the loop has its own list of rows across the waits below.
    const auto rows = GetData<TableRow::ArtifactData>::FindAll();
    for (const auto& row : rows) {
        ArtifactLabel* label = FindLabel(row->ERarity);
        if (label == nullptr) {
            Engine::Log::Error("아티팩트 " + std::to_string(row->ID) + ": no section for " +
                               std::string(Vexil::Util::DataControl::EnumName(row->ERarity)));
            continue;
        }
        label->ActiveLabel(true);
        label->AddCount();
        // A new row begins when the count is one past a full row. With HORITONTAL_COUNT at 4, say,
        // the fifth card (5 % 4 == 1) adds height. The first card also leaves 1, and the test for
        // 3 keeps it out.
        if (label->Count() >= 3 && label->Count() % HORITONTAL_COUNT == 1)
            label->UpScaleRayOutGroup();
        std::shared_ptr<const Quarn::Data::Artifact> saved;
        if (ArtifactData() != nullptr)
            saved = ArtifactData()->GetArtifactData(row->ID);
        ArtifactItem* card = nullptr;
        if (_originArtifactItem.Get() != nullptr && label->Parent() != nullptr) {
            card = Engine::Instantiate(_originArtifactItem.Get(), label->Parent(), false);
            card->GetGameObject()->SetActive(true);
            // Rows of HORITONTAL_COUNT cards, one UPWARD_HEIGHT apart.
            const int index = label->Count() - 1;
            const int column = index % HORITONTAL_COUNT;
            const int line = index / HORITONTAL_COUNT;
            if (Engine::RectTransform* rect = card->GetGameObject()->GetRectTransform())
                rect->SetAnchoredPosition(
                    {(static_cast<float>(column) - (HORITONTAL_COUNT - 1) * 0.5f) * CARD_PITCH,
                     -static_cast<float>(line) * UPWARD_HEIGHT});
            _artifactItems.emplace(row->ID, Engine::Ref<ArtifactItem>(card));
        }
        std::shared_ptr<Engine::Sprite> icon;
        try {
            auto loaded =
                co_await Quarn::Util::AddressableUtil<Engine::Sprite>::AsyncLoadAddressable(
                    row->Icon_Path);
            icon = loaded.first;
        } catch (const Engine::OperationCanceled&) {
            // Cancellation must leave the coroutine and not count as a bad icon, so it is caught
            // first and passed on.
            throw;
        } catch (const std::exception& error) {
            // A bad icon costs that card its picture, not the rest of the tab.
            Engine::Log::Error("아티팩트 아이콘을 불러오지 못했습니다: " + row->Icon_Path + " (" +
                               error.what() + ")");
        }
        // Comes before any member is used again, as the panel may have gone during the load.
        if (self.Get() == nullptr)
            co_return;
        // The second load stands outside the handlers because C++ allows no co_await in a catch
        // block. If it fails too, the card goes on with a null icon.
        if (!icon) {
            try {
                auto fallback =
                    co_await Quarn::Util::AddressableUtil<Engine::Sprite>::AsyncLoadAddressable(
                        KEY_PLACEHOLDER_ICON);
                icon = fallback.first;
            } catch (const Engine::OperationCanceled&) {
                throw;
            } catch (const std::exception&) {
            }
            if (self.Get() == nullptr)
                co_return;
        }
        // The pointer was taken before a wait, so it is fetched anew.
        label = FindLabel(row->ERarity);
        // Asked for only after the waits: a draw made meanwhile has already created the record,
        // and building a second one would split its counts.
        ArtifactRecord record = PlayableArtifactHelper::GetArtifactData(row->ID);
        if (!record) {
            const auto values = GetArtifactValueData(row->ID);
            const ArtifactLevel level = PlayableArtifactHelper::RebuildLevel(
                saved ? saved->Count() : DEFAULT_COUNT, saved ? saved->ConsumedCount() : 0, values);
            record = std::make_shared<Quarn::Lobby::ArtifactData>(
                level.IsUsable, row->ERarity, row->ID, Translate(row->Name), level.Level,
                level.Count, level.NeedCount, level.Value, Translate(row->Desc), row->Before_Text,
                row->After_Text, icon, label->PanelSprite(), label->LabelSprite(), row->EBuff);
            // The helper's answer replaces the local record, so the list and the card below hold
            // the one it gives back for this ID.
            record = PlayableArtifactHelper::TryAddArtifactData(row->ID, record);
        }
        // A record drawn before its card was built has no icon yet.
        if (!record->Icon)
            record->Icon = icon;
        _artifactDataList.push_back(record);
        if (card != nullptr) {
            ArtifactInfoView* info = _artifactInfoView.Get();
            card->Init(
                record,
                [info](const ArtifactRecord& shown) {
                    if (info != nullptr)
                        info->Show(shown);
                },
                label->CardSprite(), _lockSprite);
        }
    }
    _cardBuildDone = true;
    CheckRedDot();
}

// Draws in two steps, first a rarity by chance and then one artifact row of that rarity. Null
// means that one of the steps found nothing; no record has been changed by then, so
// ArtifactGachaView can simply try again.
ArtifactRecord ArtifactPanel::GachaItemResult() {
    if (!_artifactItemList)
        return nullptr;
    auto picked = _artifactItemList->GetGachaItem();
    if (!picked)
        return nullptr;
    std::vector<TableRow::ArtifactData> candidates;
    for (const auto& row : GetData<TableRow::ArtifactData>::FindAll()) {
        if (row->ERarity == picked->Rarity)
            candidates.push_back(*row);
    }
    if (candidates.empty())
        return nullptr;
    // The upper bound must be exclusive: four candidates need an index from 0 to 3. The reference
    // points into the local list, which lives to the end of the call.
    const TableRow::ArtifactData& row = candidates[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    ArtifactRecord record = PlayableArtifactHelper::GetArtifactData(row.ID);
    if (record) {
        record->AddCount();
    } else {
        // Drawn before its card was built: the record comes from the saved
        // counters like any other, then takes this copy.
        std::shared_ptr<const Quarn::Data::Artifact> saved;
        if (ArtifactData() != nullptr)
            saved = ArtifactData()->GetArtifactData(row.ID);
        const ArtifactLevel level = PlayableArtifactHelper::RebuildLevel(
            saved ? saved->Count() : 0, saved ? saved->ConsumedCount() : 0,
            GetArtifactValueData(row.ID));
        const ArtifactLabel* label = FindLabel(row.ERarity);
        // The counters were read before AddArtifact below, so the copy just drawn is added here by
        // hand: a rebuilt count of 3 starts the record at 4. The icon stays null until BuildCards
        // supplies it.
        record = std::make_shared<Quarn::Lobby::ArtifactData>(
            true, row.ERarity, row.ID, Translate(row.Name), level.Level, level.Count + 1,
            level.NeedCount, level.Value, Translate(row.Desc), row.Before_Text, row.After_Text,
            nullptr, label ? label->PanelSprite() : nullptr, label ? label->LabelSprite() : nullptr,
            row.EBuff);
        record = PlayableArtifactHelper::TryAddArtifactData(row.ID, record);
    }
    record->IsUsable = true;
    PlayableArtifactHelper::AddArtifact(row.ID);
    RefreshView();
    return record;
}

ArtifactRecord ArtifactPanel::SelectArtifact() {
    ArtifactInfoView* info = _artifactInfoView.Get();
    return info != nullptr ? info->SelectedArtifact() : nullptr;
}

// Raises the selected artifact by one level if a row for the next level exists and enough copies
// are held. At level 3 with 7 copies and a need of 5, the row of level 4 is applied and 5 copies
// are consumed. With a selection, the helper's record is returned whether or not the level
// changed.
ArtifactRecord ArtifactPanel::ArtifactLevelUp() {
    ArtifactRecord selected = SelectArtifact();
    if (!selected) {
        Engine::Log::Error("선택된 아티펙트의 데이터가 없습니다.");
        return nullptr;
    }
    const int id = selected->ID;
    for (const auto& row : GetArtifactValueData(id)) {
        if (row.level != selected->Level + 1)
            continue;
        // Copied before ArtifactUpgrade, which is given the new row's need; ConsumeArtifact has to
        // take the old one.
        const int spent = selected->NeedCount;
        // A need of 0 or less refuses the upgrade, so no level is gained for nothing.
        if (spent <= 0 || selected->Count < spent)
            break;
        PlayableArtifactHelper::ArtifactUpgrade(id, row.levelUp_need, row.value);
        PlayableArtifactHelper::ConsumeArtifact(id, spent);
        break;
    }
    return PlayableArtifactHelper::GetArtifactData(id);
}

void ArtifactPanel::ChangeArtifactView(int delta) {
    ArtifactInfoView* info = _artifactInfoView.Get();
    if (info == nullptr || _artifactDataList.empty())
        return;
    const auto& list = _artifactDataList;
    // Compares shared pointers, so it matches only the very same record object. If that is not in
    // the list, the step starts from index 0.
    auto found = std::find(list.begin(), list.end(), info->SelectedArtifact());
    int index = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    index += delta;
    const int size = static_cast<int>(list.size());
    // Steps past one end go to the other: with 5 records, 4 + 1 gives 0 and 0 - 1 gives 4. Larger
    // steps are not carried over: 4 + 3 gives 0 too.
    if (index < 0)
        index = size - 1;
    else if (index >= size)
        index = 0;
    info->SelectArtifact(list[static_cast<size_t>(index)]);
}

void ArtifactPanel::CheckUnlockCategory() {
    const int unlockLevel = ConfigValues::GetIntValue(ConfigValues::KEY_ARTIFACT_UNLOCK_LEVEL);
    // Without user data the tab stays locked. Reaching the unlock level is enough: at 5, stage 4
    // is locked and stage 5 is open.
    const bool locked = UserData() == nullptr || UserData()->StageLevel() < unlockLevel;
    if (locked)
        ShowLocked();
    else
        OpenCategory();
}

void ArtifactPanel::OnShow() {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    // All are hidden first, so that what an earlier tab had shown does not stay beside coin and
    // diamond.
    currencies.AllHideCurrencyView();
    currencies.ShowCurrencyView(ECurrency::Coin);
    currencies.ShowCurrencyView(ECurrency::Diamond);
    RefreshView();
}

void ArtifactPanel::OnHide() {
    if (ArtifactInfoView* info = _artifactInfoView.Get())
        info->Hide();
}

void ArtifactPanel::OnRefresh() {
    CheckUnlockCategory();
}

void ArtifactPanel::RefreshView() {
    for (const auto& [id, item] : _artifactItems) {
        ArtifactItem* card = item.Get();
        ArtifactRecord record = PlayableArtifactHelper::GetArtifactData(id);
        if (card == nullptr || !record)
            continue;
        // Sets the flag on records whose counters show the artifact is owned, and never takes it
        // away. Level 1 with no copies does not count as owned.
        if (!record->IsUsable && (record->Level >= 2 || record->Count > 0))
            record->IsUsable = true;
        const ArtifactLabel* label = FindLabel(record->ERarity);
        card->Refresh(record, label ? label->CardSprite() : nullptr, _lockSprite);
    }
}

void ArtifactPanel::CheckRedDot() {
    Engine::GameObject* icon = ThumbnailIcon();
    // Without a visible thumbnail the dot goes off, and neither the pull view nor the cards are
    // asked.
    if (icon == nullptr || !icon->ActiveSelf()) {
        RedDotOnOff(false);
        return;
    }
    bool dot = _gachaView.Get() != nullptr && _gachaView->CheckRedDot();
    for (const auto& [id, item] : _artifactItems) {
        if (item.Get() != nullptr && item->CheckRedDot())
            dot = true;
    }
    RedDotOnOff(dot);
}

}  // namespace Quarn::Lobby
