// The skill offer as start-up leaves it: a skill book on the field opens an
// offer of two different untaken skills, a tap on a card picks it once, the
// game is paused only while the offer is up, and a run never sees a skill
// twice. A missing part of the offer stops start-up naming its key.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/UnitAbilityExtension.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/skill/BaseSkillInfo.h"
#include "game/stage/skill/SkillSelectView.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/stage/skill/SkillSlot.h"
#include "game/units/SkillBookItem.h"
#include "presentation/util/TimeUtil.h"
#include "tests/game/units/BattleTest.h"
#include "tests/presentation/PresentationTest.h"

namespace StageTests {
namespace {

using Quarn::Stage::BaseSkillInfo;
using Quarn::Stage::SkillSelectionManager;
using Quarn::Stage::SkillSlot;

class SkillOfferTest : public UnitsTests::BattleTest {
protected:
    void SetUp() override {
        UnitsTests::BattleTest::SetUp();
        auto init = Skills().Initialize();
        Finish(init);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    static SkillSelectionManager& Skills() { return SkillSelectionManager::Instance(); }

    static std::vector<SkillSlot*> ShownSlots() {
        std::vector<SkillSlot*> shown;
        for (const auto& slot : Skills().View()->Slots()) {
            if (slot.Get() != nullptr && slot->IsShown())
                shown.push_back(slot.Get());
        }
        return shown;
    }

    // The player taps a card and the card's pop plays out on real time.
    void Tap(SkillSlot* slot) {
        slot->SelectButton()->Press();
        StepUntil([] { return !Skills().IsOfferOpen(); }, 40);
    }
};

// Step by step as a player sees it: the book lies on the field, the offer
// pauses the field, a tap picks the card and the field runs again.
TEST_F(SkillOfferTest, ASkillBookOpensAnOfferAndATapPicksOneCard) {
    UseFrameRate(20);
    Pool().SpawnItem(Quarn::Units::EItem::SkillBook, Engine::Vector3(0, 0, 0));
    ASSERT_TRUE(StepUntil([] { return Skills().IsOfferOpen(); }, 80)) << "3.05 s after the drop";
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    std::vector<SkillSlot*> slots = ShownSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0]->SkillInfo(), slots[1]->SkillInfo());
    EXPECT_FALSE(slots[0]->NameText()->text.empty());
    EXPECT_NE(slots[0]->ThumbnailImage()->sprite, nullptr);

