// The music controller of the kit, on the fixtures' one-track template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/audio/BGMController.h"
#include "presentation/audio/EBGM.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::SFX::EBGM;

class BGMControllerTest : public FixtureTest {};

TEST_F(BGMControllerTest, TheFirstEntryOfATrackWinsAndAMissingTrackIsAnErrorLine) {
    // The load gives a pair whose first part is the template; the test plays on a copy of it, made
    // by Instantiate below.
    auto loaded =
        Quarn::Util::AddressableUtil<Quarn::SFX::BGMController>::SyncLoadAddressableWithGameObject(
            "OneTrack");
    auto* controller = Engine::Instantiate(loaded.first);
    controller->Init();
    controller->PlayBGM(EBGM::InGame);
    // An ASSERT, because the next line reads through the clip pointer.
    ASSERT_NE(controller->Source()->Clip(), nullptr);
    EXPECT_EQ(controller->Source()->Clip()->Name(), "beep");
    // The template has no OutGame track. The 0 passed here differs from the volume of 1 checked
    // below, so a call that applied it before finding the track missing would show.
    controller->PlayBGM(EBGM::OutGame, 0);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"BGMController: OutGame is not found in the dictionary."}));
    EXPECT_EQ(controller->Source()->Volume(), 1.0f);  // untouched by the failed call
}

}  // namespace
}  // namespace PresentationTests
