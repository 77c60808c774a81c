/*
 * Checks three ways to hold one shared instance: a component on a scene object, a plain object,
 * and a settings asset read from JSON. The probe classes note what Instance() answers while they
 * are still being set up, in the statics of Seen or in their own, and the tests then compare those
 * notes with the pointer handed out afterwards. The statics outlive a test, so the fixture sets
 * the counters back before the test body runs. Files for the settings tests are written and
 * removed by the tests themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/core/ScriptableSingletonObj.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/core/SingletonBehaviourLimiteCycle.h"
#include "tests/framework/core/RuntimeTestSupport.h"

namespace SingletonBaseTestTypes {

// Notes taken from inside the lifecycle hooks, where a test body cannot look. Keeper, SceneBound
// and Plain share them, so a test that uses more than one clears them in between.
struct Seen {
    static inline int inits = 0;
    static inline bool instanceInAwakeWasNull = false;
    static inline void* instanceInInit = nullptr;
    static void Clear() {
        inits = 0;
        instanceInAwakeWasNull = false;
        instanceInInit = nullptr;
    }
};

class Keeper : public VexilFramework::Util::SingletonBehaviour<Keeper> {
public:
    // Awake runs while the component is still being added, before it is registered. Were
    // Instance() to create an object here instead of answering null, a second Keeper would appear.
    void Awake() override { Seen::instanceInAwakeWasNull = Instance() == nullptr; }
    void Init() override {
        ++Seen::inits;
        // Kept as void* so that one field serves unrelated classes; comparing it with a typed
        // pointer converts that pointer the same way.
        Seen::instanceInInit = Instance();
    }
};

class SceneBound : public VexilFramework::Util::SingletonBehaviourLimiteCycle<SceneBound> {
public:
    void Init() override {
        ++Seen::inits;
        Seen::instanceInInit = Instance();
    }
};

class Plain : public VexilFramework::Util::Singleton<Plain> {
public:
    // Counted apart from Init, so a second construction that skipped Init would still show.
    Plain() { ++constructed; }
    void Init() override {
        ++Seen::inits;
        Seen::instanceInInit = Instance();
    }
    static inline int constructed = 0;
};

}  // namespace SingletonBaseTestTypes

// Global, as settings assets are: the asset is the file named after the class.
class ProbeSettings : public ScriptableSingletonObj<ProbeSettings> {
public:
    // Called in the middle of the load, before there is a finished instance to hand out, so both
    // accessors are asked at their most awkward moment.
    void ReadFields(const Engine::Json& data) override {
        ++reads;
        safeDuringLoad = SafeInstance();
        instanceDuringLoad = Instance();
        // Text in place of the number, such as "seven", fails here, after reads has already been
        // raised.
        value = data.at("value").get<int>();
    }
    int value = 0;
    static inline int reads = 0;
    static inline ProbeSettings* safeDuringLoad = nullptr;
    static inline ProbeSettings* instanceDuringLoad = nullptr;
};

namespace {

using namespace SingletonBaseTestTypes;

class SingletonBases : public RuntimeTests::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Seen::Clear();
        Plain::constructed = 0;
        ProbeSettings::reads = 0;
    }

    // Looks at root objects alone; a child of that name is not counted.
    static size_t ObjectsNamed(const std::string& name) {
        size_t count = 0;
        for (Engine::GameObject* root : Engine::World::Roots())
            count += root->Name() == name ? 1 : 0;
        return count;
    }
};

TEST_F(SingletonBases, ComponentSingletonLivesOnItsOwnObjectAcrossScenes) {
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(Seen::inits, 1);
    // The object is named after the class with its namespace, joined by a dot.
    EXPECT_EQ(keeper->GetGameObject()->Name(), "SingletonBaseTestTypes.Keeper");
    EXPECT_TRUE(keeper->GetGameObject()->KeptAcrossScenes());

    Engine::World::LoadScene("Lobby");
    EXPECT_TRUE(Keeper::HasInstance());
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(ObjectsNamed("SingletonBaseTestTypes.Keeper"), 1u);
}

TEST_F(SingletonBases, CreationHandlerSeesNoInstanceAndInitSeesItsOwn) {
    Keeper* keeper = Keeper::Instance();
    EXPECT_TRUE(Seen::instanceInAwakeWasNull);
    EXPECT_EQ(Seen::instanceInInit, keeper);
    EXPECT_EQ(ObjectsNamed("SingletonBaseTestTypes.Keeper"), 1u);

    // Back to null, so that the next comparison depends on what SceneBound's own Init stores.
    Seen::Clear();
    SceneBound* bound = SceneBound::Instance();
    EXPECT_EQ(Seen::instanceInInit, bound);

    Seen::Clear();
    Plain* plain = Plain::Instance();
    EXPECT_EQ(Seen::instanceInInit, plain);
}

TEST_F(SingletonBases, DestroyedInstanceIsRecreatedWithAFreshInit) {
    Keeper* first = Keeper::Instance();
    // Destroy just marks the object; the registration stays until Step finishes the frame.
    Engine::Destroy(first->GetGameObject());
    EXPECT_TRUE(Keeper::HasInstance()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(Keeper::HasInstance());

    Keeper* second = Keeper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject()->Name(), "SingletonBaseTestTypes.Keeper");
    // One Init for the first instance and one for its replacement.
    EXPECT_EQ(Seen::inits, 2);
    EXPECT_EQ(ObjectsNamed("SingletonBaseTestTypes.Keeper"), 1u);
}

TEST_F(SingletonBases, DestroyingAnotherComponentOfTheTypeLeavesTheRegisteredOne) {
    Keeper* registered = Keeper::Instance();
    // Added directly rather than through Instance(), so it is neither registered nor given an
    // Init. Its end must not clear the registration of the other component.
    auto* stray = Engine::GameObject::Create("Stray")->AddComponent<Keeper>();
    Engine::Destroy(stray->GetGameObject());
    Step();
    EXPECT_TRUE(Keeper::HasInstance());
    EXPECT_EQ(Keeper::Instance(), registered);
    EXPECT_EQ(Seen::inits, 1);
}

TEST_F(SingletonBases, SceneBoundSingletonEndsWithItsScene) {
    SceneBound* bound = SceneBound::Instance();
    EXPECT_FALSE(bound->GetGameObject()->KeptAcrossScenes());
    Engine::World::LoadScene("Lobby");
    EXPECT_FALSE(SceneBound::HasInstance());
    // Asking again after the scene has gone builds a new object with its own Init, hence two in
    // total.
    EXPECT_NE(SceneBound::Instance(), nullptr);
    EXPECT_EQ(Seen::inits, 2);
}

TEST_F(SingletonBases, PlainSingletonIsConstructedAndInitialisedOnce) {
    // HasInstance asks without creating, so the count below still starts from zero.
    EXPECT_FALSE(Plain::HasInstance());
    Plain* first = Plain::Instance();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_TRUE(Plain::HasInstance());
    EXPECT_EQ(Plain::constructed, 1);
    EXPECT_EQ(Seen::inits, 1);
}

TEST_F(SingletonBases, MissingSettingsAssetIsNullAndTriedAgainOnEveryAccess) {
    // The failed lookup is not remembered: the file written below is found on the next access.
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::SafeInstance(), nullptr);
    EXPECT_TRUE(Log().Lines().empty()) << "a missing asset is not reported";

    WriteResource("ProbeSettings", R"({"value": 7})");
    ProbeSettings* loaded = ProbeSettings::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->value, 7);
    EXPECT_EQ(loaded->Name(), "ProbeSettings");

    RemoveResource("ProbeSettings");
    EXPECT_EQ(ProbeSettings::Instance(), loaded) << "once loaded, it stays loaded";
    // The two accesses without a file never reached ReadFields, so they add nothing here.
    EXPECT_EQ(ProbeSettings::reads, 1);
}

TEST_F(SingletonBases, SafeInstanceDuringALoadIsNullAndStartsNoSecondLoad) {
    WriteResource("ProbeSettings", R"({"value": 1})");
    ASSERT_NE(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::safeDuringLoad, nullptr);
    EXPECT_EQ(ProbeSettings::instanceDuringLoad, nullptr);
    // A nested load, started from within ReadFields, would have raised the count to two.
    EXPECT_EQ(ProbeSettings::reads, 1);
}

TEST_F(SingletonBases, UnreadableSettingsAssetCountsAsMissingAndIsReportedOnce) {
    // Sound JSON with the wrong type for value, so the failure comes from ReadFields and not from
    // parsing.
    WriteResource("ProbeSettings", R"({"value": "seven"})");
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    auto warnings = Log().Texts(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"ProbeSettings\""), std::string::npos) << warnings[0];

    // A different failure, now in the parsing, adds no second warning: the report is made once per
    // asset and not once per cause.
    WriteResource("ProbeSettings", "{ torn");
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
