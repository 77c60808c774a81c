/*
 * Splits the lobby screen into IView, the narrow interface a manager calls, and LobbyView, the
 * scene component behind it. Init hands over the save and the currency callback, ShowLobbyView
 * opens the screen on a save, and Hide closes it. Tabs are looked up by category in a list of
 * pairs, and one of them is remembered as selected. The tutorial checks run as a cancellable task,
 * and the token source held for it also serves as the sign that checks are pending.
 */
#pragma once
// The lobby screen: a row of tabs, one page each, over which the currency
// bars are drawn. It always opens on the Stage tab; after each opening, once
// the loading fade is over, it checks which lobby tutorial is due.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/ELobbyCategory.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/LobbyUnitView.h"
#include "game/lobby/RecordFields.h"
#include "game/lobby/TutorialSteps.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Data {
// A forward declaration is enough because the save appears here as a reference or a pointer. Code
// that reads its members has to include its header.
class SaveData_User;
}

namespace Quarn::Lobby {

using CurrencyRewardHandler = std::function<void(Vexil::Mendro::ECurrency, int)>;

// The lobby view as the lobby manager sees it.
class IView {
public:
    // Virtual, so that a view may be destroyed through an IView pointer.
    virtual ~IView() = default;
    // An empty std::function is accepted by the type, but calling one throws
    // std::bad_function_call.
    virtual void Init(Quarn::Data::SaveData_User& userData,
                      CurrencyRewardHandler onCurrencyReward) = 0;
    virtual void Hide() = 0;
    // Like Init, this takes the save by reference, so the caller must already have a loaded save.
    virtual void ShowLobbyView(ELobbyCategory category, Quarn::Data::SaveData_User& saveData) = 0;
    virtual LobbyCategoryPanel* GetCategory(ELobbyCategory category) = 0;
};

class LobbyView : public Quarn::Util::BehaviourBase, public IView {
public:
    static constexpr int SORTING_ORDER = 200;

    // The lobby's tutorial steps, placed in the lobby template.
    class LobbyTutorial {
    public:
        Engine::Ref<FirstUpgradeTutorial> _upgradeTutorial;
        Engine::Ref<FirstArtifactTutorial> artifactTutorial;
        // Both tiers share one type, so swapping the two references still compiles. The field
        // names in the template data decide which step is which, and the same goes for the four
        // StageTapTutorial references below.
        Engine::Ref<UnitBuyTutorial> _unitBuyTutorial_tier1;
        Engine::Ref<UnitBuyTutorial> _unitBuyTutorial_tier2;
        Engine::Ref<StageTapTutorial> _unitInfoTapTutorial;
        Engine::Ref<StageTapTutorial> _artifactTapTutorial;
        Engine::Ref<StageTapTutorial> _upgradeTapTutorial;
        Engine::Ref<StageTapTutorial> _stageTapTutorial;
        Engine::Ref<FirstPlayTutorial> _firstPlayTutorial;

        FirstUpgradeTutorial* GetFirstUpgradeTutorial() const { return _upgradeTutorial.Get(); }
        FirstArtifactTutorial* GetFirstArtifactTutorial() const { return artifactTutorial.Get(); }
        UnitBuyTutorial* UnitBuyTutorialTier1() const { return _unitBuyTutorial_tier1.Get(); }
        UnitBuyTutorial* UnitBuyTutorialTier2() const { return _unitBuyTutorial_tier2.Get(); }
        StageTapTutorial* UnitInfoTapTutorial() const { return _unitInfoTapTutorial.Get(); }
        StageTapTutorial* ArtifactTapTutorial() const { return _artifactTapTutorial.Get(); }
        StageTapTutorial* UpgradeTapTutorial() const { return _upgradeTapTutorial.Get(); }
        StageTapTutorial* GetStageTapTutorial() const { return _stageTapTutorial.Get(); }
        FirstPlayTutorial* GetFirstPlayTutorial() const { return _firstPlayTutorial.Get(); }

