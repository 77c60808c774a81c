// Unit templates the pool refuses: one without a unit component, and one
// whose animator has no "attack" state to time the swings by; and a kind
// pooled once is not loaded again.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

class UnitTemplateTest : public BattleTest {
public:
    UnitTemplateTest() {
        ownCatalogue = true;
        extraFiles = {{"no_unit.json", R"({"name": "Unit_Walker", "components": []})"},
                      {"no_attack_animator.json",
                       R"({"parameters": {"is_move": "bool"}, "states": [{"name": "idle"}]})"}};
    }

    void EditCatalogue(Engine::Json& assets) override {
        auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "templates" /
                                            "units" / "Unit_Hound.json");
        Engine::Json hound = Engine::Json::parse(*text);
        for (auto& child : hound["children"]) {
            if (child["name"] == "Model")
                child["components"][0]["fields"]["controller"] = "Test_NoAttackAnimator";
        }
        extraFiles.emplace_back("no_attack.json", hound.dump());
        // "generated" files are read from the first content folder, this test's.
        auto entry = [](const char* key, const char* kind, const char* path) {
            return Engine::Json{{"key", key}, {"kind", kind}, {"path", path}, {"generated", true}};
        };
        assets.push_back(entry("Test_NoUnit", "template", "no_unit.json"));
        assets.push_back(entry("Test_NoAttack", "template", "no_attack.json"));
        assets.push_back(entry("Test_NoAttackAnimator", "animator", "no_attack_animator.json"));
    }

    Engine::Task<void> Generation(EUnit kind, const std::string& key) {
        auto generation = Pool().GenerateUnit(kind, key);
        Finish(generation);
        return generation;
    }
};

TEST_F(UnitTemplateTest, ATemplateWithoutAUnitIsLoggedAndPoolsNothing) {
    auto generation = Generation(EUnit::Walker, "Test_NoUnit");
    EXPECT_TRUE(generation.IsCompletedSuccessfully());
    EXPECT_TRUE(Log().Contains("Test_NoUnit 어드레서블 로드 실패"));
    EXPECT_FALSE(Pool().HasPool(EUnit::Walker));
    EXPECT_EQ(Pool().SpawnUnitAI(EUnit::Walker, {0, 0}), nullptr) << "none for the camp";
}

TEST_F(UnitTemplateTest, AnAnimatorWithoutAttackIsRefusedNamingTheTemplate) {
    auto generation = Generation(EUnit::Hound, "Test_NoAttack");
    EXPECT_TRUE(generation.IsCompletedSuccessfully());
    EXPECT_TRUE(
        Log().ContainsSubstring("'Test_NoAttack' has no animator with the state \"attack\""));
    EXPECT_FALSE(Pool().HasPool(EUnit::Hound));
}

TEST_F(UnitTemplateTest, ATemplateThatCannotBeLoadedFailsTheGeneration) {
    auto generation = Generation(EUnit::Cook, "Test_Nowhere");
    EXPECT_TRUE(generation.IsFaulted());
    EXPECT_FALSE(Pool().HasPool(EUnit::Cook));
}

// The pool is asked first: a kind pooled in an earlier stage loads nothing,
// even under a key that no longer loads.
TEST_F(UnitTemplateTest, AKindPooledOnceIsNotLoadedAgain) {
    Generate(EUnit::Cook);
    size_t idle = Pool().IdleUnits(EUnit::Cook);
    auto again = Generation(EUnit::Cook, "Test_Nowhere");
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(Pool().IdleUnits(EUnit::Cook), idle);
}

}  // namespace
}  // namespace UnitsTests
