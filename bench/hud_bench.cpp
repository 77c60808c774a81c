// One frame of the stage HUD at 540x960 on the SDL renderer (offscreen,
// software): its update alone (the production loops, the button checks and
// the counters, which change every frame) and update with draw; beside it,
// the same images and texts drawn as a flat list under one canvas, measured
// in the same run, so that the HUD's draw reads as a ratio on a shared
// machine. Goals: the update under 0.05 ms, the draw within 1.5 times the
// flat list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/ui/InGameMainView.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/util/CameraUtil.h"

namespace {

using Quarn::Stage::InGameMainView;

// Steps frames without drawing until the task completes. The cap of 600 frames keeps a load that
// never ends from hanging the run, so returning does not prove that the task is done. A task that
// is already complete costs no frame.
template <class T>
void Finish(const Engine::Task<T>& task) {
    for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame)
        Engine::Runtime::Step(false);
}

// The runtime, the HUD view and the flat list that the benchmarks measure. Each benchmark function
// makes its own, and the benchmark library may call a function several times, so the runtime goes
// up and down with each call. Food and research stand here in place of a running stage's counters:
// the view reads and changes them through the callbacks below. Both pointers are to engine objects
// and hold only while the runtime is up.
struct Hud {
    InGameMainView* view = nullptr;
    Engine::GameObject* flat = nullptr;
    float food = 0.0f;
    float research = 0.0f;

    Hud() {
        // The last argument, 0, keeps a value already set in the environment, so another driver
        // can be chosen from outside. Both must be set before Initialize, since SDL reads them
        // when it starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = false;
        config.dataDir = std::filesystem::temp_directory_path() / "zembrant-hud-bench";
        // Starts from an empty folder, so that a save left by an earlier run cannot change what
        // the HUD shows.
        std::filesystem::remove_all(config.dataDir);
        config.seed = 1;
        config.language = Engine::SystemLanguage::English;
        std::filesystem::path source = ZEMBRANT_SOURCE_DIR;
        std::filesystem::path binary = ZEMBRANT_BINARY_DIR;
        config.contentRoots = {binary / "content", source / "content"};
        config.resourceRoots = {binary / "content" / "resources", source / "content" / "resources"};
        std::string error;
        Engine::Runtime::Initialize(config, error);
        // Each load is stepped through before the next step of the setup begins, as the later ones
        // build on the static data and the save.
        Finish(Quarn::Statics::StaticDataManager::LoadAllData());
        Finish(Quarn::Units::UnitInfoHelper::Initialize());
        Quarn::Data::DataManager::Instance().Initialize();
        auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        // Unlocked before the view's Init below, which is handed this save.
        save->UnitData().UnitUnlock(1002);
        save->UnitData().UnitUnlock(1003);
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<Engine::Camera>()->orthographicSize = 9.6f;
        // Needs the camera made above; BuildFlatList later takes its canvas camera from CameraUtil
        // as well.
        Quarn::Util::CameraUtil::SetMainCameraInfo(nullptr);

        view = Engine::Assets::Instantiate<InGameMainView>("InGameMainCanvas");
        view->CanvasSetting();
        // The callbacks hold this object's address, so a Hud must stay where it was built and not
        // be copied or moved. They are added before Init, so that the view has its counters from
        // the start.
        view->OnConsumeFood.Add([this](int n) { food -= static_cast<float>(n); });
        view->OnConsumeResearch.Add([this](int n) { research -= static_cast<float>(n); });
        view->OnCurrentFood.Add([this] { return food; });
        view->OnCurrentResearch.Add([this] { return research; });
        view->OnAddFood.Add([this](int n) { food += static_cast<float>(n); });
        view->OnAddResearch.Add([this] { research += 1.0f; });
        view->Init(save, "스테이지_교외");
        // Ten drawn frames let the HUD settle before BuildFlatList reads its sizes, sprites and
        // texts.
        for (int i = 0; i < 10; ++i)
            Engine::Runtime::Step(true);
        BuildFlatList();
    }
    ~Hud() { Engine::Runtime::Shutdown(); }

