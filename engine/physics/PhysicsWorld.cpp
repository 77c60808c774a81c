#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct PhysicsProxyAccess {
    static void*& Proxy(Collider2D* c) { return c->_proxy; }
    static bool& Reported(Collider2D* c) { return c->_reportedDegenerate; }
};

namespace {

// What the world keeps of one enabled collider. The contact filter reads
// the cached fields, which every sync refreshes, so Box2D never calls into
// the scene while it iterates.
struct Proxy {
    Collider2D* collider = nullptr;
    uint64_t serial = 0;
    b2Body* body = nullptr;
    ColliderGeometry geometry;
    int layer = 0;
    bool trigger = false;
    bool moving = false;  // attached to a body that is not static
    uint64_t bodyId = 0;  // the attached Rigidbody2D, 0 for none
    Ref<Rigidbody2D> attached;
    uint64_t bodiesVersion = 0;
    const Transform* parent = nullptr;
};

Proxy* ProxyOf(b2Fixture* fixture) {
    return reinterpret_cast<Proxy*>(fixture->GetUserData().pointer);
}

ContactSide SideOf(const Proxy* p) {
    return {Ref<Collider2D>(p->collider), p->serial, p->collider->Incarnation()};
}

class Filter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Proxy* a = ProxyOf(fa);
        const Proxy* b = ProxyOf(fb);
        if (!a->trigger && !b->trigger)
            return false;
        if (!a->moving && !b->moving)
            return false;
        if (a->bodyId != 0 && a->bodyId == b->bodyId)
            return false;
        return Physics2DSettings::Current().Collides(a->layer, b->layer);
    }
};

class Listener final : public b2ContactListener {
public:
    explicit Listener(ContactQueue& queue) : _queue(queue) {}
    void BeginContact(b2Contact* contact) override {
        _queue.Begin(SideOf(ProxyOf(contact->GetFixtureA())),
                     SideOf(ProxyOf(contact->GetFixtureB())));
    }
    void EndContact(b2Contact* contact) override {
        _queue.End(SideOf(ProxyOf(contact->GetFixtureA())),
                   SideOf(ProxyOf(contact->GetFixtureB())));
    }

private:
    ContactQueue& _queue;
};

struct PreStep {
    const void* owner;
    std::function<void()> step;
};

struct WorldState {
    bool installed = false;
    uint64_t hook = 0;
    ContactQueue queue;
    Filter filter;
    Listener listener{queue};
    std::vector<Collider2D*> colliders;
    std::vector<PreStep> preSteps;
    uint64_t bodiesVersion = 1;
    bool refilterAll = false;
    std::vector<Proxy*> scratch;
    // Last, so it goes first: it refers to the filter and the listener.
    std::unique_ptr<b2World> world;
};

WorldState*& Slot() {
    static WorldState* state = nullptr;
    return state;
}

void ResetWorld() {
    WorldState*& slot = Slot();
    if (slot == nullptr)
        return;
    for (Collider2D* c : slot->colliders) {
        delete static_cast<Proxy*>(PhysicsProxyAccess::Proxy(c));
        PhysicsProxyAccess::Proxy(c) = nullptr;
    }
    if (slot->installed && Runtime::IsInitialized())
        Runtime::RemovePhaseHook(slot->hook);
    delete slot;
    slot = nullptr;
}

WorldState& State() {
    WorldState*& slot = Slot();
    if (slot == nullptr) {
        slot = new WorldState();
        slot->world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
        slot->world->SetAllowSleeping(false);
        slot->world->SetContactFilter(&slot->filter);
        slot->world->SetContactListener(&slot->listener);
        StaticReset::Register("Engine.PhysicsWorld", ResetWorld);
    }
    if (!slot->installed && Runtime::IsInitialized()) {
        slot->installed = true;
        slot->hook = Runtime::AddPhaseHook(FramePhase::Physics, [] { PhysicsWorld::Step(); });
    }
    return *slot;
}

Proxy* ProxyOf(Collider2D* c) {
    return static_cast<Proxy*>(PhysicsProxyAccess::Proxy(c));
}

