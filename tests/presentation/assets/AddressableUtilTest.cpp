/*
 * Checks what a caller of the asset loader gets for a key, for a template object's component and
 * for a label, and what releasing a handle does. The helpers step frames until a task is done and
 * turn it into its result or its error text, which the tests compare word for word. Loads by key
 * report failure by throwing, while an empty label completes normally and writes to the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/audio/BGMController.h"
#include "presentation/audio/SFXController.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::SFX::BGMController;
using Quarn::SFX::SFXController;
using Quarn::Util::AddressableUtil;

class AddressableUtilTest : public FixtureTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed load
    // throws from Result and so fails the test.
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
        return task.Result();
    }

    // Only runtime_error is turned into text; another exception type escapes and fails the test.
    // The fallback text matches no expected message, so a load that wrongly succeeds shows up in
    // the comparison.
    template <class T>
    std::string FailureOf(Engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
        try {
            task.Result();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no failure";
    }
};

TEST_F(AddressableUtilTest, AKeyThatNamesNothingFailsWithTheKeyInQuotes) {
    EXPECT_EQ(FailureOf(AddressableUtil<BGMController>::AsyncLoadAddressableWithGameObject("Nope")),
              "'Nope' 어드레서블 로드를 실패하였습니다");
    EXPECT_EQ(FailureOf(AddressableUtil<Engine::Sprite>::AsyncLoadAddressable("Nope")),
              "'Nope' 어드레서블 로드를 실패하였습니다");
    // An asset of another kind under the key is no asset of T either.
    EXPECT_EQ(FailureOf(AddressableUtil<Engine::AudioClip>::AsyncLoadAddressable("Diamond")),
              "'Diamond' 어드레서블 로드를 실패하였습니다");
    try {
        AddressableUtil<BGMController>::SyncLoadAddressableWithGameObject("Nope");
        ADD_FAILURE() << "the blocking load did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'Nope' 어드레서블 로드를 실패하였습니다");
    }
    // The failures reach the caller as exceptions alone; logging them as well would break this.
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

// The key exists here, since the next test loads a BGMController from the same template. The
// message therefore names the wanted type, with dots between its parts, and not the key.
TEST_F(AddressableUtilTest, ATemplateWithoutTheComponentNamesTheFullTypeName) {
    EXPECT_EQ(
        FailureOf(AddressableUtil<SFXController>::AsyncLoadAddressableWithGameObject("OneTrack")),
        "Quarn.SFX.SFXController is null");
    EXPECT_THROW(AddressableUtil<SFXController>::SyncLoadAddressableWithGameObject("OneTrack"),
                 std::runtime_error);
}

TEST_F(AddressableUtilTest, ATemplateLoadGivesTheTemplatesOwnComponentNotACopy) {
    auto [controller, handle] =
        Await(AddressableUtil<BGMController>::AsyncLoadAddressableWithGameObject("OneTrack"));
    ASSERT_NE(controller, nullptr);
    // The component belongs to the inactive template itself, so a change made through it is seen
    // by everyone who loads the same key, as the equal pointers below show.
    EXPECT_FALSE(controller->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(handle.IsValid());
    auto blocking = AddressableUtil<BGMController>::SyncLoadAddressableWithGameObject("OneTrack");
    EXPECT_EQ(blocking.first, controller);
}

TEST_F(AddressableUtilTest, ALabelGivesItsAssetsOfTheTypeInCatalogueOrder) {
    auto sprites = Await(AddressableUtil<Engine::Sprite>::AsyncLoadAddressableLabel("Currency"));
    ASSERT_TRUE(sprites.has_value());
    std::vector<std::string> names;
    for (const auto& sprite : *sprites)
        names.push_back(sprite->Name());
    // Equal names are kept, and so are names differing only in case. ResourceUtil relies on this
    // order when the later of two sprites named Coin has to win.
    EXPECT_EQ(names, (std::vector<std::string>{"Coin", "Gem", "coin", "Coin", "Diamond"}));
}

TEST_F(AddressableUtilTest, ALabelWithoutAnAssetOfTheTypeGivesNoneAndOneErrorLine) {
    auto sprites = Await(AddressableUtil<Engine::Sprite>::AsyncLoadAddressableLabel("Notes"));
    // No assets means an empty optional and not an empty list, so callers must test it before
    // looping.
    EXPECT_FALSE(sprites.has_value());
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"Notes에 해당하는 로드 데이터가 없습니다."}));
}

TEST_F(AddressableUtilTest, ReleasingOneHandleLeavesTheOtherValid) {
    // An empty handle may be released, and so may one already released below; neither leaves a
    // line in the log.
    AddressableUtil<Engine::Sprite>::ReleaseAddressable(Engine::AssetHandle());
    auto first = Await(AddressableUtil<Engine::Sprite>::AsyncLoadAddressable("Diamond"));
    auto second = Await(AddressableUtil<Engine::Sprite>::AsyncLoadAddressable("Diamond"));
    AddressableUtil<Engine::Sprite>::ReleaseAddressable(first.second);
    EXPECT_FALSE(first.second.IsValid());
    EXPECT_TRUE(second.second.IsValid());
    AddressableUtil<Engine::Sprite>::ReleaseAddressable(first.second);  // already released
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace
}  // namespace PresentationTests
