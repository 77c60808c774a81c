/*
 * Spawns toast views from a pool and takes each one back when its fade ends. Init has to run
 * before the first ShowToastMessage, because it sets the key under which that call fills the pool
 * and spawns from it. The view's completion callback closes the loop by despawning the view.
 */
#include "presentation/overlays/SimpleToastMessageCanvas.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::SimpleToastMessage {

ZEMBRANT_REGISTER_COMPONENT(SimpleToastMessageCanvas, "SimpleToastMessageCanvas",
                            SimpleToastMessageCanvas::RegisterFields(r));

void SimpleToastMessageCanvas::RegisterFields(
    Engine::ComponentRegistration<SimpleToastMessageCanvas>& r) {
    r.Field("_canavs", &SimpleToastMessageCanvas::_canavs);
    r.Field("_originToastMessage", &SimpleToastMessageCanvas::_originToastMessage);
}

Engine::Canvas* SimpleToastMessageCanvas::Canvas() const {
    return _canavs.Get();
}

void SimpleToastMessageCanvas::Init() {
    _poolName = POOL_NAME;
    if (Engine::Canvas* canvas = _canavs.Get()) {
        canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
        canvas->sortingOrder = SORTING_ORDER;
    }
}

size_t SimpleToastMessageCanvas::IdleToasts() const {
    // There is no pool before the first toast, so the count is then 0.
    return _toastMessagePool ? _toastMessagePool->IdleCount(_poolName) : 0;
}

void SimpleToastMessageCanvas::ShowToastMessage(const std::string& message,
                                                Engine::Vector2 position) {
    if (!_toastMessagePool) {
        _toastMessagePool =
            std::make_unique<::Util::Pool::PoolBase<SimpleToastMessageView>>(GetTransform());
        _toastMessagePool->Generate(_originToastMessage.Get(), _poolName, 1);
    }
    SimpleToastMessageView* view = _toastMessagePool->Spawn(_poolName, position);
    if (view == nullptr)
        return;
    // The callback runs only when the fade ends, and the canvas or the toast may be destroyed by
    // then. It therefore holds engine references instead of raw pointers and despawns only if both
    // still exist.
    Engine::Ref<SimpleToastMessageView> shown(view);
    Engine::Ref<SimpleToastMessageCanvas> self(this);
    view->ShowMessageView(message, position, [self, shown] {
        SimpleToastMessageCanvas* canvas = self.Get();
        SimpleToastMessageView* toast = shown.Get();
        if (canvas != nullptr && toast != nullptr)
            canvas->_toastMessagePool->Despawn(toast, canvas->_poolName);
    });
}

}  // namespace Quarn::SimpleToastMessage
