// The lobby's default content: every template the lobby loads builds, with
// the components the code looks for.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "game/lobby/LobbyStageThumbnail.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/UpgradeViewTreeController.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

// Loads each lobby template by its key and checks that the root object carries the component the
// game code asks for, without starting the game.
class LobbyContentTest : public LobbyTest {};

TEST_F(LobbyContentTest, TheLobbyTemplatesBuildWithTheirRootComponents) {
    // The second argument only carries a type: callers pass a null pointer cast to the component,
    // and it is never followed.
    auto check = [](const std::string& key, auto* component) {
        using T = std::remove_pointer_t<decltype(component)>;
        // A template that throws while loading becomes a failure naming its key, and the remaining
        // keys are still checked.
        try {
            auto loaded = Engine::Assets::Load<Engine::TemplateAsset>(key);
            EXPECT_NE(loaded.asset->GetComponent<T>(), nullptr) << key;
        } catch (const std::exception& e) {
            ADD_FAILURE() << key << ": " << e.what();
        }
    };
    check("LobbyView", static_cast<Quarn::Lobby::LobbyView*>(nullptr));
    check("UpgradeTreeView",
          static_cast<Quarn::Lobby::PlayableUpgradeNode::UpgradeViewTreeController*>(nullptr));
    for (int i = 1; i <= 10; ++i) {
        // Numbers below ten get a leading zero: 1 gives LobbyStageThumbnail_01 and 10 gives
        // LobbyStageThumbnail_10.
        std::string key =
            "LobbyStageThumbnail_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        check(key, static_cast<Quarn::Lobby::LobbyStageThumbnail*>(nullptr));
    }
}

}  // namespace
}  // namespace LobbyTests
