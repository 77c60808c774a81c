/*
 * Decides what is drawn in a frame and in which order. Drawables register themselves in one shared
 * state, and the first registration on a running runtime installs the hooks that step particles
 * and draw the frame. For each pass, Collect filters the drawables by target and camera and sorts
 * them by key; RenderFrame then lets each draw into one shared RenderContext.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/backend/Graphics.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct PreDrawStep {
    const void* owner;
    std::function<void()> step;
};

struct RenderState {
    bool installed = false;
    std::vector<uint64_t> hooks;
    std::vector<Drawable*> drawables;
    std::vector<PreDrawStep> preDraw;
};

// Built on first use, so drawables can register whatever the order of static initialisation.
RenderState& State() {
    static RenderState state;
    return state;
}

struct Item {
    SortKey key;
    Drawable* drawable;
};

// Layer 5 tests bit 32 of the mask. Layers outside 0 to 31 have no bit and are seen by every
// camera, which also avoids an invalid shift. A drawable without an owner counts as layer 0.
bool Sees(const Camera* camera, const Drawable* d) {
    const GameObject* owner = d->Owner();
    int layer = owner != nullptr ? owner->Layer() : 0;
    return layer < 0 || layer > 31 || (camera->cullingMask & (1u << layer)) != 0;
}

bool InPass(const Camera* camera, const Drawable* d) {
    DrawTarget t = d->Target();
    if (camera == nullptr)
        return t.space == DrawSpace::Overlay;
    // Drawables tied to a camera's screen depend on that camera alone; the culling mask is not
    // consulted.
    if (t.space == DrawSpace::CameraScreen)
        return t.camera == camera;
    return t.space == DrawSpace::World && Sees(camera, d);
}

void Collect(const Camera* camera, std::vector<Item>& out) {
    out.clear();
    for (Drawable* d : State().drawables) {
        if (InPass(camera, d))
            out.push_back({d->Key(), d});
    }
    // Keys are read once per pass, before sorting. Equal keys keep the order of registration.
    std::stable_sort(out.begin(), out.end(),
                     [](const Item& a, const Item& b) { return a.key < b.key; });
}

// Drawables stay listed, as they leave through Unregister. Resetting installed lets
// EnsureInstalled hook into the next runtime.
void Uninstall() {
    // The runtime drops its hooks at shutdown; only our own state remains.
    auto& s = State();
    s.installed = false;
    s.hooks.clear();
    s.preDraw.clear();
}

}  // namespace

void RenderSystem::EnsureInstalled() {
    auto& s = State();
    // Before the runtime is up this does nothing, and a later Register or AddPreDraw tries again.
    if (s.installed || !Runtime::IsInitialized())
        return;
    s.installed = true;
    StaticReset::Register("Engine.RenderSystem", Uninstall);
    s.hooks.push_back(
        Runtime::AddPhaseHook(FramePhase::Animation, [] { ParticleSystem::StepAll(); }));
    s.hooks.push_back(Runtime::AddPhaseHook(FramePhase::Draw, [] { RenderFrame(); }));
}

void RenderSystem::Register(Drawable* drawable) {
    EnsureInstalled();
    auto& list = State().drawables;
    if (std::find(list.begin(), list.end(), drawable) == list.end())
        list.push_back(drawable);
}

void RenderSystem::Unregister(Drawable* drawable) {
    auto& list = State().drawables;
    list.erase(std::remove(list.begin(), list.end(), drawable), list.end());
}

// One step per owner: a second call with the same owner is ignored and the first step stays.
void RenderSystem::AddPreDraw(const void* owner, std::function<void()> step) {
    EnsureInstalled();
    auto& steps = State().preDraw;
    bool known = std::any_of(steps.begin(), steps.end(),
                             [owner](const PreDrawStep& s) { return s.owner == owner; });
    if (!known)
        steps.push_back({owner, std::move(step)});
}

std::vector<Camera*> RenderSystem::CameraOrder() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<Drawable*> RenderSystem::DrawOrder(const Camera* camera) {
    std::vector<Item> items;
    Collect(camera, items);
    std::vector<Drawable*> out;
    out.reserve(items.size());
    for (auto& item : items)
        out.push_back(item.drawable);
    return out;
}

void RenderSystem::RunPreDraw() {
    // Works on a copy, so a step may add another one without upsetting the loop; the new one first
    // runs next time.
    auto steps = State().preDraw;
    for (auto& s : steps)
        s.step();
}

void RenderSystem::RenderFrame() {
    RunPreDraw();
    Graphics* graphics = Runtime::GetBackend().GetGraphics();
    if (graphics == nullptr || !graphics->Draws())
        return;
    RenderContext context(*graphics);
    // Kept between frames to reuse its memory. Every pass refills it, so a Draw must not start
    // RenderFrame again.
    static std::vector<Item> items;
    bool cleared = false;
    for (Camera* camera : CameraOrder()) {
        // Only the first camera clears; later ones draw over its picture.
        if (!cleared) {
            graphics->Clear(camera->backgroundColor);
            cleared = true;
        }
        context.BeginPass(camera, camera->WorldToScreenMatrix());
        Collect(camera, items);
        for (auto& item : items)
            item.drawable->Draw(context);
        // Keeps a clip left by the last drawable from cutting into the next pass.
        context.SetClip(std::nullopt);
    }
    context.BeginPass(nullptr, Matrix4x4::Identity());
    Collect(nullptr, items);
    for (auto& item : items)
        item.drawable->Draw(context);
    context.SetClip(std::nullopt);
    context.Flush();
    items.clear();
}

}  // namespace Engine
