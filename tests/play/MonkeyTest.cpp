// A monkey at the screen: seeded runs from a first start that press random
// buttons among those shown and touch random points of the field for a
// bounded number of frames. The game must not crash or log an error, must
// keep making frames, and must leave a save that the next start loads.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tests/play/PlayFixture.h"

namespace {

using namespace ZembrantPlay;

// Three runs of this many presses or touches, a few frames apart.
constexpr int ACTIONS = 300;

class MonkeyTest : public PlayTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Every button a player could press now: shown, interactable, on the
    // screen; in the order of the hierarchy, so a seed picks the same one.
    static std::vector<Engine::Button*> PressableButtons() {
        std::vector<Engine::Button*> buttons;
        for (Engine::GameObject* root : Engine::World::Roots()) {
            if (!root->ActiveInHierarchy())
                continue;
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
                Engine::Vector2 centre;
                if (button->interactable && button->GetGameObject()->ActiveInHierarchy() &&
                    CentreOf(*button, centre))
                    buttons.push_back(button);
            }
        }
        return buttons;
    }
};

TEST_P(MonkeyTest, RandomPressesAndTouchesNeitherBreakTheGameNorItsSave) {
    std::mt19937 random(GetParam());
    ASSERT_NO_FATAL_FAILURE(Boot());
    Engine::Vector2 screen = Engine::Runtime::GetBackend().ScreenSize();
    std::vector<std::string> pressed;
    for (int action = 0; action < ACTIONS; ++action) {
        std::vector<Engine::Button*> buttons = PressableButtons();
        if (!buttons.empty() && random() % 4 != 0) {
            Engine::Button* button = buttons[random() % buttons.size()];
            Engine::Vector2 centre;
            CentreOf(*button, centre);
            pressed.push_back(button->GetGameObject()->Name());
            TapAt(centre);
        } else {
            // A touch somewhere on the field, or a short drag across it.
            Engine::Vector2 at{static_cast<float>(random() % static_cast<unsigned>(screen.x)),
                               static_cast<float>(random() % static_cast<unsigned>(screen.y))};
            TapAt(at);
        }
        Step(static_cast<int>(random() % 12));
        ASSERT_TRUE(Errors().empty())
            << "after pressing " << (pressed.empty() ? "" : pressed.back()) << ": "
            << Errors().front();
    }

    // The next start loads what the monkey left.
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    for (const std::string& line : Log().Texts(Engine::LogLevel::Warning))
        EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(SaveOnDisk().is_object());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
