/*
 * Checks the on-screen build label: which builds create it, what text it shows and whether it
 * outlives a scene change. The fixture supplies the layout the game ships, a test writes the build
 * settings, and Watermark::Create then reads both, so the settings must be in place before that
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/core/Watermark.h"
#include "tests/framework/core/RuntimeTestSupport.h"

namespace {

using VexilFramework::Core::VexilBuildSetting;
using VexilFramework::Core::Watermark;

class BuildWatermark : public RuntimeTests::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto shipped = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "resources" /
                                               "Watermark.json");
        // Stops before the empty optional is dereferenced; a fatal failure in SetUp also skips the
        // test body.
        ASSERT_TRUE(shipped.has_value());
        WriteResource("Watermark", *shipped);
    }

    void Settings(const std::string& deploy) {
        WriteResource("VexilBuildSetting", R"({"_deploy": ")" + deploy +
                                               R"(", "_market": "GOOGLE", "_clientVersion": "1.0.3",
                                                  "_androidBuildNumber": "27"})");
    }

    // Searches root objects alone and gives null when none carries the component, which is how a
    // test sees that nothing was created.
    static Watermark* Find() {
        for (Engine::GameObject* root : Engine::World::Roots()) {
            if (auto* mark = root->GetComponent<Watermark>())
                return mark;
        }
        return nullptr;
    }
};

TEST_F(BuildWatermark, DevelopmentBuildShowsItsFactsAcrossScenes) {
    Settings("DEV");
    Watermark::Create();
    Watermark* mark = Find();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->TXT_Info);
    EXPECT_EQ(mark->TXT_Info->text, "[ GOOGLE, DEV, 1.0.3, #27 ]");
    Engine::World::LoadScene("Lobby");
    // The same pointer, so the label was kept and not built anew.
    EXPECT_EQ(Find(), mark);
}

TEST_F(BuildWatermark, PatchNumberIsShownWhenPositive) {
    Settings("DEV");
    VexilBuildSetting::IFixVersion = 4;
    Watermark::Create();
    ASSERT_NE(Find(), nullptr);
    EXPECT_EQ(Find()->TXT_Info->text, "[ GOOGLE, DEV, 1.0.3, #27, IFix #4 ]");
}

TEST_F(BuildWatermark, ServiceBuildCreatesNothing) {
    // The deploy kind alone differs from the development case, so it is what suppresses the label.
    Settings("SERVICE");
    Watermark::Create();
    EXPECT_EQ(Find(), nullptr);
}

}  // namespace
