// Unit profiles and the shared unit data start-up loads: one profile per
// Human kind with the heads of its evolution line, the teams' bonuses reset
// at every stage's end, and what a missing or empty profile gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/TableEnums.h"
#include "game/units/UnitInfoHelper.h"
#include "tests/game/units/UnitsTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitInfoHelper;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EUnit;

class UnitProfilesTest : public UnitsTest {
protected:
    // Runs the load to its end and demands success, so the tests below do not read half-loaded
    // data. A test that expects a failed load has to call Initialize itself.
    void Load() {
        auto loading = UnitInfoHelper::Initialize();
        Finish(loading);
        ASSERT_TRUE(loading.IsCompletedSuccessfully());
    }
};

TEST_F(UnitProfilesTest, EveryHumanKindHasAProfileWithTheHeadsOfItsNextTier) {
    Load();
    const auto& kinds = UnitInfoHelper::GetPlayableUnitProfiles();
    EXPECT_EQ(kinds.size(), 20u);
    EXPECT_EQ(kinds.front(), EUnit::Vagabond);
    // The list holds playable kinds only; a walker fights for the zombies.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EUnit::Walker), 0);
    auto* vagabond = UnitInfoHelper::GetUnitProfileInfo(EUnit::Vagabond);
    ASSERT_NE(vagabond, nullptr);
    ASSERT_NE(vagabond->Thumbnail(), nullptr);
    ASSERT_NE(vagabond->WeaponIcon(), nullptr);
    ASSERT_EQ(vagabond->EvolutionHeadIcons().size(), 2u);  // Gardener, Construction_Worker
    // Two different icons, so the same head loaded twice would not pass for both branches of the
    // evolution.
    EXPECT_NE(vagabond->EvolutionHeadIcons()[0], vagabond->EvolutionHeadIcons()[1]);
    auto* cyborg = UnitInfoHelper::GetUnitProfileInfo(EUnit::Cyborg);
    ASSERT_NE(cyborg, nullptr);
    EXPECT_TRUE(cyborg->EvolutionHeadIcons().empty()) << "the last tier evolves no further";
}

TEST_F(UnitProfilesTest, AKindWithoutProfileGivesNoneWithAWarning) {
    Load();
    EXPECT_EQ(UnitInfoHelper::GetUnitProfileInfo(EUnit::Walker), nullptr);
    // The Korean line says that no profile exists for Walker; the log must match it, so rewording
    // the warning means changing it here too.
    EXPECT_TRUE(Log().Contains("Walker에 해당하는 프로필이 존재하지 않습니다"));
}

// A stage ends by victory or defeat alike: every bonus, the critical ones
// included, starts the next stage from zero.
TEST_F(UnitProfilesTest, ReleaseZeroesBothTeamsBonuses) {
    Load();
    // Values other than zero go into both teams first, so the zeros after Release can only come
    // from the reset.
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeHealth(20);
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCriticalChance(30);
    UnitInfoHelper::EnemyUpgradeUnitStatus().UpgradeCoin(50);
    // Addresses are compared, not values: the lookup by team must give the very object that
    // upgrades write to, since a copy would miss later bonuses.
    EXPECT_EQ(&UnitInfoHelper::UpgradeStatusOf(ECampTeam::Zombie),
              &UnitInfoHelper::EnemyUpgradeUnitStatus());
    EXPECT_EQ(&UnitInfoHelper::UpgradeStatusOf(ECampTeam::Human),
              &UnitInfoHelper::PlayableUpgradeUnitStatus());
    UnitInfoHelper::Release();
    EXPECT_EQ(UnitInfoHelper::PlayableUpgradeUnitStatus().UpwardHealth(), 0.0f);
    EXPECT_EQ(UnitInfoHelper::PlayableUpgradeUnitStatus().CriticalChance(), 0.0f);
    EXPECT_EQ(UnitInfoHelper::EnemyUpgradeUnitStatus().UpwardCoin(), 0.0f);
}

class WithoutProfiles : public UnitProfilesTest {
public:
    // Without this flag Configure returns early, because no keys are removed, and EditCatalogue
    // would never run.
    WithoutProfiles() { ownCatalogue = true; }
    // Takes the labels off each entry but leaves the keys. Profiles are found by label and so
    // disappear, while assets loaded by key stay within reach.
    void EditCatalogue(Engine::Json& assets) override {
        for (auto& entry : assets)
            entry.erase("labels");
    }
};

TEST_F(WithoutProfiles, AnEmptyLabelGivesAnEmptyListAndSaysSo) {
    Load();
    EXPECT_TRUE(UnitInfoHelper::GetPlayableUnitProfiles().empty());
    EXPECT_TRUE(Log().ContainsSubstring("no unit profile carries the label \"UnitProfile\""));
    // The hit material is loaded by key, so the missing labels must not cost the units their
    // flash.
    EXPECT_NE(UnitInfoHelper::HitMaterial(), nullptr);
}

// Points the Slinger's entry at the Vagabond's file, so two entries deliver a profile of the same
// kind.
class WithTwoVagabonds : public UnitProfilesTest {
public:
    WithTwoVagabonds() { ownCatalogue = true; }
    void EditCatalogue(Engine::Json& assets) override {
        for (auto& entry : assets) {
            if (entry["key"] == "UnitProfile_Slinger")
                entry["path"] = "settings/units/UnitProfile_Vagabond.json";
        }
    }
};

TEST_F(WithTwoVagabonds, TheFirstProfileOfAKindIsKeptAndTheKindListedTwice) {
    Load();
    const auto& kinds = UnitInfoHelper::GetPlayableUnitProfiles();
    // The list gets one entry for each profile loaded, while the lookup holds one profile for each
    // kind; code walking the list can therefore meet a kind twice.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EUnit::Vagabond), 2);
    // The kind is read from the profile's content, not from its catalogue key, so nothing is left
    // for Slinger.
    EXPECT_EQ(UnitInfoHelper::GetUnitProfileInfo(EUnit::Slinger), nullptr);
    EXPECT_NE(UnitInfoHelper::GetUnitProfileInfo(EUnit::Vagabond), nullptr);
}

class WithoutHitMaterial : public UnitProfilesTest {
public:
    // A removed key is enough to make Configure build its own catalogue; the base EditCatalogue
    // then leaves the entry out.
    WithoutHitMaterial() { removedKeys = {"Mat_Hit"}; }
};

TEST_F(WithoutHitMaterial, TheLoadFailsNamingTheMaterial) {
    auto loading = UnitInfoHelper::Initialize();
    Finish(loading);
    // Checked before GetResult, which throws the stored exception only for a failed task;
    // otherwise the catch block and its check would be skipped unnoticed.
    ASSERT_TRUE(loading.IsFaulted());
    try {
        loading.GetResult();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Mat_Hit"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace UnitsTests
