#pragma once
// Owns the loading cover. IsDone tells whether the screen is uncovered: false
// from a FadeIn until the end of the next FadeOut; tutorials wait for it.
#include <functional>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "presentation/util/Color32.h"

namespace Quarn::SimpleLoading {

class SimpleLoadingView;

class SimpleLoadingManager {
public:
    static constexpr const char* ADDRESSABLE_VIEW_KEY = "SimpleLoadingView";

    // True at start; read and written by the stage and the tutorials.
    static inline bool IsDone = true;

    static SimpleLoadingManager& Instance();

    // Loads the view unless it exists; a failed load reaches the awaiter.
    Engine::Task<void> Initialize();
    // Covers the screen from startColor; doneCallback runs once it is black.
    void FadeIn(Quarn::Util::Color32 startColor, std::function<void()> doneCallback);
    // Uncovers it, if it is covered; doneCallback runs before IsDone turns true.
    void FadeOut(std::function<void()> doneCallback);

    SimpleLoadingView* View() const { return _view.Get(); }

private:
    bool HasView() const;

    Engine::Ref<SimpleLoadingView> _view;
    // Held for the life of the application and never released.
    Engine::AssetHandle _viewHandle;
};

}  // namespace Quarn::SimpleLoading
