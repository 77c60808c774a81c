#pragma once
// Anything the frame draws: world renderers and canvases. Each gives a sort
// key per frame; the render system sorts them and calls Draw in that order.
#include <array>
#include <cstdint>

namespace Engine {

class Camera;
class GameObject;
class RenderContext;

// One level of sorting: by layer, then order, then kind (renderers before
// canvases), then distance (farther first), then creation.
struct SortLevel {
    int32_t layer = 0;
    int32_t order = 0;
    int32_t kind = 0;
    float negZ = 0.0f;
    uint64_t seq = 0;
    bool operator==(const SortLevel&) const = default;
};

// A renderer inside sorting groups sorts first by its outermost group, so a
// group's parts stay together; then by each inner level in turn.
struct SortKey {
    static constexpr int MAX_LEVELS = 3;
    std::array<SortLevel, MAX_LEVELS> levels{};
    int depth = 1;
};

bool operator<(const SortLevel& a, const SortLevel& b);
bool operator<(const SortKey& a, const SortKey& b);

enum class DrawSpace {
    World,         // drawn by every camera that sees its layer
    CameraScreen,  // drawn by one camera only (a screen-space canvas)
    Overlay        // drawn over everything, in screen pixels
};

struct DrawTarget {
    DrawSpace space = DrawSpace::World;
    const Camera* camera = nullptr;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual DrawTarget Target() const = 0;
    virtual SortKey Key() const = 0;
    virtual const GameObject* Owner() const = 0;
    virtual void Draw(RenderContext& context) = 0;
};

}  // namespace Engine
