/*
 * Drives start-up as a small state machine: Start launches RunSequence, which hands the current
 * step to RunStep and moves on only when that step ends without an exception. A failure travels up
 * as an exception to RunSequence, which logs it and puts up the error panel whose button re-enters
 * the same loop. The initialiser tasks are kept in _slots between attempts, so finished work
 * survives a retry. Live keeps a reference to the component, letting a later lobby failure reuse
 * the same panel with a different retry action.
 */
#include "game/data/GameInitializer.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/LanguageInfoAsset.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyManager.h"
#include "game/data/DataManager.h"
#include "game/data/DateTimeManager.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/popups/PopupManager.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitInfoHelper.h"
#include "game/vfx/HapticManager.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/assets/ResourceUtil.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/util/CameraUtil.h"
#include "services/ads/AdsManager.h"
#include "services/attribution/AirBridgeManager.h"
#include "services/growthlog/GrowthLogManager.h"

namespace Quarn::Data {

ZEMBRANT_REGISTER_COMPONENT(GameInitializer, "GameInitializer", GameInitializer::RegisterFields(r));

void GameInitializer::RegisterFields(Engine::ComponentRegistration<GameInitializer>& r) {
    r.Field("_camera", &GameInitializer::_camera);
    r.Field("_uiCamera", &GameInitializer::_uiCamera);
    r.Field("_targetFrameRate", &GameInitializer::_targetFrameRate);
    r.Field("_fakeLoading", &GameInitializer::_fakeLoading);
    r.Field("_loadingText", &GameInitializer::_loadingText);
    r.Field("_errorPanel", &GameInitializer::_errorPanel);
    r.Field("_errorText", &GameInitializer::_errorText);
    r.Field("_retryButton", &GameInitializer::_retryButton);
    r.Field("_retryText", &GameInitializer::_retryText);
}

namespace {

const char* StepName(GameInitializer::Step step) {
    using Step = GameInitializer::Step;
    switch (step) {
        case Step::Display:
            return "display";
        case Step::StaticData:
            return "static data";
        case Step::Language:
            return "language";
        case Step::SaveFile:
            return "save file";
        case Step::Initializers:
            return "initialisers";
        case Step::HandOver:
            return "hand-over";
        case Step::Done:
            return "done";
    }
    return "?";
}

// Relies on the enumerators of Step being consecutive and listed in running order: Display, 0,
// gives StaticData, 1. RunSequence stops at Done, so Done is never passed in.
GameInitializer::Step Next(GameInitializer::Step step) {
    return static_cast<GameInitializer::Step>(static_cast<int>(step) + 1);
}

// The reason as the cover shows it: cut at a character boundary.
std::string ShortReason(const std::string& reason) {
    if (reason.size() <= GameInitializer::MAX_REASON_LENGTH)
        return reason;
    size_t cut = GameInitializer::MAX_REASON_LENGTH;
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If a three-byte character fills
    // bytes 159 to 161, reason[160] is such a byte, so the cut moves back to 159 and drops the
    // character whole.
    while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80)
        --cut;
    return reason.substr(0, cut) + "…";
}

// GetText handing back the key itself counts as no translation. The first two checks matter
// because a step can fail before LoadLanguage has filled the translations.
bool HasTranslation(const std::string& key) {
    return Translations::HasInstance() && Translations::Instance()->IsTranslationDataLoaded() &&
           Translations::Instance()->GetText(key) != key;
}

// The boot scene's initialiser, for failures that come after start-up.
Engine::Ref<GameInitializer>& Live() {
    static Engine::Ref<GameInitializer> live;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::StaticReset::Register("Quarn::Data::GameInitializer::Live", [] {
            live = nullptr;
            registered = false;
        });
    }
    return live;
}

}  // namespace

void GameInitializer::Start() {
    Live() = Engine::Ref<GameInitializer>(this);
    RunSequence().Forget();
}

