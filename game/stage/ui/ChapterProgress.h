#pragma once
// A chapter bar with a crown on the current chapter, cleared points greyed
// and a countdown that calls back when it runs out, and the worker panel: a
// create button with its cost, a cool-down fill and a pulse when it can be
// used again. The game holds both but shows neither; a scene that uses them
// calls the operations below.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/stage/StageEvents.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

class ChapterProgress : public Quarn::Util::BehaviourBase {
public:
    static inline const Engine::Color CLEAR_POINT_COLOR{60.0f / 255.0f, 60.0f / 255.0f,
                                                        60.0f / 255.0f, 1.0f};
    static constexpr int DEFAULT_CHAPTER = 2;

    struct ChapterInitDataContainer {
        ChapterInitDataContainer(int count, float time, std::function<void()> callback)
            : ChapterTotalCount(count), RemainderTime(time), TimeOutCallback(std::move(callback)) {}
        int ChapterTotalCount = 0;
        float RemainderTime = 0.0f;
        std::function<void()> TimeOutCallback;
    };

    static void RegisterFields(Engine::ComponentRegistration<ChapterProgress>& r);
    const char* TypeName() const override { return "ChapterProgress"; }

    void Init(const ChapterInitDataContainer& data);
    // A chapter beyond the bar's points says so in one line and moves nothing.
    void UpdateChapter(int currentChapter);
    void HideChapter();
    void StartTimer();
    void PauseTimer();
    void UpdateTimer(float upwardTime);
    void EDITOR_UpdateTime() { UpdateTimer(100.0f); }
    void Release();

    const std::vector<Engine::Ref<Engine::RectTransform>>& Points() const { return _points; }
    float RemainderTime() const { return _remainderTime; }

private:
    Engine::Routine Timer();
    Engine::Routine ClimbTimer(float shown);
    Engine::Routine Fade();
    void ShowTime(float seconds);

    Engine::Ref<Engine::GameObject> _progressParent;
    Engine::Ref<Engine::RectTransform> _pointPrefab;
    Engine::Ref<Engine::Transform> _pointParent;
    Engine::Ref<Engine::RectTransform> _currentChapterCrown;
    Engine::Ref<Engine::RectTransform> _firstPoint;
    Engine::Ref<Engine::RectTransform> _lastPoint;
    Engine::Ref<Engine::RectTransform> _chapterLine;
    Engine::Ref<Engine::RectTransform> _chapterClearLine;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Button> _editorBTN;
    Engine::Ref<Engine::CanvasGroup> _prograssGroup;
    std::vector<Engine::Ref<Engine::RectTransform>> _points;
    float _remainderTime = 0.0f;
    Engine::RoutineHandle _coTimer;
    Engine::RoutineHandle _coClimb;
    std::function<void()> _timeOutCallback;
};

class WorkerPanel : public Quarn::Util::BehaviourBase {
public:
    static constexpr float BUTTON_SCALE_TIME = 0.125f;

    static void RegisterFields(Engine::ComponentRegistration<WorkerPanel>& r);
    const char* TypeName() const override { return "WorkerPanel"; }

    // The current food.
    GetCurrentResource OnGetCurrentApple;

    void Init(const std::shared_ptr<Engine::Sprite>& onSprite,
              const std::shared_ptr<Engine::Sprite>& offSprite, int createCost,
              std::function<void()> callback);
    void Create(int createCost);
    void CoolTime();
    void Refresh();
    void UpdateCostTMP();
    void RefreshButtonEffect();

    int CreateCount = 1;
    int CreateCost = 0;
    bool IsCreate = true;

private:
    Engine::Routine Fill();
    float Food() const;

    Engine::Ref<Engine::Image> _fillImg;
    Engine::Ref<Engine::Button> _createButton;
    Engine::Ref<Engine::Text> _costTMP;
    std::shared_ptr<Engine::Sprite> _onSprite;
    std::shared_ptr<Engine::Sprite> _offSprite;
    std::shared_ptr<Engine::Sprite> _upButtonSprite;
    std::shared_ptr<Engine::Sprite> _downButtonSprite;
    float _createCoolTime = 1.0f;
    Engine::RoutineHandle _coFill;
};

}  // namespace Quarn::Stage
