/*
 * Lays out chapter points along a bar, moves a crown and a clear line to the current one and runs
 * a countdown; a second component shows a worker's cost and cool-down. Init comes first in both:
 * UpdateChapter indexes the points it builds, Timer counts the time it stores, and the worker's
 * cost and two of its sprites arrive through it. The countdown lives in _remainderTime, which
 * Timer lowers and UpdateTimer raises, while ClimbTimer only moves the label towards it. On the
 * worker side CoolTime clears IsCreate, and Fill sets it again before it refreshes and pulses the
 * button.
 */
#include "game/stage/ui/ChapterProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "presentation/tween/DoTween.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/CurrencyFormater.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using VexilFramework::Util::Format;

ZEMBRANT_REGISTER_COMPONENT(ChapterProgress, "ChapterProgress", ChapterProgress::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(WorkerPanel, "WorkerPanel", WorkerPanel::RegisterFields(r));

void ChapterProgress::RegisterFields(Engine::ComponentRegistration<ChapterProgress>& r) {
    r.Field("_progressParent", &ChapterProgress::_progressParent);
    r.Field("_pointPrefab", &ChapterProgress::_pointPrefab);
    r.Field("_pointParent", &ChapterProgress::_pointParent);
    r.Field("_currentChapterCrown", &ChapterProgress::_currentChapterCrown);
    r.Field("_firstPoint", &ChapterProgress::_firstPoint);
    r.Field("_lastPoint", &ChapterProgress::_lastPoint);
    r.Field("_chapterLine", &ChapterProgress::_chapterLine);
    r.Field("_chapterClearLine", &ChapterProgress::_chapterClearLine);
    r.Field("_timerText", &ChapterProgress::_timerText);
    r.Field("_editorBTN", &ChapterProgress::_editorBTN);
    r.Field("_prograssGroup", &ChapterProgress::_prograssGroup);
}

// Rounds to the nearest second, so 9.6 shows as 10, and 0.4 already shows as 0 while the countdown
// still has time left.
void ChapterProgress::ShowTime(float seconds) {
    if (Engine::Text* text = _timerText.Get())
        text->SetText(std::to_string(std::lround(seconds)));
}

// Builds _points in chapter order, with the first point at index 0 and the last point at the end.
// Without a prefab the middle points are left out and the list is shorter, so a chapter index has
// to be checked against its size.
void ChapterProgress::Init(const ChapterInitDataContainer& data) {
    if (Engine::GameObject* parent = _progressParent.Get())
        parent->SetActive(false);
    _points.clear();
    _points.push_back(_firstPoint);
    Engine::RectTransform* line = _chapterLine.Get();
    Engine::RectTransform* first = _firstPoint.Get();
    float width = line != nullptr ? line->SizeDelta().x : 0.0f;
    float height = first != nullptr ? first->AnchoredPosition().y : 0.0f;
    int n = data.ChapterTotalCount;
    for (int i = 2; i <= n - 1; ++i) {
        Engine::RectTransform* prefab = _pointPrefab.Get();
        if (prefab == nullptr)
            break;
        Engine::RectTransform* point = Engine::Instantiate(prefab, _pointParent.Get());
        point->GetGameObject()->SetActive(true);
        point->SetAnchoredPosition(
            {width * static_cast<float>(i - 1) / static_cast<float>(n - 1), height});
        _points.emplace_back(point);
    }
    _points.push_back(_lastPoint);
    if (Engine::RectTransform* last = _lastPoint.Get())
        last->SetAnchoredPosition({width, height});
    // Only stores and shows the time; the count begins with StartTimer.
    _remainderTime = data.RemainderTime;
    _timeOutCallback = data.TimeOutCallback;
    ShowTime(_remainderTime);
    if (Engine::Button* button = _editorBTN.Get())
        button->onClick.AddListener([this] { EDITOR_UpdateTime(); });
}

// currentChapter is a zero-based index into _points, so with 5 points 0 to 4 are accepted. Before
// Init the list is empty and every index is refused.
void ChapterProgress::UpdateChapter(int currentChapter) {
    if (currentChapter < 0 || static_cast<size_t>(currentChapter) >= _points.size()) {
        Engine::Log::Error(Format("ChapterProgress: chapter {0} is beyond the bar's {1} points",
                                  currentChapter, _points.size()));
        return;
    }
    Engine::GameObject* parent = _progressParent.Get();
    if (parent == nullptr)
        return;
    // Shrunk to nothing before it is activated, so the bar does not appear at full size ahead of
    // the tween.
    parent->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    parent->SetActive(true);
    // The callback runs when the scale tween is over, by which time the bar may be gone, so it
    // looks the bar up again through a Ref instead of using this.
    Engine::Ref<ChapterProgress> self(this);
    DoTween::DOScaleAsync(
        parent->GetTransform(), {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.25f,
        ETweenCurveType::EaseOutQuint,
        [self, currentChapter] {
            ChapterProgress* bar = self.Get();
            if (bar == nullptr)
                return;
            // The point's x serves both as the crown's target and as the clear line's width,
            // because Init spaces the points over the line's width starting from zero. On a bar
            // 400 wide with 5 points, chapter 2 sends the crown to x 200 and grows the clear line
            // to 200.
            Engine::RectTransform* point = bar->_points[static_cast<size_t>(currentChapter)].Get();
            float x = point != nullptr ? point->AnchoredPosition().x : 0.0f;
            if (Engine::RectTransform* crown = bar->_currentChapterCrown.Get()) {
                Engine::Vector2 from = crown->AnchoredPosition();
                DoTween::DOMoveAsyncTimeBase(crown, from, {x, from.y}, 0.2f).Forget();
            }
            if (Engine::RectTransform* clear = bar->_chapterClearLine.Get()) {
                Engine::Vector2 size = clear->SizeDelta();
                DoTween::DOSizeDeltaAsync(clear, size, {x, size.y}, 0.2f).Forget();
            }
            // Greys just the point before the current one: chapter 2 greys index 1. Chapter 0 has
            // no point before it.
            if (currentChapter >= 1) {
                Engine::RectTransform* cleared =
                    bar->_points[static_cast<size_t>(currentChapter - 1)].Get();
                if (cleared != nullptr) {
                    if (auto* image = cleared->GetComponent<Engine::Image>())
                        image->color = CLEAR_POINT_COLOR;
                }
            }
        },
        DestroyCancellationToken())
        .Forget();
}

// Lowers the group's alpha evenly over 0.15 seconds, one step a frame; halfway, at 0.075, it
// stands at 0.5.
Engine::Routine ChapterProgress::Fade() {
    Engine::CanvasGroup* group = _prograssGroup.Get();
    if (group == nullptr)
        co_return;
    float elapsed = 0.0f;
    while (elapsed < 0.15f) {
        group->alpha = 1.0f - elapsed / 0.15f;
        elapsed += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // The loop's last step still leaves some alpha, since it is set before elapsed passes the
    // limit. This brings it to exactly zero.
    group->alpha = 0.0f;
}

void ChapterProgress::HideChapter() {
    StartCoroutine(Fade());
}

// Takes each frame's time off _remainderTime and ends itself after calling back.
Engine::Routine ChapterProgress::Timer() {
    while (true) {
        if (_remainderTime > 0.0f) {
            _remainderTime -= Engine::Time::DeltaTime();
            ShowTime(std::max(_remainderTime, 0.0f));
        }
        // Tested in the same frame as the subtraction: with 0.01 left and a frame of 0.016, the
        // label shows 0 and the callback runs at once. A countdown started with no time left also
        // calls back on its first pass.
        if (_remainderTime <= 0.0f) {
            if (_timeOutCallback)
                _timeOutCallback();
            co_return;
        }
        co_yield nullptr;
    }
}

// Does nothing while a handle is held. UpdateTimer and Release are what clear it, so after a pause
// the count starts again only once one of them has run.
void ChapterProgress::StartTimer() {
    if (_coTimer)
        return;
    _coTimer = StartCoroutine(Timer());
}

// The handle stays, so a later StartTimer does not start a second count.
void ChapterProgress::PauseTimer() {
    if (_coTimer)
        StopCoroutine(_coTimer);
}

// Animates the label alone for two seconds. It reads _remainderTime on each frame, so it closes in
// on the live value even if the count has been started again meanwhile.
Engine::Routine ChapterProgress::ClimbTimer(float shown) {
    float elapsed = 0.0f;
    while (elapsed < 2.0f) {
        elapsed += Engine::Time::DeltaTime();
        // Each frame covers a growing share of the gap that is left. Going from 10 to 110 with a
        // first frame of 0.02 seconds, the share is 0.01 and the label moves to 11. At two seconds
        // the share is clamped to 1, which lands it on the target.
        shown += std::clamp(elapsed / 2.0f, 0.0f, 1.0f) * (_remainderTime - shown);
        ShowTime(shown);
        co_yield nullptr;
    }
}

// Adds the time at once and leaves the count stopped with its handle cleared, so the caller has to
// call StartTimer to resume it. With 10 seconds left, adding 100 makes _remainderTime 110 while
// the label starts climbing from 10.
void ChapterProgress::UpdateTimer(float upwardTime) {
    if (_coTimer)
        StopCoroutine(_coTimer);
    _coTimer = {};
    float shown = _remainderTime;
    _remainderTime += upwardTime;
    // An earlier climb is stopped first, or two of them would write different values to the same
    // label.
    if (_coClimb)
        StopCoroutine(_coClimb);
    _coClimb = StartCoroutine(ClimbTimer(shown));
}

// Clearing the callback also lets go of whatever it captured. The remaining time is kept.
void ChapterProgress::Release() {
    if (_coTimer)
        StopCoroutine(_coTimer);
    _coTimer = {};
    _timeOutCallback = nullptr;
}

void WorkerPanel::RegisterFields(Engine::ComponentRegistration<WorkerPanel>& r) {
    r.Field("_fillImg", &WorkerPanel::_fillImg);
    r.Field("_createButton", &WorkerPanel::_createButton);
    r.Field("_costTMP", &WorkerPanel::_costTMP);
    r.Field("_onSprite", &WorkerPanel::_onSprite);
    r.Field("_offSprite", &WorkerPanel::_offSprite);
    r.Field("_createCoolTime", &WorkerPanel::_createCoolTime);
}

// Without a handler the food counts as 0, so any cost above zero is unaffordable.
float WorkerPanel::Food() const {
    return OnGetCurrentApple.Empty() ? 0.0f : OnGetCurrentApple.Invoke();
}

// Starts the panel in its cool-down. The press only runs the given callback; counting the purchase
// and starting the next cool-down are left to calls of Create and CoolTime.
void WorkerPanel::Init(const std::shared_ptr<Engine::Sprite>& onSprite,
                       const std::shared_ptr<Engine::Sprite>& offSprite, int createCost,
                       std::function<void()> callback) {
    // These two sprites show affordable and unaffordable. The one shown during the cool-down is
    // the registered _offSprite, not the sprite passed here.
    _upButtonSprite = onSprite;
    _downButtonSprite = offSprite;
    CreateCount = 1;
    CreateCost = createCost;
    if (Engine::Button* button = _createButton.Get())
        button->interactable = Food() >= static_cast<float>(CreateCost);
    UpdateCostTMP();
    CoolTime();
    if (Engine::Button* button = _createButton.Get())
        button->onClick.AddListener(std::move(callback));
}

void WorkerPanel::UpdateCostTMP() {
    if (Engine::Text* text = _costTMP.Get())
        text->SetText(Quarn::Util::CurrencyFormater::FormatNumber(CreateCost));
}

// Drains the fill image from 1 to 0 over _createCoolTime: with a time of 1 second, 0.25 seconds in
// it stands at 0.75. A time of zero still takes one frame, and the test in the loop then avoids
// dividing by it.
Engine::Routine WorkerPanel::Fill() {
    Engine::Image* fill = _fillImg.Get();
    if (fill != nullptr) {
        fill->fillAmount = 1.0f;
        fill->GetGameObject()->SetActive(true);
    }
    float t = _createCoolTime;
    while (t >= 0.0f) {
        t -= Engine::Time::DeltaTime();
        if (fill != nullptr && _createCoolTime > 0.0f)
            fill->fillAmount = t / _createCoolTime;
        co_yield nullptr;
    }
    if (fill != nullptr)
        fill->GetGameObject()->SetActive(false);
    // Set before Refresh, which leaves the button's sprite alone while IsCreate is false; in the
    // other order the button would keep its cool-down sprite.
    IsCreate = true;
    Refresh();
    RefreshButtonEffect();
}

// A call during a running cool-down is ignored, so it neither restarts nor lengthens it.
void WorkerPanel::CoolTime() {
    if (!IsCreate)
        return;
    if (Engine::Button* button = _createButton.Get()) {
        if (auto* image = button->GetComponent<Engine::Image>())
            image->sprite = _offSprite;
    }
    // IsCreate is public and can be set from outside while a fill runs. Stopping the old routine
    // keeps a single one writing to the image.
    if (_coFill)
        StopCoroutine(_coFill);
    IsCreate = false;
    _coFill = StartCoroutine(Fill());
}

// The cost's colour follows the food at all times, but the button's sprite changes only outside
// the cool-down.
void WorkerPanel::Refresh() {
    bool affordable = Food() >= static_cast<float>(CreateCost);
    if (Engine::Text* text = _costTMP.Get())
        text->color = affordable ? Engine::Color::White() : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    if (!IsCreate)
        return;
    if (Engine::Button* button = _createButton.Get()) {
        if (auto* image = button->GetComponent<Engine::Image>())
            image->sprite = affordable ? _upButtonSprite : _downButtonSprite;
    }
}

void WorkerPanel::Create(int createCost) {
    Refresh();
    CreateCount += 1;
    CreateCost = createCost;
    UpdateCostTMP();
}

// Pulses the button once, up to 1.05 and back, in twice BUTTON_SCALE_TIME: a quarter of a second.
// Fill calls it whether or not the worker can be paid for.
void WorkerPanel::RefreshButtonEffect() {
    Engine::Button* button = _createButton.Get();
    if (button == nullptr)
        return;
    Engine::Ref<Engine::Transform> target(button->GetTransform());
    Engine::CancellationToken token = DestroyCancellationToken();
    Quarn::Tween::DoTweenSequence sequence(this);
    sequence
        .Append([target, token] {
            // The button may be destroyed between the two halves, so each half looks it up again
            // and counts as finished when it is gone.
            Engine::Transform* tf = target.Get();
            if (tf == nullptr)
                return Engine::Task<void>::CompletedTask();
            return DoTween::DOScaleAsync(tf, {1.0f, 1.0f, 1.0f}, {1.05f, 1.05f, 1.0f},
                                         BUTTON_SCALE_TIME, ETweenCurveType::Linear, {}, token);
        })
        .Append([target, token] {
            Engine::Transform* tf = target.Get();
            if (tf == nullptr)
                return Engine::Task<void>::CompletedTask();
            return DoTween::DOScaleAsync(tf, {1.05f, 1.05f, 1.0f}, {1.0f, 1.0f, 1.0f},
                                         BUTTON_SCALE_TIME, ETweenCurveType::Linear, {}, token);
        });
    sequence.Play();
}

}  // namespace Quarn::Stage