// The filter's view of the collider; true when it changed.
bool RefreshFilter(Proxy& p, uint64_t bodiesVersion) {
    const GameObject* go = p.collider->GetGameObject();
    const Transform* parent = go->GetTransform()->Parent();
    if (p.bodiesVersion != bodiesVersion || p.parent != parent || p.attached.IsDestroyed()) {
        p.bodiesVersion = bodiesVersion;
        p.parent = parent;
        p.attached = p.collider->AttachedRigidbody();
    }
    const Rigidbody2D* body = p.attached.Get();
    bool moving = body != nullptr && body->bodyType != RigidbodyType2D::Static;
    uint64_t bodyId = body != nullptr ? body->InstanceId() : 0;
    bool changed = p.layer != go->Layer() || p.trigger != p.collider->isTrigger ||
                   p.moving != moving || p.bodyId != bodyId;
    p.layer = go->Layer();
    p.trigger = p.collider->isTrigger;
    p.moving = moving;
    p.bodyId = bodyId;
    return changed;
}

void ReportDegenerate(Collider2D* c, const ColliderGeometry& g) {
    bool& reported = PhysicsProxyAccess::Reported(c);
    if (reported)
        return;
    reported = true;
    Log::Warning(std::string(c->TypeName()) + " on '" + c->GetTransform()->HierarchyPath() +
                 "' overlaps nothing: " + g.problem);
}

void ShapeFixture(b2Shape* shape, const ColliderGeometry& g) {
    if (g.kind == ColliderShapeKind::Box) {
        auto* poly = static_cast<b2PolygonShape*>(shape);
        poly->SetAsBox(g.halfExtents.x, g.halfExtents.y);
        poly->m_radius = 0.0f;  // exact boxes: no rounding skin
    } else {
        shape->m_radius = g.radius;
    }
}

void CreateBody(WorldState& s, Proxy& p, const ColliderGeometry& g) {
    b2BodyDef def;
    // Dynamic so that Box2D looks for its contacts at all; nothing moves it,
    // since the world is only ever stepped by zero time.
    def.type = b2_dynamicBody;
    def.position.Set(g.center.x, g.center.y);
    def.angle = g.angle;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.gravityScale = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    p.body = s.world->CreateBody(&def);
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = g.kind == ColliderShapeKind::Box ? static_cast<b2Shape*>(&box) : &circle;
    ShapeFixture(shape, g);
    b2FixtureDef fixture;
    fixture.shape = shape;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    p.body->CreateFixture(&fixture);
}

void DestroyBody(WorldState& s, Proxy& p) {
    if (p.body == nullptr)
        return;
    b2Body* body = p.body;
    p.body = nullptr;
    s.world->DestroyBody(body);  // reports the ended contacts to the queue
}

void SyncOne(WorldState& s, Proxy& p) {
    bool filterChanged = RefreshFilter(p, s.bodiesVersion) || s.refilterAll;
    ColliderGeometry g = p.collider->WorldGeometry();
    if (!g.Valid()) {
        ReportDegenerate(p.collider, g);
        DestroyBody(s, p);
    } else if (p.body == nullptr) {
        CreateBody(s, p, g);
    } else {
        b2Fixture* fixture = p.body->GetFixtureList();
        bool reshaped = !g.SameShape(p.geometry);
        if (reshaped)
            ShapeFixture(fixture->GetShape(), g);
        if (filterChanged)
            fixture->Refilter();
        // Also after a refilter: placing the body is what makes the next
        // step look for the pairs that refiltering touched.
        if (reshaped || filterChanged || !g.SamePose(p.geometry))
            p.body->SetTransform(b2Vec2(g.center.x, g.center.y), g.angle);
    }
    p.geometry = g;
}

// Collects the colliders in the mask whose shape passes `test`, in creation order.
template <class Test>
void Collect(const b2AABB& box, int layerMask, Test&& test, std::vector<Collider2D*>& out) {
    struct Callback final : b2QueryCallback {
        std::vector<Proxy*>* found;
        LayerMask mask;
        Test* test;
        bool ReportFixture(b2Fixture* fixture) override {
            Proxy* p = ProxyOf(fixture);
            if (mask.Contains(p->collider->GetGameObject()->Layer()) && (*test)(*p))
                found->push_back(p);
            return true;
        }
    } callback;
    WorldState& s = State();
    s.scratch.clear();
    callback.found = &s.scratch;
    callback.mask = LayerMask(layerMask);
    callback.test = &test;
    s.world->QueryAABB(&callback, box);
    std::sort(s.scratch.begin(), s.scratch.end(),
              [](const Proxy* a, const Proxy* b) { return a->serial < b->serial; });
    out.clear();
    for (Proxy* p : s.scratch)
        out.push_back(p->collider);
}

b2AABB Around(Vector2 center, Vector2 half) {
    b2AABB box;
    box.lowerBound.Set(center.x - half.x, center.y - half.y);
    box.upperBound.Set(center.x + half.x, center.y + half.y);
    return box;
}

bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) < 1.0e7f;
}
}  // namespace

void PhysicsWorld::Add(Collider2D* collider) {
    if (ProxyOf(collider) != nullptr)
        return;
    WorldState& s = State();
    auto* p = new Proxy();
    p->collider = collider;
    p->serial = collider->InstanceId();
    PhysicsProxyAccess::Proxy(collider) = p;
    s.colliders.push_back(collider);
    SyncOne(s, *p);
}

void PhysicsWorld::Remove(Collider2D* collider) {
    Proxy* p = ProxyOf(collider);
    if (p == nullptr || Slot() == nullptr)
        return;
    WorldState& s = State();
    DestroyBody(s, *p);
    PhysicsProxyAccess::Proxy(collider) = nullptr;
    s.colliders.erase(std::remove(s.colliders.begin(), s.colliders.end(), collider),
                      s.colliders.end());
    delete p;
}

void PhysicsWorld::BodiesChanged() {
    ++State().bodiesVersion;
}

void PhysicsWorld::FiltersChanged() {
    State().refilterAll = true;
}

void PhysicsWorld::AddPreStep(const void* owner, std::function<void()> step) {
    auto& steps = State().preSteps;
    bool known = std::any_of(steps.begin(), steps.end(),
                             [owner](const PreStep& p) { return p.owner == owner; });
    if (!known)
        steps.push_back({owner, std::move(step)});
}

void PhysicsWorld::Step() {
    WorldState& s = State();
    auto steps = s.preSteps;
    for (auto& p : steps) {
        try {
            p.step();
        } catch (const std::exception& e) {
            Log::Error(std::string("Physics pre-step failed: ") + e.what());
        }
    }
    SyncTransforms();
    // Zero time: Box2D finds and updates contacts but moves nothing.
    s.world->Step(0.0f, 1, 1);
    s.queue.Deliver();
}

void PhysicsWorld::SyncTransforms() {
    WorldState& s = State();
    // By index: a collider that turns degenerate stays in the list.
    for (size_t i = 0; i < s.colliders.size(); ++i)
        SyncOne(s, *ProxyOf(s.colliders[i]));
    s.refilterAll = false;
}

const std::vector<Collider2D*>& PhysicsWorld::Colliders() {
    return State().colliders;
}

ContactQueue& PhysicsWorld::Contacts() {
    return State().queue;
}

void PhysicsWorld::QueryCircle(Vector2 center, float radius, int layerMask,
                               std::vector<Collider2D*>& out) {
    Query(CircleGeometry(center, radius), layerMask, out);
}

void PhysicsWorld::QueryBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                            std::vector<Collider2D*>& out) {
    Query(BoxGeometry(center, size, angleDegrees * Mathf::Deg2Rad), layerMask, out);
}

void PhysicsWorld::QueryPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Query(CircleGeometry(point, 0.0f), layerMask, out);
}

void PhysicsWorld::Query(const ColliderGeometry& shape, int layerMask,
                         std::vector<Collider2D*>& out) {
    out.clear();
    if (!shape.Valid())
        return;
    // Box2D's tree finds what may meet the shape; the exact test decides.
    Rect bounds = shape.Bounds();
    Collect(
        Around(bounds.Center(), bounds.Size() * 0.5f), layerMask,
        [&](const Proxy& p) { return p.geometry.Overlaps(shape); }, out);
}

PhysicsWorld::RayHit PhysicsWorld::QueryRay(Vector2 origin, Vector2 end, int layerMask) {
    struct Callback final : b2RayCastCallback {
        LayerMask mask;
        RayHit best;
        uint64_t bestSerial = 0;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Proxy* p = ProxyOf(fixture);
            if (!mask.Contains(p->collider->GetGameObject()->Layer()))
                return -1.0f;  // ignore and go on
            bool better = best.collider == nullptr || fraction < best.fraction ||
                          (fraction == best.fraction && p->serial < bestSerial);
            if (better) {
                best = {p->collider, {point.x, point.y}, {normal.x, normal.y}, fraction};
                bestSerial = p->serial;
            }
            return 1.0f;  // all hits: the nearest is chosen in a stable way
        }
    } callback;
    callback.mask = LayerMask(layerMask);
    if (!Usable(origin.x) || !Usable(origin.y) || !Usable(end.x) || !Usable(end.y) ||
        (end - origin).SqrMagnitude() <= 0.0f)
        return {};
    State().world->RayCast(&callback, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    return callback.best;
}

}  // namespace Engine