        // Having this function makes the class a Record, which gives it a FieldCodec, so a
        // component can register it as one field. Each string is the exact key used in data:
        // "artifactTutorial" has no leading underscore, and writing "_artifactTutorial" would
        // throw as an unknown field. A new reference must be added here too, or it is neither read
        // from data nor copied when the lobby is cloned.
        static void DescribeFields(RecordFields<LobbyTutorial>& f) {
            f.Field("_upgradeTutorial", &LobbyTutorial::_upgradeTutorial)
                .Field("artifactTutorial", &LobbyTutorial::artifactTutorial)
                .Field("_unitBuyTutorial_tier1", &LobbyTutorial::_unitBuyTutorial_tier1)
                .Field("_unitBuyTutorial_tier2", &LobbyTutorial::_unitBuyTutorial_tier2)
                .Field("_unitInfoTapTutorial", &LobbyTutorial::_unitInfoTapTutorial)
                .Field("_artifactTapTutorial", &LobbyTutorial::_artifactTapTutorial)
                .Field("_upgradeTapTutorial", &LobbyTutorial::_upgradeTapTutorial)
                .Field("_stageTapTutorial", &LobbyTutorial::_stageTapTutorial)
                .Field("_firstPlayTutorial", &LobbyTutorial::_firstPlayTutorial);
        }
    };

    const char* TypeName() const override { return "LobbyView"; }

    void Init(Quarn::Data::SaveData_User& userData,
              CurrencyRewardHandler onCurrencyReward) override;
    void Hide() override;
    void ShowLobbyView(ELobbyCategory category, Quarn::Data::SaveData_User& saveData) override;
    LobbyCategoryPanel* GetCategory(ELobbyCategory category) override;

    void ChangeCategoryPanel(LobbyCategoryPanel* panel);
    void CategoryRedDot(ELobbyCategory category);
    void OpenCategory(ELobbyCategory category);
    // Each starts its tutorial chain when it is due, and says whether it was.
    bool CheckFirstUpgrade(Quarn::Data::SaveData_User& save);
    bool CheckUnitBuyTutorial_Tier_2(Quarn::Data::SaveData_User& save);
    bool CheckFirstArtifact(Quarn::Data::SaveData_User& save);
    // The step's press buys the unit through its card in the unit tab. The
    // action replaces any earlier one, so a step set up twice still buys once.
    void SetUnitBuyTutorial(UnitBuyTutorial& step, Vexil::Mendro::EUnit unit);
    void HideLobbyView() {}

    LobbyCategoryPanel* SelectedCategoryPanel() const { return _selectedCategoryPanel.Get(); }
    LobbyUnitView* UnitView() const { return _lobbyUnitView.Get(); }
    const LobbyTutorial& Tutorials() const { return _lobbyTutorial; }
    // The registered tabs, in registration order.
    std::vector<LobbyCategoryPanel*> Categories() const;
    // Tests that the source exists, not whether it was cancelled. Code that ends the checks must
    // also reset the pointer, or they still count as pending.
    bool AreChecksPending() const { return _cancellationTokenSource != nullptr; }

    // A static member, so it can name the private fields below when registering them.
    static void RegisterFields(Engine::ComponentRegistration<LobbyView>& r);

private:
    LobbyCategoryPanel* Registered(ELobbyCategory category) const;
    bool RegisterCategories();
    void WireUnitEvents();
    // The token comes by value, so the task has its own copy. The save is only pointed at and must
    // stay alive for as long as the task may use it.
    Engine::Task<void> DelayedChecks(Quarn::Data::SaveData_User* save,
                                     Engine::CancellationToken token);

    // Held by value, so the reference from Tutorials() is good only while this view exists.
    LobbyTutorial _lobbyTutorial;
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<LobbyCategoryPanel>> _categories;
    Engine::Ref<LobbyUnitView> _lobbyUnitView;
    Engine::Ref<Engine::RectTransform> _horizontalRTF;
    Engine::Ref<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::shared_ptr<Engine::Sprite> _selectedSprite;
    std::shared_ptr<Engine::Sprite> _unselectedSprite;
    // A list of pairs, not a map: it keeps registration order, and a lookup has to walk it. The
    // type does not stop a category from being entered twice, so the code that fills it has to.
    std::vector<std::pair<ELobbyCategory, Engine::Ref<LobbyCategoryPanel>>> _categoryDict;
    Engine::Ref<LobbyCategoryPanel> _selectedCategoryPanel;
    // Null when no checks are pending. As the last member declared it is the first destroyed,
    // while the references above still exist.
    std::unique_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Quarn::Lobby