// Leaves _step alone, since start-up itself is not repeated; without a live boot component it does
// nothing.
void GameInitializer::ShowLobbyFailure(const std::string& reason) {
    GameInitializer* initializer = Live().Get();
    if (initializer == nullptr)
        return;
    initializer->ShowError(reason, [] {
        // The component is looked up again on the press instead of being captured, because it may
        // be gone by then.
        if (GameInitializer* shown = Live().Get()) {
            shown->HideError();
            if (Engine::GameObject* cover = shown->_fakeLoading.Get())
                cover->SetActive(false);
        }
        Quarn::Lobby::LobbyManager::Show();
    });
}

bool GameInitializer::IsShowingError() const {
    Engine::GameObject* panel = _errorPanel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void GameInitializer::Retry() {
    // A second sequence must not run over the same _step, and after Done there is nothing left to
    // resume.
    if (_running || _step == Step::Done)
        return;
    HideError();
    RunSequence().Forget();
}

Engine::Task<void> GameInitializer::RunSequence() {
    _running = true;
    while (_step != Step::Done) {
        std::exception_ptr failure;
        try {
            co_await RunStep(_step);
        } catch (const Engine::OperationCanceled&) {
            // Cancellation is caught ahead of the general handler so that it ends quietly, with no
            // log line and no error panel.
            _running = false;  // the boot scene went away
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            _running = false;
            std::string reason = Engine::DescribeFailure(failure);
            Engine::Log::Error(std::string("GameInitializer: start-up failed at the ") +
                               StepName(_step) + " step: " + reason);
            ShowError(reason, [this] { Retry(); });
            co_return;
        }
        // Reached only after success, so a failed step is still the current one when Retry starts
        // the loop again.
        _step = Next(_step);
    }
    _running = false;
}

// Display and SaveFile run without suspending, yet as part of this coroutine their exceptions also
// reach RunSequence through the awaited task.
Engine::Task<void> GameInitializer::RunStep(Step step) {
    switch (step) {
        case Step::Display:
            PrepareDisplay();
            break;
        case Step::StaticData:
            co_await Quarn::Statics::StaticDataManager::LoadAllData();
            break;
        case Step::Language:
            co_await LoadLanguage();
            break;
        case Step::SaveFile:
            LoadSaveFile();
            break;
        case Step::Initializers:
            co_await RunInitializers();
            break;
        case Step::HandOver:
            co_await HandOver();
            break;
        case Step::Done:
            break;
    }
}

void GameInitializer::PrepareDisplay() {
    Engine::Haptics::Init();
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(_targetFrameRate);
    Quarn::Util::CameraUtil::SetCameraResolution(_camera.Get(), 9.0f, 16.0f);
    Quarn::Util::CameraUtil::SetMainCameraInfo(_uiCamera.Get());
}

Engine::Task<void> GameInitializer::LoadLanguage() {
    // Set before the load so that ShowError can restore the title even if the load fails; while it
    // is empty, ShowError leaves the title alone.
    _languageLoadingText = US_LOADING_TEXT;
    std::string key =
        VexilFramework::Util::LanguageAssets::KeyFor(Engine::Application::GetSystemLanguage());
    auto loaded = co_await Quarn::Util::AddressableUtil<
        VexilFramework::Util::LanguageInfoAsset>::AsyncLoadAddressable(key);
    _language = loaded.first;
    _languageHandle = loaded.second;
    auto rows = Vexil::Util::DataControl::GetData<Vexil::Mendro::TranslationsData>::FindAll();
    Translations::Instance()->TryInit(rows, _language);
}

void GameInitializer::LoadSaveFile() {
    // The save file has to be loaded first, because DateTimeManager starts from its records.
    DataManager::Instance().Initialize();
    DateTimeManager::Instance().Initialize();
}

// Slots are started in their fixed order without waiting between them. On a
// retry the ones that finished stay finished.
void GameInitializer::StartInitializers() {
    using Starter = Engine::Task<void> (*)();
    struct Initializer {
        const char* name;
        Starter start;
    };
    // The position in this table ties an entry to its slot: _slots[i] is started by
    // initializers[i]. The lambdas must capture nothing, or they would not convert to the plain
    // function pointer Starter.
    static const Initializer initializers[] = {
        {"SimpleLoadingManager.Initialize",
         [] { return Quarn::SimpleLoading::SimpleLoadingManager::Instance().Initialize(); }},
        {"ResourceUtil.Initialize", [] { return Quarn::Util::ResourceUtil::Initialize(); }},
        {"CurrencyManager.Initialize", [] { return CurrencyManager::Instance().Initialize(); }},
        {"SoundManager.Initialize",
         [] { return Quarn::SFX::SoundManager::Instance()->Initialize(); }},
        {"UnitInfoHelper.Initialize", [] { return Quarn::Units::UnitInfoHelper::Initialize(); }},
        {"PopupManager.Initialize",
         [] { return Quarn::Popup::PopupManager::Instance().Initialize(); }},
        {"SkillSelectionManager.Initialize",
         [] { return Quarn::Stage::SkillSelectionManager::Instance().Initialize(); }},
        {"AdsManager.Initialize",
         [] { return VexilFramework::Ads::AdsManager::Instance()->Initialize(false); }},
    };
    // Filled on the first attempt only; rebuilding the slots on a retry would lose the finished
    // tasks.
    if (_slots.empty()) {
        for (const Initializer& initializer : initializers)
            _slots.push_back(Slot{initializer.name, {}});
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // On the first attempt the tasks are still empty, so each one is started. If only
        // SoundManager.Initialize failed, the retry calls that one starter and the other seven
        // tasks stay as they are.
        if (!slot.task.IsValid() || !slot.task.IsCompletedSuccessfully())
            slot.task = initializers[i].start();
    }
}

Engine::Task<void> GameInitializer::RunInitializers() {
    StartInitializers();
    std::vector<Engine::Task<void>> tasks;
    for (const Slot& slot : _slots)
        tasks.push_back(slot.task);
    co_await TrackProgress(std::move(tasks));
    // TrackProgress does not pass on a task's failure, so it is raised here, after the others have
    // completed too.
    RaiseFailedInitializer();
}

// The first failed slot in slot order, named; the others are in the log.
void GameInitializer::RaiseFailedInitializer() const {
    std::string first;
    for (const Slot& slot : _slots) {
        if (slot.task.IsCompletedSuccessfully())
            continue;
        std::string what = "cancelled";
        try {
            slot.task.GetResult();
        } catch (...) {
            what = Engine::DescribeFailure(std::current_exception());
        }
        std::string line = slot.name + ": " + what;
        // A line is never empty, so an empty first means no failure yet. With SoundManager and
        // AdsManager both failing, the exception names SoundManager and AdsManager is logged here;
        // RunSequence logs the exception.
        if (first.empty())
            first = line;
        else
            Engine::Log::Error("GameInitializer: " + line);
    }
    if (!first.empty())
        throw std::runtime_error(first);
}

// Polls the tasks instead of awaiting them, so one failure does not cut the wait short for the
// rest. If they are all complete on entry, or the list is empty, it finishes without a delay.
Engine::Task<void> GameInitializer::TrackProgress(std::vector<Engine::Task<void>> tasks) {
    Engine::Text* text = _loadingText.Get();
    if (text != nullptr)
        TranslationsUtil::TranslateText(text, _languageLoadingText, 2);
    std::string currentText = text != nullptr ? text->text : std::string();
    size_t totalTasks = tasks.size();
    int dotCount = 1;
    Engine::CancellationToken token = DestroyCancellationToken();
    while (true) {
        size_t completed = 0;
        for (const Engine::Task<void>& task : tasks)
            completed += task.IsCompleted() ? 1 : 0;
        if (completed >= totalTasks)
            break;
        // Starting from 1, the passes show 2, 3, 0, 1 dots and so on.
        dotCount = (dotCount + 1) % 4;
        if (Engine::Text* shown = _loadingText.Get())
            shown->SetText(currentText + std::string(static_cast<size_t>(dotCount), '.'));
        // Real time keeps the dots moving whatever the game's time scale. Completion is noticed at
        // the next check, so the cover can outlast the last task by up to about a second. The
        // token ends the wait when the component is destroyed.
        auto wait = Engine::Delay(1.0, Engine::DelayType::Realtime, token);
        co_await wait;
    }
    if (Engine::GameObject* cover = _fakeLoading.Get())
        cover->SetActive(false);
}

// A lobby that cannot be built fails the hand-over, so the cover offers a
// retry of it.
Engine::Task<void> GameInitializer::HandOver() {
    Quarn::Lobby::PlayableUpgradeHelper::Initialize();
    Quarn::Units::PoolManager::Instance().Initialize();
    Quarn::Haptic::HapticManager::Initialize();
    if (_showLobby) {
        // The forwarder listens before the lobby starts: a lobby whose load
        // completes at once sends a new player into the first stage inside
        // this call, and its try-stage and play-time events would reach
        // nobody.
        Quarn::Attribution::AirBridgeManager::Instance()->Initialize();
        Engine::Task<void> lobby = Quarn::Lobby::LobbyManager::ShowAsync();
        auto* growthLog = Quarn::Analytics::GrowthLogManager::Instance();
        growthLog->Initialize(Engine::Application::DeviceUniqueIdentifier());
        growthLog->OnStartRetentionLog(Quarn::Analytics::GrowthLogManager::RETENTION_SEND_INTERVAL,
                                       Quarn::Analytics::GrowthLogManager::RETENTION_SAVE_INTERVAL,
                                       Quarn::Analytics::GrowthLogManager::RETENTION_MAX_SECONDS);
        // The wait ends with the boot scene, so a sequence never resumes into
        // a start-up that is gone.
        auto shown =
            Engine::WaitUntil([lobby] { return lobby.IsCompleted(); }, DestroyCancellationToken());
        co_await shown;
        // The wait only watches for completion; GetResult is what throws a lobby failure, so
        // RunSequence sees it as a failed hand-over.
        lobby.GetResult();
    }
    Engine::Log::Info("GameInitializer: start-up finished");
}

void GameInitializer::ShowError(const std::string& reason, std::function<void()> retry) {
    // TrackProgress has already hidden the cover when a failed initialiser is raised, so it has to
    // come back here.
    if (Engine::GameObject* cover = _fakeLoading.Get())
        cover->SetActive(true);
    Engine::GameObject* panel = _errorPanel.Get();
    if (panel == nullptr)
        return;
    panel->SetActive(true);
    // The dots stop where they were; the title stands alone again.
    if (Engine::Text* title = _loadingText.Get(); title != nullptr && !_languageLoadingText.empty())
        TranslationsUtil::TranslateText(title, _languageLoadingText, 2);
    std::string shortReason = ShortReason(reason);
    if (Engine::Text* text = _errorText.Get()) {
        // The English text covers failures that come before the translations are loaded, or a
        // missing key.
        if (HasTranslation(KEY_START_FAILED))
            TranslationsUtil::TranslateText(text, KEY_START_FAILED, 0, shortReason);
        else
            text->SetText("The game could not start.\n" + shortReason);
    }
    if (Engine::Text* text = _retryText.Get()) {
        if (HasTranslation(KEY_RETRY))
            TranslationsUtil::TranslateText(text, KEY_RETRY, 0);
        else
            text->SetText("Retry");
    }
    if (Engine::Button* button = _retryButton.Get()) {
        // The button is reused for each failure. Old listeners are removed so that one press runs
        // just the latest retry, for example the lobby's and not the one from start-up.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(retry));
    }
}

// Hides just the panel. The cover stays up, so a start-up retry continues behind it;
// ShowLobbyFailure hides the cover itself.
void GameInitializer::HideError() {
    if (Engine::GameObject* panel = _errorPanel.Get())
        panel->SetActive(false);
}

}  // namespace Quarn::Data