    // Every image and text the HUD shows now, side by side under one canvas.
    void BuildFlatList() {
        flat = Engine::GameObject::Create("Flat", true);
        auto* canvas = flat->AddComponent<Engine::Canvas>();
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
        canvas->sortingLayerName = "UI";
        flat->AddComponent<Engine::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
        int i = 0;
        for (Engine::Image* image :
             view->GetGameObject()->GetComponentsInChildren<Engine::Image>()) {
            auto* copy = Engine::GameObject::Create("Image", true);
            copy->GetTransform()->SetParent(flat->GetTransform(), false);
            auto* rect = copy->GetRectTransform();
            // Takes the size of the laid-out rectangle, not the original's own size delta, which
            // has a meaning only together with its anchors and parent.
            rect->SetSizeDelta(image->GetGameObject()->GetRectTransform()->GetRect().Size());
            // A grid of nine columns, 110 apart, with rows 90 apart. Item 20 falls in column 2 and
            // row 2, at x = 2 * 110 - 440 = -220 and y = 2 * 90 - 800 = -620. The division is done
            // on integers before the cast, so a whole row shares one y.
            rect->SetAnchoredPosition({static_cast<float>(i % 9) * 110.0f - 440.0f,
                                       static_cast<float>(i / 9) * 90.0f - 800.0f});
            auto* drawn = copy->AddComponent<Engine::Image>();
            drawn->sprite = image->sprite;
            drawn->type = image->type;
            drawn->color = image->color;
            ++i;
        }
        // The index runs on from the images, so the texts take the cells after them and do not
        // cover them.
        for (Engine::Text* text : view->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
            auto* copy = Engine::GameObject::Create("Text", true);
            copy->GetTransform()->SetParent(flat->GetTransform(), false);
            auto* rect = copy->GetRectTransform();
            rect->SetSizeDelta(text->GetGameObject()->GetRectTransform()->GetRect().Size());
            rect->SetAnchoredPosition({static_cast<float>(i % 9) * 110.0f - 440.0f,
                                       static_cast<float>(i / 9) * 90.0f - 800.0f});
            auto* drawn = copy->AddComponent<Engine::Text>();
            drawn->text = text->text;
            drawn->fontSize = text->fontSize;
            drawn->color = text->color;
            ++i;
        }
        // Kept hidden so that it adds nothing to the HUD's own frames; BM_FlatListFrame turns it
        // on.
        flat->SetActive(false);
    }

    // The counters of a running stage change every frame.
    void Tick() {
        // Food changes its whole number every frame, research only about every twentieth, because
        // the fraction is cut off before it is shown: 1.95 is passed on as 1.
        food += 1.0f;
        research += 0.05f;
        view->TotalFoodTMP(food);
        view->TotalResearchTMP(static_cast<float>(static_cast<int>(research)));
        view->TradeViewObserverResearch();
    }
};

// Steps without drawing, so the time is that of the counters and the engine's update.
void BM_HudUpdate(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        hud.Tick();
        Engine::Runtime::Step(false);
    }
}
BENCHMARK(BM_HudUpdate)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        hud.Tick();
        Engine::Runtime::Step(true);
    }
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The HUD is hidden and Tick is not called, so the copied texts stay as they were and the time is
// mostly that of drawing.
void BM_FlatListFrame(benchmark::State& state) {
    Hud hud;
    hud.view->GetGameObject()->SetActive(false);
    hud.flat->SetActive(true);
    for (auto _ : state)
        Engine::Runtime::Step(true);
}
BENCHMARK(BM_FlatListFrame)->Unit(benchmark::kMicrosecond);

// The engine's frame without the HUD, to take away from both.
void BM_EmptyFrame(benchmark::State& state) {
    // The constructor leaves the flat list hidden, so hiding the view too leaves neither to draw.
    Hud hud;
    hud.view->GetGameObject()->SetActive(false);
    for (auto _ : state)
        Engine::Runtime::Step(true);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
