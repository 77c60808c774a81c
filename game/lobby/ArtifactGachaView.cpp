/*
 * Runs the artifact pulls: a press is checked, ResultGachaItem draws through the OnGachaItemResult
 * callback, and the result view shows what came out. Balances, charges and the saved daily count
 * pass through callbacks set from outside. _isPlayGacha is the state shared by both kinds of pull:
 * it goes up when a pull starts, blocks further presses, and comes down when the result view hides
 * or the pull yields nothing.
 */
#include "game/lobby/ArtifactGachaView.h"

#include <algorithm>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "framework/data/ConfigValues.h"
#include "framework/localization/Translations.h"
#include "game/data/SaveBatch.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/util/CurrencyFormater.h"
#include "services/ads/WatchRewardManager.h"

namespace Quarn::Lobby {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;

namespace {

// Without a translation table the key itself is shown, so the player still gets a message.
void Toast(const char* key) {
    auto* translations = Translations::Instance();
    Quarn::SimpleToastMessage::SimpleToastManager::Show(
        translations != nullptr ? translations->GetText(key) : std::string(key), {0.0f, 0.0f});
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(ArtifactGachaView, "ArtifactGachaView",
                            ArtifactGachaView::RegisterFields(r));

void ArtifactGachaView::RegisterFields(Engine::ComponentRegistration<ArtifactGachaView>& r) {
    r.Field("_freeRewardButtonSprites", &ArtifactGachaView::_freeRewardButtonSprites);
    r.Field("_freeRewardButton", &ArtifactGachaView::_freeRewardButton);
    r.Field("_gachaButton_x1", &ArtifactGachaView::_gachaButton_x1);
    r.Field("_gachaButton_x10", &ArtifactGachaView::_gachaButton_x10);
    r.Field("_infoEnterButton", &ArtifactGachaView::_infoEnterButton);
    r.Field("_infoExitButton", &ArtifactGachaView::_infoExitButton);
    r.Field("gachaView", &ArtifactGachaView::gachaView);
    r.Field("_gachaProbView", &ArtifactGachaView::_gachaProbView);
    r.Field("_dailyFreeCountTMP", &ArtifactGachaView::_dailyFreeCountTMP);
    r.Field("_gachaCostX1TMP", &ArtifactGachaView::_gachaCostX1TMP);
    r.Field("_gachaCostX10TMP", &ArtifactGachaView::_gachaCostX10TMP);
}

int ArtifactGachaView::GachaCost(int count, int costPerPull, bool isFree) {
    if (isFree || count <= 0)
        return 0;
    int cost = count * std::max(costPerPull, 0);
    // The discount belongs to exactly ten pulls. At 30 each, ten cost 300 - 50 = 250, while nine
    // cost 270; at 4 each the ten-pull would reach -10 and is raised to 0.
    if (count == 10)
        cost -= GACHA_DISCOUNT_VALUE;
    return std::max(cost, 0);
}

void ArtifactGachaView::Init(std::vector<ArtifactRecord>* artifacts, int dailyFreeCount,
                             bool tutorialCompleted) {
    _artifactDatas = artifacts;
    _dailyFreeCount = dailyFreeCount;
    _gachaCost = ConfigValues::GetIntValue(ConfigValues::KEY_ARTIFACT_GACHA_COST);
    _isFree = !tutorialCompleted;
    _isPlayGacha = false;
    RefreshDailyGachaButton();
    // The labels show the plain price even while the first press is free.
    if (Engine::Text* x1 = _gachaCostX1TMP.Get())
        x1->SetText(Quarn::Util::CurrencyFormater::FormatNumber(GachaCost(1, _gachaCost, false)));
    if (Engine::Text* x10 = _gachaCostX10TMP.Get())
        x10->SetText(Quarn::Util::CurrencyFormater::FormatNumber(GachaCost(10, _gachaCost, false)));
    // Init may run again with new data, but the listeners are added just once; a second set would
    // answer each press twice.
    if (!_bound) {
        _bound = true;
        if (Engine::Button* free = _freeRewardButton.Get())
            free->onClick.AddListener([this] { FreeRewardButtonClicked(); });
        if (Engine::Button* one = _gachaButton_x1.Get())
            one->onClick.AddListener([this] { GachaButtonClicked(1); });
        if (Engine::Button* ten = _gachaButton_x10.Get())
            ten->onClick.AddListener([this] { GachaButtonClicked(10); });
        if (Engine::Button* enter = _infoEnterButton.Get())
            enter->onClick.AddListener([this] { ShowProbInfoPopup(); });
        if (Engine::Button* exit = _infoExitButton.Get())
            exit->onClick.AddListener([this] { HideProbInfoPopup(); });
        if (ArtifactResultGachaView* result = gachaView.Get())
            result->OnHide.Add([this] { _isPlayGacha = false; });
    }
    HideProbInfoPopup();
    if (ArtifactResultGachaView* result = gachaView.Get())
        result->Init();
    _isPlayGacha = false;
}

void ArtifactGachaView::RefreshDailyGachaButton() {
    // Sprite 0 stands for free pulls left, sprite 1 for none. With fewer than two sprites the
    // image stays as it is.
    if (Engine::Button* free = _freeRewardButton.Get()) {
        if (auto* image = free->GetComponent<Engine::Image>();
            image != nullptr && _freeRewardButtonSprites.size() >= 2)
            image->sprite = _freeRewardButtonSprites[_dailyFreeCount < 1 ? 1 : 0];
    }
    if (Engine::Text* text = _dailyFreeCountTMP.Get())
        text->SetText("Free (" + std::to_string(_dailyFreeCount) + "/" +
                      std::to_string(DAILY_FREE_TOTAL) + ")");
}

void ArtifactGachaView::Update() {
    // The saved count is not polled during a pull, so the button does not change under it. Once
    // the flag is down, the saved count replaces the local one.
    if (!OnGetDailyFreeCount || _isPlayGacha)
        return;
    int saved = OnGetDailyFreeCount();
    if (saved != _dailyFreeCount) {
        _dailyFreeCount = saved;
        RefreshDailyGachaButton();
    }
}

void ArtifactGachaView::ShowProbInfoPopup() {
    if (Engine::GameObject* popup = _gachaProbView.Get())
        popup->SetActive(true);
}

void ArtifactGachaView::HideProbInfoPopup() {
    if (Engine::GameObject* popup = _gachaProbView.Get())
        popup->SetActive(false);
}

bool ArtifactGachaView::CheckRedDot() const {
    // The balance is compared with the price of one pull; without the balance callback there is no
    // dot.
    return OnGetCurrencyDiamond && OnGetCurrencyDiamond() >= _gachaCost;
}

void ArtifactGachaView::GachaButtonClicked(int count) {
    if (_isPlayGacha)
        return;
    const int cost = GachaCost(count, _gachaCost, _isFree);
    if (OnGetCurrencyDiamond && OnGetCurrencyDiamond() < cost) {
        Toast(KEY_NO_DIAMONDS);
        return;
    }
    // The draws and their price reach the save file in one write.
    Quarn::Data::SaveBatch pull;
    // The price above is worked out before this line; clearing the flag earlier would charge the
    // first press.
    _isFree = false;
    _isPlayGacha = true;
    if (!ResultGachaItem(count)) {
        // Nothing was drawn, so nothing is charged.
        _isPlayGacha = false;
        return;
    }
    // The charge follows the draws, and the amount is negative because the callback takes a change
    // of balance. A free press passes 0.
    if (OnGachaCostChanged)
        OnGachaCostChanged(ECurrency::Diamond, -cost);
}

bool ArtifactGachaView::ResultGachaItem(int count) {
    std::vector<ArtifactRecord> results;
    results.reserve(static_cast<size_t>(std::max(count, 0)));
    {
        // Every draw adds to the save: the file is written once, after the
        // last of them (with the price, when a paid pull holds the batch).
        Quarn::Data::SaveBatch draws;
        for (int i = 0; i < count; ++i) {
            ArtifactRecord drawn;
            for (int attempt = 0; attempt < MAX_DRAW_ATTEMPTS && !drawn && OnGachaItemResult;
                 ++attempt)
                drawn = OnGachaItemResult();
            // Reached when each of the MAX_DRAW_ATTEMPTS tries came back null, or at once when no
            // draw callback is set.
            if (!drawn) {
                Engine::Log::Error(
                    "No artifact could be drawn: no rarity with a chance holds an artifact");
                // An empty first draw fails the whole pull. A later one ends it early and keeps
                // the artifacts already drawn: if the fourth fails, three are shown.
                if (results.empty())
                    return false;
                break;
            }
            results.push_back(std::move(drawn));
        }
    }
    if (ArtifactResultGachaView* result = gachaView.Get()) {
        // Static, so the empty list outlives the call. Both branches below are lvalues, so
        // choosing between them copies no list.
        static const std::vector<ArtifactRecord> none;
        result->Show(results, _artifactDatas != nullptr ? *_artifactDatas : none);
    }
    return true;
}

void ArtifactGachaView::FreeRewardButtonClicked() {
    if (_dailyFreeCount <= 0) {
        Toast(KEY_DAILY_LIMIT);
        return;
    }
    if (_isPlayGacha)
        return;
    // Set before the advertisement starts, so that no other pull begins while it plays.
    _isPlayGacha = true;
    auto granted = [this] {
        Quarn::Data::SaveBatch pull;
        // The count goes down only after a draw succeeded, so a failed one does not use up a free
        // pull.
        if (!ResultGachaItem(1))
            return;
        --_dailyFreeCount;
        OnFreeRewardButtonClicked.Invoke();
        RefreshDailyGachaButton();
    };
    // Whatever the advertisement's outcome, the pull buttons work again
    // unless a result view is now open (its close clears the flag).
    auto closed = [this] {
        ArtifactResultGachaView* result = gachaView.Get();
        if (result == nullptr || !result->IsShown())
            _isPlayGacha = false;
    };
    if (WatchAd)
        WatchAd(granted, closed);
    else
        Quarn::Ads::WatchRewardManager::Instance()->Watch(granted, AD_PLACEMENT, closed);
}

}  // namespace Quarn::Lobby
