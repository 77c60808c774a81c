// The HUD drawn by the SDL back end (offscreen, 540x960) in both languages,
// kept as build/<preset>/test-shots/hud_*.png for a look by eye: the HUD in
// play, the evolution choice, the result, the skill offer and a tutorial
// highlight. The test checks that each frame is drawn, that no label shown
// is left without its translation, and that each modal view covers the unit
// buttons below it, to the eye and to a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/stage/skill/SkillSelectView.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/stage/ui/StageResultView.h"
#include "game/stage/ui/UnitUpgradeView.h"
#include "presentation/util/CameraUtil.h"
#include "tests/game/stage/HudTest.h"

namespace StageTests {
namespace {

struct Language {
    const char* key;
    const char* suffix;
};

class HudShotsTest : public HudTest, public ::testing::WithParamInterface<Language> {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        HudTest::Configure(config);
        ZembrantTest::UseOffscreenWindow(config);
    }

    void SetUp() override {
        HudTest::SetUp();
        PresentationTests::LoadGameTranslations(GetParam().key);
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* lens = camera->AddComponent<Engine::Camera>();
        lens->orthographicSize = 9.6f;
        lens->backgroundColor = Engine::Color(0.32f, 0.42f, 0.27f, 1.0f);
        Quarn::Util::CameraUtil::SetMainCameraInfo(nullptr);
    }

    // A translation key is Korean: a label showing Hangul has no translation.
    static void ExpectTranslated(Engine::GameObject* root) {
        for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>()) {
            const std::string& shown = text->text;
            for (size_t i = 0; i + 2 < shown.size(); ++i) {
                auto lead = static_cast<unsigned char>(shown[i]);
                bool hangul = lead >= 0xEA && lead <= 0xED;
                EXPECT_FALSE(hangul) << text->GetGameObject()->Name() << ": " << shown;
                if (hangul)
                    break;
            }
        }
    }

    // A modal view covers a HUD button: its canvas draws after the one the
    // button draws in, and a tap on the button's place lands in the view.
    static void ExpectCovered(Engine::Component* modal, Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Engine::Canvas* below = button->GetGameObject()->GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* above = modal->GetGameObject()->GetComponentInParent<Engine::Canvas>();
        ASSERT_NE(below, nullptr);
        ASSERT_NE(above, nullptr);
        auto order = Engine::UiSystem::CanvasesInDrawOrder();
        auto at = [&](Engine::Canvas* c) {
            return std::find(order.begin(), order.end(), c->SortingCanvas()) - order.begin();
        };
        EXPECT_LT(at(below), at(above))
            << button->GetGameObject()->Name() << " draws over the view";

        Engine::Vector3 corners[4];
        button->GetGameObject()->GetRectTransform()->GetWorldCorners(corners);
        Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        Engine::Vector2 tap = below->ViewMatrix().MultiplyPoint(centre).XY();
        Engine::GameObject* hit = Engine::EventSystem::RaycastTop(tap);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->GetTransform()->IsChildOf(modal->GetTransform()))
            << "a tap on " << button->GetGameObject()->Name() << " reaches " << hit->Name();
    }

    void Shot(const std::string& name) {
        Step(2);
        ExpectTranslated(view->GetGameObject());
        if (auto* offer = Quarn::Stage::SkillSelectionManager::Instance().View())
            ExpectTranslated(offer->GetGameObject());
        std::filesystem::path shots = ZembrantTest::BinaryDir() / "test-shots";
        std::filesystem::create_directories(shots);
        std::string error;
        std::string file = "hud_" + name + "_" + GetParam().suffix + ".png";
        ASSERT_TRUE(Engine::Runtime::GetBackend().SaveScreenshot(shots / file, error)) << error;
    }
};

TEST_P(HudShotsTest, TheHudInPlayTheEvolutionTheResultAndTheOffer) {
    save->UnitData().UnitUnlock(1002);
    save->UnitData().UnitUnlock(1003);
    save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstAdWatch, true);
    auto skills = Quarn::Stage::SkillSelectionManager::Instance().Initialize();
    Finish(skills);
    ASSERT_TRUE(skills.IsCompletedSuccessfully());
    Open();
    food = 37.0f;
    research = 4.0f;
    Tell();
    view->CoinDropEffect(1250);
    view->DiamondDropEffect(25);
    const auto& infos = Quarn::Stage::SkillSelectionManager::Instance().Data()->SkillInfos();
    view->AddSkill(infos.at(0), infos.at(0)->Thumbnail(), [] {});
    view->AddSkill(infos.at(3), infos.at(3)->Thumbnail(), [] {});
    view->EliteWaveWarning();
    Step(8);
    Shot("play");

    Line(0)->UpgradeButton()->Press();
    ASSERT_TRUE(view->UpgradeView()->IsShowing());
    Shot("evolution");
    ExpectCovered(view->UpgradeView(), Line(0)->UpgradeButton());
    ExpectCovered(view->UpgradeView(), Line(0)->CreateButton());
    view->UpgradeView()->Panels()[0].BTN_Upgrade->Press();

    Quarn::Stage::SkillSelectionManager::Instance().ShowSelectionSkillView();
    ASSERT_TRUE(Quarn::Stage::SkillSelectionManager::Instance().IsOfferOpen());
    Shot("offer");
    ExpectCovered(Quarn::Stage::SkillSelectionManager::Instance().View(), Line(0)->CreateButton());
    Quarn::Stage::SkillSelectionManager::Instance().Release();

    view->EndStage();
    view->ShowResultPanel({Quarn::Stage::EResult::Victory, 1, 1234, 25, true});
    Shot("victory");
    ExpectCovered(view->ResultView(), Line(0)->UpgradeButton());
    ExpectCovered(view->ResultView(), Line(0)->CreateButton());
    view->ResultView()->Release();
    view->ResultView()->Init({});
    view->ShowResultPanel({Quarn::Stage::EResult::Defeat, 1, 310, 0, false});
    Shot("defeat");
}

// The food advertisement's highlight: the dim over the whole HUD, the copy
// of the watch button with its labels, and the arrow.
TEST_P(HudShotsTest, TheFoodAdvertisementHighlight) {
    save->UnitData().UnitUnlock(1003);
    save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstUnitSpawn, true);
    Open();
    food = 12.0f;
    Tell();
    Step(8);
    Shot("highlight");
}

INSTANTIATE_TEST_SUITE_P(Languages, HudShotsTest,
                         ::testing::Values(Language{"Language_US", "en"},
                                           Language{"Language_TW", "zh_TW"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

}  // namespace
}  // namespace StageTests
