/*
 * Checks how tier and currency sprites are gathered at start-up and looked up afterwards. Tier
 * rows are put into the data container first, then Initialize loads the tier sprites and after
 * them the currency sprites. Lookups never throw in these tests: a miss gives null and one error
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "framework/data/rows/TierData.h"
#include "presentation/assets/ResourceUtil.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::Util::ResourceUtil;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::ETier;

class ResourceUtilTest : public FixtureTest {
protected:
    // GetResult rethrows a failed start-up, so this suits only tests that expect success.
    void Initialize() {
        auto task = ResourceUtil::Initialize();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
        task.GetResult();
    }
};

TEST_F(ResourceUtilTest, TheFirstRowOfATierWinsAndTierNumbersAreChecked) {
    // Rows 1 and 2 compete for Civilian1, and the first one keeps it. Tier numbers count from 0
    // and are not row IDs: 0 finds Civilian1 and 7 finds Militia4, whose row has ID 3.
    LoadRows<Vexil::Mendro::TierData>(R"([
        {"ID": 1, "ETier": "Civilian1", "addressable_path": "Tier.A"},
        {"ID": 2, "ETier": "Civilian1", "addressable_path": "Tier.B"},
        {"ID": 3, "ETier": "Militia4", "addressable_path": "Tier.B"}])");
    Initialize();
    ASSERT_NE(ResourceUtil::GetTierSprite(ETier::Civilian1), nullptr);
    EXPECT_EQ(ResourceUtil::GetTierSprite(ETier::Civilian1)->Name(), "TierA");
    EXPECT_EQ(ResourceUtil::GetTierSprite(0)->Name(), "TierA");
    EXPECT_EQ(ResourceUtil::GetTierSprite(7)->Name(), "TierB");
    // Drops the lines written so far, so the list below holds just the three misses. Civilian2 is
    // a valid tier without a row and gets a different message from a number out of range.
    Log().Clear();
    EXPECT_EQ(ResourceUtil::GetTierSprite(8), nullptr);
    EXPECT_EQ(ResourceUtil::GetTierSprite(-1), nullptr);
    EXPECT_EQ(ResourceUtil::GetTierSprite(ETier::Civilian2), nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"Invalid tier value: 8", "Invalid tier value: -1",
                                        "Tier resource for Civilian2 not found."}));
}

TEST_F(ResourceUtilTest, TheLastCurrencySpriteOfANameWinsAndStrangeNamesAreSkipped) {
    Initialize();
    // Both sprites are named Coin, so comparing names would prove nothing; the asset is loaded by
    // its own key and compared by pointer.
    auto second = Engine::Assets::Load<Engine::Sprite>("Second.Coin");
    EXPECT_EQ(ResourceUtil::GetCurrencySprite(ECurrency::Coin), second.asset);
    ASSERT_NE(ResourceUtil::GetCurrencySprite(ECurrency::Diamond), nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "ResourceUtil: the sprite 'Gem' of the label 'Currency' names no currency; "
                  "skipped",
                  "ResourceUtil: the sprite 'coin' of the label 'Currency' names no currency; "
                  "skipped"}));
    EXPECT_EQ(ResourceUtil::GetCurrencySprite(ECurrency::Level), nullptr);
    EXPECT_TRUE(Log().Contains("Currency resource for Level not found."));
    Engine::Assets::Release(second.handle);
}

TEST_F(ResourceUtilTest, LookupsBeforeStartUpFindNothingAndSaySo) {
    EXPECT_EQ(ResourceUtil::GetCurrencySprite(ECurrency::Coin), nullptr);
    EXPECT_EQ(ResourceUtil::GetTierSprite(ETier::Militia1), nullptr);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 2u);
}

TEST_F(ResourceUtilTest, ATierSpriteThatFailsEndsStartUpBeforeTheCurrencies) {
    LoadRows<Vexil::Mendro::TierData>(R"([
        {"ID": 1, "ETier": "Civilian1", "addressable_path": "Tier.A"},
        {"ID": 2, "ETier": "Civilian2", "addressable_path": "Missing"}])");
    // Started directly because the helper would rethrow the error this test wants to inspect.
    auto task = ResourceUtil::Initialize();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // Start-up is not undone on failure: the tier loaded before the bad row stays usable, while
    // the currencies were never reached.
    EXPECT_NE(ResourceUtil::GetTierSprite(ETier::Civilian1), nullptr);
    EXPECT_EQ(ResourceUtil::GetCurrencySprite(ECurrency::Coin), nullptr);
}

}  // namespace
}  // namespace PresentationTests
