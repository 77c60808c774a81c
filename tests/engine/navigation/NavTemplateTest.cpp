// Agents and surfaces in templates: a stage's field and a unit's agent.
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/engine/navigation/NavigationScene.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;
using NavTemplateTest = ZembrantTest::OneTemplateTest;

// The field is 12 x 30 about (0, 1), so it runs from y = -14 to 16. The rock covers y = -0.5 to
// 2.5 on the line x = 0, between the unit at y = -8 and its later goal at y = 10, so the unit has
// to go round. The unit is on the Agent layer, which the surface's mask leaves out.
constexpr const char* STAGE = R"({
  "name": "Stage",
  "components": [{"type": "NavMeshSurface", "fields": {
    "center": [0, 1], "size": [12, 30], "layerMask": ["Default"], "agentRadius": 0.4,
    "cellSize": 0.2, "buildOnStart": true}}],
  "children": [
    {"name": "Rock", "transform": {"position": [0, 1]},
     "components": [{"type": "CircleCollider2D", "fields": {"radius": 1.5}}]},
    {"name": "Unit", "layer": "Agent", "transform": {"position": [0, -8]},
     "components": [
       {"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 0.25, "radius": 0.4,
         "avoidancePriority": 30, "updateRotation": false, "updateUpAxis": false}},
       {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [5, 7]}},
       {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}
  ]
})";

TEST_F(NavTemplateTest, AStageTemplateBuildsItsFieldAndItsUnitWalksIt) {
    Write(STAGE);
    // "Unit" is the template's name here. Its root object is called Stage, so the paths given to
    // World::Find begin with that.
    GameObject* stage = Assets::Instantiate("Unit");
    ASSERT_NE(stage, nullptr);
    auto* surface = stage->GetComponent<NavMeshSurface>();
    EXPECT_EQ(surface->size, (Vector2{12, 30}));
    EXPECT_EQ(surface->layerMask.value, LayerMask::GetMask({"Default"}));
    EXPECT_EQ(surface->cellSize, 0.2f);
    // The fields are compared before the first Step, so these are the values the template put
    // there.
    auto* agent = World::Find("Stage/Unit")->GetComponent<NavMeshAgent>();
    EXPECT_EQ(agent->speed, 5.0f);
    EXPECT_EQ(agent->stoppingDistance, 0.25f);
    EXPECT_EQ(agent->radius, 0.4f);
    EXPECT_EQ(agent->avoidancePriority, 30);
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_FALSE(agent->updateUpAxis);
    // The surface has buildOnStart set and builds in this frame; the destination below needs it.
    Step();
    EXPECT_TRUE(surface->HasData());
    ASSERT_TRUE(agent->SetDestination({0, 10, 0}));
    auto* rock = World::Find("Stage/Rock")->GetComponent<Collider2D>();
    bool arrived = StepUntil(
        [&] {
            EXPECT_FALSE(rock->OverlapPoint(agent->GetTransform()->Position().XY()));
            // 0.25 is the stopping distance from the template.
            return !agent->PathPending() && agent->RemainingDistance() <= 0.25f;
        },
        600);
    EXPECT_TRUE(arrived);
}

TEST_F(NavTemplateTest, AMistakeNamesTheAgentsField) {
    // The field name is misspelt on purpose. The message has to lead to the object, the component
    // and the field.
    Write(R"({"name": "Unit", "components": [{"type": "NavMeshAgent", "fields": {"sped": 3}}]})");
    std::string message = LoadError();
    EXPECT_NE(message.find("object 'Unit', component 'NavMeshAgent': no field 'sped'"),
              std::string::npos)
        << message;
    // The mask is a single string here and a list in the stage. The error is about the unknown
    // layer name, not about the form.
    Write(
        R"({"name": "Unit", "components": [{"type": "NavMeshSurface", "fields": {"layerMask": "Walls"}}]})");
    message = LoadError();
    EXPECT_NE(message.find("field 'layerMask': no layer is named 'Walls'"), std::string::npos)
        << message;
}

}  // namespace
