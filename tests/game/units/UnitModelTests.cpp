// A unit's look: its own copy of the hit material, the 0.15 s flash, facing
// that keeps the model's depth scale, draw order by height on the field and
// the reset at every spawn.
#include <gtest/gtest.h>

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/Asset.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shading.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/UnitModel.h"
#include "tests/game/units/UnitsTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitAnimations;
using Quarn::Units::UnitInfoHelper;
using Quarn::Units::UnitModel;

// The smallest figure a UnitModel can be wired to. Paths start below the root, and the order of
// _modelSprites sets the indices the tests use: 0 is the body, 1 the weapon. The Model's z scale
// of 2 is deliberately not 1, so that code resetting the depth while mirroring would show.
constexpr const char* MODEL = R"({
  "name": "Figure",
  "children": [{
    "name": "Model", "transform": {"scale": [1, 1, 2]},
    "components": [
      {"type": "Animator", "fields": {"controller": "UnitAnimator_Melee"}},
      {"type": "SortingGroup"},
      {"type": "UnitModel", "fields": {
        "_animator": {"path": "Model", "component": "Animator"},
        "_modelSprites": [{"path": "Model/Body", "component": "SpriteRenderer"},
                          {"path": "Model/Weapon", "component": "SpriteRenderer"}],
        "_weaponSprite": "Model/Weapon", "_tf_model": "Model", "_tf_HealthBar": "Model/Bar",
        "_sortingGroup": {"path": "Model", "component": "SortingGroup"},
        "_trailRenderers": [{"path": "Model/Weapon/Trail", "component": "TrailRenderer"}]}}],
    "children": [
      {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "UnitBody_Vagabond"}}]},
      {"name": "Weapon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "UnitWeapon_Bat"}}],
       "children": [{"name": "Trail", "components": [{"type": "TrailRenderer"}]}]},
      {"name": "Bar", "transform": {"position": [0, 1.5, 0]}}]}]
})";

class UnitModelTest : public UnitsTest {
protected:
    // The shared unit data must be fully loaded before Init, because the model makes its own
    // material from the hit material held there.
    void SetUp() override {
        UnitsTest::SetUp();
        auto loading = UnitInfoHelper::Initialize();
        Finish(loading);
        figure = FromJson(MODEL);
        model = figure->GetComponentInChildren<UnitModel>();
        ASSERT_NE(model, nullptr);
        model->Init();
    }

    // Reads the hit blend from the sprite's property block. The fallback of -1 tells a value never
    // written from a real 0, so a check for 0 also proves that the block was set.
    float Blend(size_t sprite) {
        Engine::MaterialPropertyBlock block;
        model->ModelSprites()[sprite]->GetPropertyBlock(block);
        return block.GetFloat(UnitModel::HitEffectBlend, -1.0f);
    }

    Engine::GameObject* figure = nullptr;
    UnitModel* model = nullptr;
};

TEST_F(UnitModelTest, EachModelDrawsWithItsOwnCopyOfTheHitMaterial) {
    const auto& shared = UnitInfoHelper::HitMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->shader, Engine::Shading::HIT_EFFECT_SHADER);
    ASSERT_NE(model->Material(), nullptr);
    // Different pointers but the same shader: a copy, not the shared asset. Were the asset itself
    // used, a change made to one unit's material would reach the others.
    EXPECT_NE(model->Material(), shared);
    EXPECT_EQ(model->Material()->shader, shared->shader);
    for (const auto& sprite : model->ModelSprites())
        EXPECT_EQ(sprite->sharedMaterial, model->Material());
    // A second figure from the same text shows that the copy is made for each model, not once for
    // all of them.
    UnitModel* other = FromJson(MODEL)->GetComponentInChildren<UnitModel>();
    other->Init();
    EXPECT_NE(other->Material(), model->Material());
}

// 0.075 s up and as long down, on the unscaled clock, at 40 frames a second.
TEST_F(UnitModelTest, AHitFlashesForFifteenHundredthsOfASecond) {
    UseFrameRate(40);
    model->HitModelEffect();
    float peak = 0.0f;
    int frames = 0;
    // The limit of 20 frames ends the loop even if the flash never finishes; the checks after it
    // then fail instead of the test hanging.
    while (frames < 20) {
        Step();
        ++frames;
        peak = std::max(peak, Blend(0));
        // Zero counts as the end only after the peak of 1 was seen, since the blend may also be 0
        // before the flash has risen.
        if (peak == 1.0f && Blend(0) == 0.0f)
            break;
    }
    EXPECT_EQ(peak, 1.0f);
    // The loop watches the body only, so the weapon is checked here to have faded in the same
    // frame.
    EXPECT_EQ(Blend(1), 0.0f);
    // Three frames of 0.025 s up to the peak and three down.
    EXPECT_EQ(frames, 6) << "0.15 s at 0.025 s a frame";
}

struct FacingCase {
    const char* name;
    Engine::Vector3 target;
    // The x scale expected after turning: 1 faces right, -1 left.
    float x;
};

class UnitFacingTest : public UnitModelTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(UnitFacingTest, TheModelMirrorsOnXAndKeepsItsDefaultDepth) {
    // Only the difference between the two points matters for the side; starting from the origin,
    // the target itself is the direction.
    model->FlipScaleTowardsTarget(Engine::Vector3(0, 0, 0), GetParam().target);
    EXPECT_EQ(model->TF_Model()->LocalScale(), Engine::Vector3(GetParam().x, 1, 2));
}

