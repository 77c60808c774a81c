// Colliders, bodies and layers in templates: what the unit and camp
// templates of content/ will carry, and the messages a mistake gets.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using namespace Engine;

// Carries nothing but a mask, to show that a registered component can have its LayerMask filled
// from a list of layer names.
class Sensor : public Component {
public:
    LayerMask mask;
};
// The quoted name is what a template writes as "type", and "mask" is the key under "fields"; both
// must match the JSON below.
ZEMBRANT_REGISTER_COMPONENT(Sensor, "PhysicsTest.Sensor", r.Field("mask", &Sensor::mask));

using PhysicsTemplateTest = ZembrantTest::OneTemplateTest;

// Covers both ways to give a layer, by name on the root and by number on the child. Only the root
// has a body, so the child's circle has to find that one.
constexpr const char* UNIT = R"({
  "name": "Unit", "layer": "Agent",
  "components": [
    {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [5, 7], "offset": [0, 1]}},
    {"type": "PhysicsTest.Sensor", "fields": {"mask": ["Agent", "BaseCamp"]}}
  ],
  "children": [
    {"name": "Hit", "layer": 9, "components": [
      {"type": "CircleCollider2D", "fields": {"radius": 0.25, "offset": [0.5, 0]}}]}
  ]
})";

TEST_F(PhysicsTemplateTest, ATemplateCarriesLayersCollidersAndBodies) {
    Write(UNIT);
    GameObject* a = Assets::Instantiate("Unit");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Layer(), LayerMask::NameToLayer("Agent"));
    auto* box = a->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vector2{5, 7}));
    EXPECT_EQ(box->offset, (Vector2{0, 1}));
    EXPECT_EQ(a->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
    // Compares the raw bits, so a missing layer and an extra one both fail.
    EXPECT_EQ(a->GetComponent<Sensor>()->mask.value, LayerMask::GetMask({"Agent", "BaseCamp"}));
    auto* hit = World::Find("Unit/Hit")->GetComponent<CircleCollider2D>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->radius, 0.25f);
    EXPECT_EQ(hit->AttachedRigidbody(), a->GetComponent<Rigidbody2D>()) << "the parent's body";

    // Only the first unit gets a log, so a meeting of the two writes one line instead of two. Its
    // own circle lies inside its own box, and a contact between them would add a line here.
    auto* log = a->AddComponent<ZembrantTest::ContactLog>();
    log->lines = &lines;
    GameObject* b = Assets::Instantiate("Unit");
    b->SetName("Other");
    // The boxes are 5 wide and their centres 4 apart: one ends at x = 2.5 and the other starts at
    // 1.5. The small circles reach neither the other unit's box nor its circle.
    b->GetTransform()->SetPosition({4, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Unit enter Other"}))
        << "sensing boxes of two units meet; a body's own colliders do not";
}

TEST_F(PhysicsTemplateTest, AMistakeNamesTheObjectAndTheField) {
    struct Case {
        std::string json;
        std::vector<std::string> expected;
    };
    // Each entry holds one mistake and the pieces its message must contain. The nested case
    // expects the path 'Unit/S', so a child is named through its parents.
    const std::vector<Case> cases = {
        {R"({"name": "Unit", "layer": "Agnet"})",
         {"object 'Unit'", "\"layer\": no layer is named 'Agnet'"}},
        {R"({"name": "Unit", "components": [{"type": "BoxCollider2D", "fields": {"size": "big"}}]})",
         {"object 'Unit', component 'BoxCollider2D', field 'size'"}},
        {R"({"name": "Unit", "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]})",
         {"component 'Rigidbody2D', field 'bodyType'", "not a value of this enumeration"}},
        {R"({"name": "Unit", "children": [{"name": "S", "components": [{"type": "PhysicsTest.Sensor", "fields": {"mask": ["Agent", "Nope"]}}]}]})",
         {"object 'Unit/S', component 'PhysicsTest.Sensor', field 'mask'",
          "no layer is named 'Nope'"}},
        {R"({"name": "Unit", "components": [{"type": "CircleCollider2D", "fields": {"radius": "wide"}}]})",
         {"component 'CircleCollider2D', field 'radius'"}},
    };
    for (const Case& c : cases) {
        // Replaces unit.json for each case under the same key, so each load has to read the new
        // text and fail on it.
        Write(c.json);
        std::string message = LoadError();
        EXPECT_NE(message.find("Asset 'Unit' (unit.json)"), std::string::npos) << message;
        // The pieces are looked for one by one, so their order and the words between them are free
        // to change.
        for (const auto& part : c.expected)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

}  // namespace
