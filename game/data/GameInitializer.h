#pragma once
// The boot scene's component that starts the game: display, static tables,
// language, save file and stamina clock, then the initialisers together
// under a loading text with cycling dots, then the hand-over.
//
// A step that fails keeps the loading cover up with a short translated
// reason and a retry button; the log has the whole failure. A retry goes on
// from the step that failed: the steps before it are done and stay done, and
// of the initialisers only the ones that failed run again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Text;
template <class T>
class ComponentRegistration;
}  // namespace Engine

namespace VexilFramework::Util {
class LanguageInfoAsset;
}

namespace Quarn::Data {

class GameInitializer : public Quarn::Util::BehaviourBase {
public:
    // Translation key of the loading title.
    static constexpr const char* US_LOADING_TEXT = "Zembrant";
    // Translation keys of the error cover; "{0}" is the reason.
    static constexpr const char* KEY_START_FAILED = "시작_실패";
    static constexpr const char* KEY_RETRY = "다시_시도";
    // The longest reason the cover shows; the log keeps all of it.
    static constexpr size_t MAX_REASON_LENGTH = 160;

    enum class Step { Display, StaticData, Language, SaveFile, Initializers, HandOver, Done };

    const char* TypeName() const override { return "GameInitializer"; }

    void Start() override;

    // Completes once every task has completed, whichever way, and the loading
    // cover is hidden.
    Engine::Task<void> TrackProgress(std::vector<Engine::Task<void>> tasks);

    Step CurrentStep() const { return _step; }
    bool IsFinished() const { return _step == Step::Done; }
    bool IsShowingError() const;
    // The cover's retry: goes on from the step that failed.
    void Retry();
    // The lobby could not be built after start-up (on the way back from a
    // stage): the cover comes up again, and its retry tries the lobby again.
    static void ShowLobbyFailure(const std::string& reason);
    // A developer scene asked for on the command line takes the lobby's
    // place: the hand-over then prepares the game without showing it.
    void HandOverToScene() { _showLobby = false; }

    static void RegisterFields(Engine::ComponentRegistration<GameInitializer>& r);

private:
    struct Slot {
        std::string name;
        Engine::Task<void> task;
    };

    Engine::Task<void> RunSequence();
    Engine::Task<void> RunStep(Step step);
    void PrepareDisplay();
    Engine::Task<void> LoadLanguage();
    void LoadSaveFile();
    Engine::Task<void> RunInitializers();
    void StartInitializers();
    void RaiseFailedInitializer() const;
    Engine::Task<void> HandOver();
    void ShowError(const std::string& reason, std::function<void()> retry);
    void HideError();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _uiCamera;
    int _targetFrameRate = 60;
    Engine::Ref<Engine::GameObject> _fakeLoading;
    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::GameObject> _errorPanel;
    Engine::Ref<Engine::Text> _errorText;
    Engine::Ref<Engine::Button> _retryButton;
    Engine::Ref<Engine::Text> _retryText;
    std::string _languageLoadingText;

    Step _step = Step::Display;
    bool _running = false;
    bool _showLobby = true;
    std::vector<Slot> _slots;
    std::shared_ptr<VexilFramework::Util::LanguageInfoAsset> _language;
    Engine::AssetHandle _languageHandle;  // kept for the whole run
};

}  // namespace Quarn::Data
