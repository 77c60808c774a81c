#pragma once
// The pull buttons of the artifact tab: one pull, ten pulls at a discount,
// and a few free pulls a day paid by a rewarded advertisement. Before the
// first-artifact tutorial is done, the first press costs nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/ArtifactViews.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

using ArtifactGachaEventHandler = std::function<ArtifactRecord()>;
using GetPlayableCurrency = std::function<int()>;

// How a free pull's advertisement ended, for whoever stands in for the ads.
using ArtifactAdWatcher =
    std::function<void(std::function<void()> onGranted, std::function<void()> onClosed)>;

class ArtifactGachaView : public Quarn::Util::BehaviourBase {
public:
    static constexpr int GACHA_DISCOUNT_VALUE = 50;
    static constexpr int DAILY_FREE_TOTAL = 2;
    // A draw that never yields an artifact gives up after this many tries.
    static constexpr int MAX_DRAW_ATTEMPTS = 64;
    static constexpr const char* KEY_NO_DIAMONDS = "토스트_다이아몬드_부족";
    static constexpr const char* KEY_DAILY_LIMIT = "토스트_데일리_리워드_초과";
    static constexpr const char* AD_PLACEMENT = "Artifact";

    const char* TypeName() const override { return "ArtifactGachaView"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactGachaView>& r);

    Engine::Event<void()> OnFreeRewardButtonClicked;
    ArtifactGachaEventHandler OnGachaItemResult;
    GetPlayableCurrency OnGetCurrencyDiamond;
    // The free pulls left today as saved: the daily reset restores them
    // while the lobby is open, and the button follows.
    GetPlayableCurrency OnGetDailyFreeCount;
    std::function<void(Vexil::Mendro::ECurrency, int)> OnGachaCostChanged;
    // The rewarded advertisement; the real one unless a test sets its own.
    ArtifactAdWatcher WatchAd;

    // Diamonds of `count` pulls at `costPerPull` each: the ten-pull takes
    // its discount off, and no pull ever costs less than nothing.
    static int GachaCost(int count, int costPerPull, bool isFree);

    void Init(std::vector<ArtifactRecord>* artifacts, int dailyFreeCount, bool tutorialCompleted);
    void RefreshDailyGachaButton();
    void ShowProbInfoPopup();
    void HideProbInfoPopup();
    bool CheckRedDot() const;
    void FreeRewardButtonClicked();
    void GachaButtonClicked(int count);
    // Draws `count` artifacts and shows them; false when a draw found nothing.
    bool ResultGachaItem(int count);
    void Release() {}
    void Update() override;

    bool IsPlayGacha() const { return _isPlayGacha; }
    bool IsFree() const { return _isFree; }
    int DailyFreeCount() const { return _dailyFreeCount; }
    int CostPerPull() const { return _gachaCost; }
    ArtifactResultGachaView* ResultView() const { return gachaView.Get(); }
    Engine::Text* DailyFreeText() const { return _dailyFreeCountTMP.Get(); }
    Engine::Button* FreeButton() const { return _freeRewardButton.Get(); }
    Engine::Button* GachaButtonX1() const { return _gachaButton_x1.Get(); }
    Engine::Button* GachaButtonX10() const { return _gachaButton_x10.Get(); }
    Engine::GameObject* ProbView() const { return _gachaProbView.Get(); }

private:
    std::vector<std::shared_ptr<Engine::Sprite>> _freeRewardButtonSprites;
    Engine::Ref<Engine::Button> _freeRewardButton;
    Engine::Ref<Engine::Button> _gachaButton_x1;
    Engine::Ref<Engine::Button> _gachaButton_x10;
    Engine::Ref<Engine::Button> _infoEnterButton;
    Engine::Ref<Engine::Button> _infoExitButton;
    Engine::Ref<ArtifactResultGachaView> gachaView;
    Engine::Ref<Engine::GameObject> _gachaProbView;
    Engine::Ref<Engine::Text> _dailyFreeCountTMP;
    Engine::Ref<Engine::Text> _gachaCostX1TMP;
    Engine::Ref<Engine::Text> _gachaCostX10TMP;

    std::vector<ArtifactRecord>* _artifactDatas = nullptr;
    bool _isFree = false;
    bool _isPlayGacha = false;
    int _gachaCost = 0;
    int _dailyFreeCount = 0;
    bool _bound = false;
};

}  // namespace Quarn::Lobby
