/*
 * Sets up small navigation scenes and reads back where an agent is and whether it has arrived.
 * Field only creates the surface, which builds at its Start, so a test places its walls, calls
 * Field and steps once before it sends agents off. A wall added later needs the surface to be
 * rebuilt.
 */
#pragma once
// A 20 x 20 field for the navigation tests, with walls as solid box
// colliders, and agents on objects of their own.
#include <string>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace ZembrantTest {

class NavigationTest : public EngineTest {
protected:
    Engine::NavMeshSurface* Field(Engine::Vector2 size = {20, 20}) {
        auto* go = Engine::GameObject::Create("Field");
        auto* surface = go->AddComponent<Engine::NavMeshSurface>();
        surface->size = size;
        return surface;
    }

    // The size is the full extent about the centre: {1, 12} at the origin reaches from y = -6 to
    // 6.
    Engine::BoxCollider2D* Wall(Engine::Vector2 at, Engine::Vector2 size, float degrees = 0.0f) {
        auto* go = Engine::GameObject::Create("Wall");
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        go->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
        auto* box = go->AddComponent<Engine::BoxCollider2D>();
        box->size = size;
        return box;
    }

    Engine::NavMeshAgent* Walker(const std::string& name, Engine::Vector2 at, int priority = 50) {
        auto* go = Engine::GameObject::Create(name);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* agent = go->AddComponent<Engine::NavMeshAgent>();
        agent->avoidancePriority = priority;
        return agent;
    }

    static Engine::Vector2 At(const Engine::Component* c) {
        return c->GetTransform()->Position().XY();
    }

    // A pending plan never counts as arrived, however short the remaining distance is.
    static bool Arrived(const Engine::NavMeshAgent* a) {
        return !a->PathPending() && a->RemainingDistance() <= a->stoppingDistance;
    }
};

}  // namespace ZembrantTest