    std::shared_ptr<BaseSkillInfo> picked = slots[1]->SkillInfo();
    slots[1]->SelectButton()->Press();
    EXPECT_FALSE(slots[0]->SelectButton()->interactable) << "one skill per offer";
    slots[0]->SelectButton()->Press();
    ASSERT_TRUE(StepUntil([] { return !Skills().IsOfferOpen(); }, 40));
    ASSERT_EQ(Skills().Data()->EquipSkillList.size(), 1u);
    EXPECT_EQ(Skills().Data()->EquipSkillList[0], picked);
    EXPECT_FALSE(Skills().View()->IsShowing());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Eleven skills give five offers of two; the one left opens nothing, says
// so once and leaves the field running. No skill is offered after it was
// taken.
TEST_F(SkillOfferTest, OffersNeverRepeatATakenSkillAndStopWhenTooFewAreLeft) {
    std::set<const BaseSkillInfo*> taken;
    for (int offer = 0; offer < 5; ++offer) {
        Skills().ShowSelectionSkillView();
        std::vector<SkillSlot*> slots = ShownSlots();
        ASSERT_EQ(slots.size(), 2u) << "offer " << offer;
        for (SkillSlot* slot : slots)
            EXPECT_EQ(taken.count(slot->SkillInfo().get()), 0u) << slot->SkillInfo()->SkillName();
        taken.insert(slots[0]->SkillInfo().get());
        Tap(slots[0]);
        ASSERT_FALSE(Skills().IsOfferOpen());
    }
    EXPECT_EQ(taken.size(), 5u);
    // Five more offers reach ten skills taken, one left.
    for (int offer = 0; offer < 5; ++offer) {
        Skills().ShowSelectionSkillView();
        Tap(ShownSlots().at(0));
    }
    EXPECT_EQ(Skills().Data()->EquipSkillList.size(), 10u);
    Skills().ShowSelectionSkillView();
    EXPECT_FALSE(Skills().IsOfferOpen());
    EXPECT_FALSE(Skills().View()->IsShowing());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(LinesWith("untaken skill(s) left; no offer opens"), 1u);

    // The run's end forgets them: a new run is offered any of them again.
    Skills().Release();
    Skills().ShowSelectionSkillView();
    EXPECT_TRUE(Skills().IsOfferOpen());
}

// A popup opened and closed over the offer gives back its own pause only.
TEST_F(SkillOfferTest, ClosingAPopupOverTheOfferKeepsTheFieldPaused) {
    Skills().ShowSelectionSkillView();
    ASSERT_TRUE(Skills().IsOfferOpen());
    Quarn::Util::TimeUtil::PauseTime();
    Quarn::Util::TimeUtil::ResumeTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Tap(ShownSlots().at(0));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The Research Facility grants the research its card showed, not one point.
TEST_F(SkillOfferTest, TheResearchCardShowsWhatTheSkillGrants) {
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableResearchRate(150.0f);
    auto* stage =
        Engine::GameObject::Create("Stage")->AddComponent<Quarn::Stage::StageController>();
    Quarn::Stage::InGameManager::Instance().AttachStage(stage, nullptr);
    SkillSlot* card = nullptr;
    while (card == nullptr) {
        Skills().ShowSelectionSkillView();
        ASSERT_TRUE(Skills().IsOfferOpen()) << "the Research Facility was never offered";
        for (SkillSlot* slot : ShownSlots()) {
            if (slot->SkillInfo()->Skill() == Quarn::Stage::ESkill::Research_Facility)
                card = slot;
        }
        if (card == nullptr)
            Tap(ShownSlots().at(0));
    }
    float before = stage->CurrentResearch();
    float value = Skills().GetTactics(Quarn::Stage::ESkill::Research_Facility)->Value;
    int shown = static_cast<int>(std::ceil(value * 1.5f));
    EXPECT_NE(card->ValueText()->text.find(std::to_string(shown)), std::string::npos)
        << card->ValueText()->text;
    Tap(card);
    EXPECT_EQ(stage->CurrentResearch() - before, static_cast<float>(shown));
}

// A unit ability table without the skill's row: the skill grants nothing
// and says so in one line.
TEST_F(SkillOfferTest, ASkillWhoseAbilityRowIsMissingSaysSoAndGrantsNothing) {
    PresentationTests::LoadRows<Vexil::Mendro::UnitAbilityData>("[]");
    Vexil::Mendro::UnitAbilityExtension::Reset();
    Vexil::Mendro::UnitAbilityExtension::CachingData();
    Skills().GetTactics(Quarn::Stage::ESkill::DoubleAttack)->ApplySkill();
    EXPECT_EQ(LinesWith("the unit ability table has no DoubleAttack row; the skill grants nothing"),
              1u);
}

struct MissingPart {
    const char* key;
};

class SkillStartUpTest : public UnitsTests::BattleTest,
                         public ::testing::WithParamInterface<MissingPart> {
protected:
    SkillStartUpTest() { removedKeys = {GetParam().key}; }
};

TEST_P(SkillStartUpTest, AMissingPartStopsStartUpNamingItsKey) {
    auto init = SkillSelectionManager::Instance().Initialize();
    Finish(init);
    ASSERT_TRUE(init.IsFaulted());
    try {
        init.GetResult();
        FAIL() << "start-up went on without " << GetParam().key;
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().key), std::string::npos) << e.what();
    }
    EXPECT_FALSE(SkillSelectionManager::Instance().IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(Parts, SkillStartUpTest,
                         ::testing::Values(MissingPart{"SkillDataContainer"},
                                           MissingPart{"SkillIcon_HeadShot"},
                                           MissingPart{"SkillSelectView"}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace StageTests
