/*
 * Creates the loading cover once and forwards fades to it, while the static IsDone tells other
 * code whether the screen is clear. Initialize has to finish before the first FadeIn, because a
 * fade without a view does not start. FadeIn lowers the flag at once; the callback handed to the
 * view raises it when FadeOut ends.
 */
#include "presentation/overlays/SimpleLoadingManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/overlays/SimpleLoadingView.h"

namespace Quarn::SimpleLoading {
namespace {

std::unique_ptr<SimpleLoadingManager>& InstanceSlot() {
    static std::unique_ptr<SimpleLoadingManager> instance;
    return instance;
}

}  // namespace

SimpleLoadingManager& SimpleLoadingManager::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_unique<SimpleLoadingManager>();
        // IsDone is static and would outlive the instance, so the reset restores it too.
        Engine::StaticReset::Register("Quarn::SimpleLoading::SimpleLoadingManager", [] {
            InstanceSlot().reset();
            IsDone = true;
        });
    }
    return *instance;
}

Engine::Task<void> SimpleLoadingManager::Initialize() {
    if (_view.Get() != nullptr)
        co_return;
    auto loaded = co_await Quarn::Util::AddressableUtil<
        SimpleLoadingView>::AsyncLoadAddressableWithGameObject(ADDRESSABLE_VIEW_KEY);
    // Two start-ups racing: the first view stays.
    if (_view.Get() != nullptr)
        co_return;
    SimpleLoadingView* view = Engine::Instantiate(loaded.first);
    _view = view;
    view->Init();
    _viewHandle = loaded.second;
    Engine::DontDestroyOnLoad(view->GetGameObject());
}

bool SimpleLoadingManager::HasView() const {
    if (_view.Get() != nullptr)
        return true;
    Engine::Log::Error(
        "SimpleLoadingView is not loaded: call SimpleLoadingManager.Initialize first");
    return false;
}

void SimpleLoadingManager::FadeIn(Quarn::Util::Color32 startColor,
                                  std::function<void()> doneCallback) {
    // Tested before IsDone changes: without a view no fade would ever end and turn the flag true
    // again.
    if (!HasView())
        return;
    IsDone = false;
    _view->FadeIn(startColor, std::move(doneCallback));
}

void SimpleLoadingManager::FadeOut(std::function<void()> doneCallback) {
    if (IsDone)
        return;
    if (!HasView())
        return;
    // While `done` runs, IsDone still reads false. A FadeIn that interrupts this fade discards the
    // callback, so the flag stays false while the cover returns.
    _view->FadeOut([done = std::move(doneCallback)] {
        if (done)
            done();
        IsDone = true;
    });
}

}  // namespace Quarn::SimpleLoading
