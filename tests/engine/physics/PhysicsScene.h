/*
 * Gives physics tests a base class that builds a ready collider in one call and gathers its
 * trigger callbacks as text. Box and Circle both go through Object, which sets the layer and
 * position, adds the optional body and attaches a ContactLog that points at the fixture's `lines`.
 * These logs share that one list, so its order is the order of callbacks across objects. A test
 * changes the scene, steps the engine, then empties the list with Take() and compares.
 * OneTemplateTest adds a catalogue with a single entry, whose file the test must write before
 * loading it.
 */
#pragma once
// Small scenes for the physics tests: boxes and circles with bodies on the
// game's layers, and a component that writes down the trigger callbacks it
// receives, in order, as "<object> enter|exit <other>".
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace ZembrantTest {

class ContactLog : public Engine::Component {
public:
    // Not owned: the list must outlive the callbacks. While it is null nothing is recorded, but
    // `react` still runs.
    std::vector<std::string>* lines = nullptr;
    // Runs inside the callback, after the line is written.
    std::function<void(bool enter, Engine::Collider2D* other)> react;

    void OnTriggerEnter2D(Engine::Collider2D* other) override { Write(true, other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Write(false, other); }

private:
    void Write(bool enter, Engine::Collider2D* other) {
        if (lines != nullptr) {
            // `other` is null when the collider on the far side has been destroyed, which gives
            // lines such as "b exit null".
            lines->push_back(GetGameObject()->Name() + (enter ? " enter " : " exit ") +
                             (other ? other->GetGameObject()->Name() : std::string("null")));
        }
        if (react)
            react(enter, other);
    }
};

class PhysicsTest : public EngineTest {
public:
    // The defaults make a sensing box with a kinematic body on "Agent", which touches others of
    // its kind. Tests override single fields by designated initialisers, which must follow the
    // order declared here.
    struct Options {
        bool trigger = true;
        bool body = true;
        Engine::RigidbodyType2D bodyType = Engine::RigidbodyType2D::Kinematic;
        const char* layer = "Agent";
    };

protected:
    // Common start of Box and Circle. The object is on its layer, in place and has its body before
    // the caller adds the collider.
    Engine::GameObject* Object(const std::string& name, Engine::Vector2 at, const Options& o) {
        auto* go = Engine::GameObject::Create(name);
        go->SetLayer(Engine::LayerMask::NameToLayer(o.layer));
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        if (o.body)
            go->AddComponent<Engine::Rigidbody2D>()->bodyType = o.bodyType;
        auto* log = go->AddComponent<ContactLog>();
        log->lines = &lines;
        return go;
    }

    Engine::BoxCollider2D* Box(const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                               const Options& o) {
        auto* go = Object(name, at, o);
        auto* box = go->AddComponent<Engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = o.trigger;
        return box;
    }
    Engine::BoxCollider2D* Box(const std::string& name, Engine::Vector2 at,
                               Engine::Vector2 size = {1, 1}) {
        return Box(name, at, size, Options{});
    }

    Engine::CircleCollider2D* Circle(const std::string& name, Engine::Vector2 at, float radius,
                                     const Options& o) {
        auto* go = Object(name, at, o);
        auto* circle = go->AddComponent<Engine::CircleCollider2D>();
        circle->radius = radius;
        circle->isTrigger = o.trigger;
        return circle;
    }
    Engine::CircleCollider2D* Circle(const std::string& name, Engine::Vector2 at, float radius) {
        return Circle(name, at, radius, Options{});
    }

    // Looks the log up through the object, so a collider or any other component of it will do as
    // the argument.
    static ContactLog* LogOf(Engine::Component* c) {
        return c->GetGameObject()->GetComponent<ContactLog>();
    }
    static void MoveTo(Engine::Component* c, Engine::Vector2 at) {
        c->GetTransform()->SetPosition({at.x, at.y, 0});
    }
    // The lines written since the last call.
    std::vector<std::string> Take() {
        // Swapping empties `lines` but keeps the same vector in place, so the pointers held by the
        // logs stay good.
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }

    std::vector<std::string> lines;
};

// One template, "Unit" (unit.json), in a content folder of the test's own,
// beside the game's built-in resources (and so its physics layers).
class OneTemplateTest : public PhysicsTest {
protected:
    // Only the catalogue is written here; unit.json does not exist until a test calls Write().
    void Configure(Engine::RuntimeConfig& config) override {
        config.contentRoots = {_content.Path()};
        Engine::Json catalogue = {
            {"assets", {{{"key", "Unit"}, {"kind", "template"}, {"path", "unit.json"}}}}};
        Engine::Files::WriteAtomic(_content.Path() / "catalogue.json", catalogue.dump(), false);
    }
    void Write(const std::string& text) {
        // A fatal check returns from this helper only, so the calling test carries on after a
        // failed write.
        ASSERT_TRUE(Engine::Files::WriteAtomic(_content.Path() / "unit.json", text, false));
    }
    // The load's failure message, or "loaded".
    std::string LoadError() {
        // Only AssetLoadError becomes text; another exception leaves the helper and fails the
        // test. A load that wrongly succeeds yields "loaded", which then shows in the failed
        // message check.
        try {
            Engine::Assets::Load<Engine::TemplateAsset>("Unit");
        } catch (const Engine::AssetLoadError& e) {
            return e.what();
        }
        return "loaded";
    }

private:
    TempDir _content;
};

}  // namespace ZembrantTest
