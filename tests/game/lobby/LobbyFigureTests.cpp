// The lobby's unit figures: the parade on the Stage tab, the figure maker
// and its cached templates, the animator flag that waits for an active
// figure, and the unlock popup that shows one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/data/rows/UnitData.h"
#include "game/lobby/LobbyUnit.h"
#include "game/lobby/LobbyUnitView.h"
#include "game/lobby/TierUpViews.h"
#include "game/popups/PopupManager.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::LobbyUnit;
using Vexil::Mendro::EUnit;

// The unit table's first human units, in table order.
const std::vector<int> UNIT_IDS = {1001, 1002, 1003, 1004, 1005, 1006, 1007};
// Matches UNIT_IDS place by place, so id 1002 is Slinger. The parade tests rely on both lists
// keeping the same order.
const std::vector<EUnit> UNITS = {
    EUnit::Vagabond,  EUnit::Slinger,    EUnit::Gardener, EUnit::Construction_Worker,
    EUnit::Bartender, EUnit::Bow_Hunter, EUnit::Slayer};

// Each test chooses how many units the player owns and then boots, since the Stage tab fills its
// parade from the save.
class LobbyFigureTest : public LobbyGameTest {
protected:
    // Unlocks the first units of the table and boots, so count may be at most the seven ids
    // listed. The ASSERT leaves only this helper; a failed boot is reported, but the calling test
    // goes on.
    void OwnUnits(size_t count) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            for (size_t i = 0; i < count; ++i)
                save.UnitData().UnitUnlock(UNIT_IDS[i]);
        });
        ASSERT_TRUE(Boot());
    }
    // The unit types on show, in the order the panel holds them, so a test can compare order as
    // well as content.
    std::vector<EUnit> Parade() {
        std::vector<EUnit> shown;
        for (const auto& figure : Stage()->LobbyUnits())
            shown.push_back(figure->UnitType());
        return shown;
    }
};