// Only a target clearly to the right gives 1. Equal x, whether above, below or on the same spot,
// gives -1, and a lead of 1e-6 still counts as equal, so tiny differences do not turn the model.
INSTANTIATE_TEST_SUITE_P(Targets, UnitFacingTest,
                         ::testing::Values(FacingCase{"Right", {3, 0, 0}, 1},
                                           FacingCase{"Left", {-3, 1, 0}, -1},
                                           FacingCase{"Above", {0, 2, 0}, -1},
                                           FacingCase{"Below", {0, -2, 0}, -1},
                                           FacingCase{"OnTop", {0, 0, 0}, -1},
                                           FacingCase{"BarelyRight", {1e-6f, 0, 0}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitModelTest, LowerOnTheFieldDrawsInFront) {
    struct Case {
        float y;
        int order;
    };
    // The order is -100 × y, rounded with halves going to the even number: y 0.005 gives -0.5 and
    // so 0, 0.015 gives -1.5 and so -2, -0.025 gives 2.5 and so 2. Heights less than about 0.01
    // apart can therefore share an order.
    for (Case c : {Case{0.0f, 0}, Case{1.0f, -100}, Case{-2.5f, 250}, Case{0.005f, 0},
                   Case{0.015f, -2}, Case{-0.025f, 2}}) {
        // The root is moved, not the Model child, as a unit moves on the field; the order changes
        // only when the update is asked for.
        figure->GetTransform()->SetPosition(Engine::Vector3(0, c.y, 0));
        model->UpdateSortingOrder();
        EXPECT_EQ(model->SortingGroup()->sortingOrder, c.order) << "y " << c.y;
    }
}

TEST_F(UnitModelTest, AResetStopsTheFlashAndBringsBackTheDefaults) {
    model->HideModel();
    // Hiding leaves the sprites at an alpha of 125 / 255, about 0.49, so the model turns
    // translucent and does not vanish.
    EXPECT_NEAR(model->ModelSprites()[0]->color.a, 125.0f / 255.0f, 1e-6f);
    model->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, true);
    // The animator needs frames to pass from idle to attack; the check below makes sure the reset
    // really has something to undo.
    Step(3);
    EXPECT_TRUE(model->IsAnimationPlaying(UnitAnimations::ANIM_ATTACK_NAME));
    model->HitModelEffect();
    // One frame in, the flash is still under way when the reset comes.
    Step();
    model->ResetModel();
    // A flash that was still running would write a new blend in these frames, so the 0 below shows
    // it was stopped and not merely overwritten once.
    Step(3);
    EXPECT_EQ(Blend(0), 0.0f);
    EXPECT_EQ(model->ModelSprites()[0]->color, UnitModel::DEFAULT_COLOR);
    EXPECT_TRUE(model->IsAnimationPlaying(UnitAnimations::ANIM_IDLE_NAME));
}

TEST_F(UnitModelTest, TrailsLightOnlyWhereTheirObjectIsShown) {
    // Switched off first, so that the enabled state seen next comes from ActiveTrailRenderer and
    // not from the component's default.
    model->InActiveTrailRenderer();
    auto* trail = figure->GetComponentInChildren<Engine::TrailRenderer>();
    EXPECT_FALSE(trail->Enabled());
    model->ActiveTrailRenderer();
    EXPECT_TRUE(trail->Enabled());
    model->InActiveTrailRenderer();
    // With its object inactive the trail must be passed over; otherwise it would already be
    // enabled when the object is shown again.
    trail->GetGameObject()->SetActive(false);
    model->ActiveTrailRenderer();
    EXPECT_FALSE(trail->Enabled());
}

}  // namespace
}  // namespace UnitsTests

namespace UnitsTests {
namespace {

TEST_F(UnitsTest, AnimationKeyFramesStopAndResumeTheAgentAndPlayTheParticle) {
    // An empty path refers to the object itself, so agent, particle system and event receiver all
    // sit on one object. playOnAwake is off, so the particle can only be playing because of the
    // event.
    Engine::GameObject* unit = FromJson(R"({
      "name": "Keyed",
      "components": [
        {"type": "NavMeshAgent"},
        {"type": "ParticleSystem", "fields": {"playOnAwake": false}},
        {"type": "UnitAnimationKeyFrameEvent", "fields": {
          "_agent": {"path": "", "component": "NavMeshAgent"},
          "_particle": {"path": "", "component": "ParticleSystem"}}}]
    })");
    auto* agent = unit->GetComponent<Engine::NavMeshAgent>();
    auto* particle = unit->GetComponent<Engine::ParticleSystem>();
    // The integer is the switch: 1 stops the agent, 0 lets it walk again. Dispatch finds the
    // receiver by the method's name and returns true when one took the event, so renaming that
    // method would cut off the key frames.
    Engine::AnimationEvent stop{"AnimationKeyIsStopped", 1, 0.0f, ""};
    EXPECT_TRUE(Engine::AnimationEvents::Dispatch(*unit, stop));
    EXPECT_TRUE(agent->isStopped);
    Engine::AnimationEvent walk{"AnimationKeyIsStopped", 0, 0.0f, ""};
    Engine::AnimationEvents::Dispatch(*unit, walk);
    EXPECT_FALSE(agent->isStopped);
    Engine::AnimationEvents::Dispatch(*unit, Engine::AnimationEvent{"ShowParticle", 0, 0.0f, ""});
    EXPECT_TRUE(particle->IsPlaying());
}

}  // namespace
}  // namespace UnitsTests
