#pragma once
// The toast canvas: a pool of toast views made from the view template that
// sits, hidden, inside the canvas template. Toasts sort above the popup
// canvas, so a toast that refuses an action in an open popup is seen, and
// below the loading cover.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "presentation/overlays/SimpleToastMessageView.h"
#include "presentation/pool/PoolBase.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Quarn::SimpleToastMessage {

class SimpleToastMessageCanvas : public Engine::Component {
public:
    static constexpr const char* POOL_NAME = "SimpleToastMessage";
    // Popups draw at 999 and the loading cover at 9999.
    static constexpr int SORTING_ORDER = 1000;

    const char* TypeName() const override { return "SimpleToastMessageCanvas"; }

    // Sets the pool key, the camera and the sorting order.
    void Init();
    void ShowToastMessage(const std::string& message, Engine::Vector2 position);

    Engine::Canvas* Canvas() const;
    const std::string& PoolName() const { return _poolName; }
    size_t IdleToasts() const;

    static void RegisterFields(Engine::ComponentRegistration<SimpleToastMessageCanvas>& r);

private:
    Engine::Ref<Engine::Canvas> _canavs;
    Engine::Ref<SimpleToastMessageView> _originToastMessage;
    std::unique_ptr<::Util::Pool::PoolBase<SimpleToastMessageView>> _toastMessagePool;
    std::string _poolName;
};

}  // namespace Quarn::SimpleToastMessage