TEST_F(LobbyFigureTest, FiveOwnedUnitsWalkInTableOrderOnAlternatingLayers) {
    OwnUnits(5);
    EXPECT_EQ(Parade(), std::vector<EUnit>(UNITS.begin(), UNITS.begin() + 5));
    std::vector<int> orders;
    for (const auto& figure : Stage()->LobbyUnits()) {
        orders.push_back(figure->SortingGroup()->sortingOrder);
        EXPECT_TRUE(figure->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(figure->Animator()->GetBool(LobbyUnit::ANIM_MOVE)) << "they walk";
        EXPECT_EQ(figure->GetTransform()->Parent(), Stage()->GetTransform());
    }
    // The sorting order is the place in the parade modulo 2, which puts neighbours on different
    // layers.
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST_F(LobbyFigureTest, SevenOwnedUnitsShowFiveDistinctOnes) {
    OwnUnits(7);
    std::vector<EUnit> shown = Parade();
    EXPECT_EQ(shown.size(), 5u);
    // The draw is random to this test, so it checks only that five figures came and that a set of
    // them loses none to duplicates.
    EXPECT_EQ(std::set<EUnit>(shown.begin(), shown.end()).size(), 5u);
}

TEST_F(LobbyFigureTest, TheDrawnParadePassesOverUnitsWithoutAFigure) {
    OwnUnits(7);
    // Two of the owned units have no figure to show.
    auto* units = View()->UnitView();
    // The booted lobby already answers this event. Clearing it first leaves the handler below as
    // the only source of figures.
    Stage()->OnAddUnitEvent.Clear();
    Stage()->OnAddUnitEvent.Add([units](EUnit unit, Engine::Transform* spawn) -> LobbyUnit* {
        if (unit == EUnit::Slinger || unit == EUnit::Slayer)
            return nullptr;
        return units->AddUnit(unit, spawn);
    });

    // Asks for a new parade through the replaced handler; the one made during Boot came from the
    // lobby's own.
    Stage()->AddUnit();

    std::vector<EUnit> shown = Parade();
    EXPECT_EQ(shown.size(), 5u);
    // Seven owned less two without a figure leaves exactly five, so the result is certain whatever
    // the draw order. A draw that spent places on the two missing ones would show fewer.
    EXPECT_EQ(std::set<EUnit>(shown.begin(), shown.end()),
              (std::set<EUnit>{EUnit::Vagabond, EUnit::Gardener, EUnit::Construction_Worker,
                               EUnit::Bartender, EUnit::Bow_Hunter}));
}

// With four owned units the parade follows table order. Gardener is third, so Vagabond and Slinger
// appear, and Construction_Worker is not reached although it has a figure.
TEST_F(LobbyFigureTest, TheOrderedParadeStopsAtTheFirstUnitWithoutAFigure) {
    OwnUnits(4);
    auto* units = View()->UnitView();
    Stage()->OnAddUnitEvent.Clear();
    Stage()->OnAddUnitEvent.Add([units](EUnit unit, Engine::Transform* spawn) -> LobbyUnit* {
        return unit == EUnit::Gardener ? nullptr : units->AddUnit(unit, spawn);
    });

    Stage()->AddUnit();

    EXPECT_EQ(Parade(), (std::vector<EUnit>{EUnit::Vagabond, EUnit::Slinger}));
}

TEST_F(LobbyFigureTest, TwoRequestsGiveTwoFiguresAndAMissingTemplateIsSaidOnce) {
    OwnUnits(1);
    auto* units = View()->UnitView();
    // The template may be cached, but each request must build its own figure; a shared one could
    // not stand in two places.
    LobbyUnit* first = units->AddUnit(EUnit::Gardener, Stage()->GetTransform());
    LobbyUnit* second = units->AddUnit(EUnit::Gardener, Stage()->GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    EXPECT_EQ(units->AddUnit(EUnit::Walker, nullptr), nullptr);
    // The second request still returns null, yet adds no second log line: the miss is remembered
    // along with the found templates.
    EXPECT_EQ(units->AddUnit(EUnit::Walker, nullptr), nullptr);
    EXPECT_EQ(LogCount("LobbyUnitView: GetLobbyUnit - Unit not found: Walker"), 1u);
}

TEST_F(LobbyFigureTest, AFlagAskedOfAHiddenFigureIsSetInItsFirstFrameShown) {
    OwnUnits(1);
    LobbyUnit* figure = View()->UnitView()->AddUnit(EUnit::Slinger, Stage()->GetTransform());
    figure->GetGameObject()->SetActive(false);
    // The animator is not running on an inactive object, so the flag is held back instead of being
    // set now.
    figure->SetAnimation(LobbyUnit::ANIM_ATTACK);
    Step(3);
    // Frames passing while the figure is hidden must not use up the waiting flag.
    EXPECT_TRUE(figure->HasPendingAnimation());

    figure->GetGameObject()->SetActive(true);
    Step();

    EXPECT_TRUE(figure->Animator()->GetBool(LobbyUnit::ANIM_ATTACK));
    EXPECT_FALSE(figure->HasPendingAnimation());
}

TEST_F(LobbyFigureTest, HidingAFigureForgetsAFlagStillWaiting) {
    OwnUnits(1);
    LobbyUnit* figure = View()->UnitView()->AddUnit(EUnit::Slinger, Stage()->GetTransform());
    figure->GetGameObject()->SetActive(false);
    figure->SetAnimation(LobbyUnit::ANIM_ATTACK);

    // Hide has to drop the waiting flag too, or the figure would begin its next showing with an
    // old attack.
    figure->Hide();

    EXPECT_FALSE(figure->HasPendingAnimation());
    EXPECT_FALSE(figure->GetGameObject()->ActiveSelf());
}

TEST_F(LobbyFigureTest, TheUnlockPopupShowsAFigureAndClosesWithOrWithoutOne) {
    OwnUnits(1);
    auto* popup = Find("Popups/UnlockUnitPopup")->GetComponent<Quarn::Lobby::UnlockUnitPopup>();
    std::vector<EUnit> added;
    popup->OnAddUnit.Add([&](EUnit unit) { added.push_back(unit); });
    // The figure is made under the popup's own transform and then handed to Show, so making it and
    // showing it stay separate steps.
    LobbyUnit* figure = View()->UnitView()->AddUnit(EUnit::Cop, popup->RenderUnitTF());

    popup->Show(figure, "유닛_경찰");
    Step();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(TextOf("Popups/UnlockUnitPopup/Panel/Name"), "Cop");
    EXPECT_TRUE(figure->Animator()->GetBool(LobbyUnit::ANIM_ATTACK));
    // Closing does three things, checked below: it reports the unit through OnAddUnit, hides the
    // figure, and lets go of it.
    popup->Hide();
    EXPECT_EQ(added, std::vector<EUnit>{EUnit::Cop});
    EXPECT_FALSE(figure->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->Figure(), nullptr);

    // Shown with no figure, the popup closes leaving nothing behind.
    popup->Show(nullptr, "유닛_경찰");
    popup->Hide();
    EXPECT_FALSE(popup->IsShown());
    // Still the one Cop from before: a close without a figure reports no unit.
    EXPECT_EQ(added.size(), 1u);
    // Closing a popup that is already closed must leave the popup manager able to show another,
    // which the StaminaPopup then proves.
    popup->Hide();
    Quarn::Popup::PopupManager::Instance().ShowPopup(Quarn::Popup::EPopup::StaminaPopup);
    EXPECT_TRUE(Quarn::Popup::PopupManager::Instance()
                    .GetPopup(Quarn::Popup::EPopup::StaminaPopup)
                    ->IsShown())
        << "a second close does not hold the screen";
}

}  // namespace
}  // namespace LobbyTests
