/*
 * Loads templates, which are object trees described in JSON, and checks the copies made from them.
 * The components below are registered under names that the JSON uses, and their fields are then
 * filled from it. A template is kept inactive outside the scene, and Instantiate copies it and
 * points the copy's inner references at the copy's own objects. The later tests cover releasing a
 * template, clearing the world and the messages for malformed files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../assets/AssetTestFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetFields.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace {

using Engine::Assets;
using Engine::GameObject;
using Engine::Ref;
using ZembrantTest::AssetTest;

// A global, because Awake runs on components created inside the engine. Special inherits Awake
// from Part, so both classes add to it.
int g_awakes = 0;

class Part : public Engine::Component {
public:
    std::string label;
    void Awake() override { ++g_awakes; }
};

// Adds nothing to Part. It exists so that a Ref<Part> can point to a derived component, and so
// that an inherited field can be set from JSON.
class Special : public Part {};

// Has fields of the different kinds that template data can fill. "other" and "self" have the same
// type on purpose: one refers to another template and must stay as it is, the other to its own
// template and must be moved to the copy.
class Holder : public Engine::Component {
public:
    Ref<GameObject> target;
    Ref<Part> part;
    std::vector<Ref<Part>> parts;
    int number = 0;
    Engine::Vector2 offset;
    Engine::Color tint;
    std::shared_ptr<Engine::Sprite> icon;
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    Engine::AnimatorUpdateMode mode = Engine::AnimatorUpdateMode::Normal;
    Ref<Holder> other;
    Ref<Holder> self;
};

// The strings are what template files use: the first as a component's "type", the others as keys
// in its "fields". A renamed string breaks the JSON, and a member left out here is refused there
// as an unknown field.
ZEMBRANT_REGISTER_COMPONENT(Part, "AssetsTest.Part", r.Field("label", &Part::label));
ZEMBRANT_REGISTER_COMPONENT(Special, "AssetsTest.Special", r.Inherit<Part>());
ZEMBRANT_REGISTER_COMPONENT(Holder, "AssetsTest.Holder", r.Field("target", &Holder::target),
                            r.Field("part", &Holder::part), r.Field("parts", &Holder::parts),
                            r.Field("number", &Holder::number), r.Field("offset", &Holder::offset),
                            r.Field("tint", &Holder::tint), r.Field("icon", &Holder::icon),
                            r.Field("icons", &Holder::icons), r.Field("mode", &Holder::mode),
                            r.Field("other", &Holder::other), r.Field("self", &Holder::self));

class TemplateTest : public AssetTest {
protected:
    void SetUp() override {
        // Reset before the base set-up starts, so the count never carries over from an earlier
        // test in the same process.
        g_awakes = 0;
        AssetTest::SetUp();
    }
};

// Gives null when the object has no Holder. The callers use the result unchecked, so it suits only
// roots known to carry one.
Holder* RootHolder(GameObject* go) {
    return go->GetComponent<Holder>();
}

TEST_F(TemplateTest, AnInstanceIsIndependentAndItsReferencesPointIntoIt) {
    auto panel = Assets::Load<Engine::TemplateAsset>("Panel").asset;
    GameObject* original = panel->Root();
    GameObject* a = panel->Instantiate();
    GameObject* b = panel->Instantiate();

    for (GameObject* copy : {a, b}) {
        Holder* h = RootHolder(copy);
        GameObject* body = copy->GetTransform()->Find("Body")->GetGameObject();
        GameObject* tip = copy->GetTransform()->Find("Body/Tip")->GetGameObject();
        EXPECT_EQ(h->target.Get(), body);
        EXPECT_EQ(h->part.Get(), tip->GetComponent<Special>()) << "a base-class reference";
        ASSERT_EQ(h->parts.size(), 2u);
        EXPECT_EQ(h->parts[0].Get(), body->GetComponent<Part>());
        EXPECT_EQ(h->parts[1].Get(), tip->GetComponent<Special>());
        EXPECT_EQ(h->self.Get(), h) << "a reference to its own template is to the copy";
        // Loading "Badge" again returns the shared asset, so this compares against the very
        // template object that the reference was resolved to.
        EXPECT_EQ(h->other.Get(),
                  Assets::Load<Engine::TemplateAsset>("Badge").asset->GetComponent<Holder>())
            << "another template stays that template";
    }
    EXPECT_NE(RootHolder(a)->target.Get(), RootHolder(b)->target.Get());
    EXPECT_EQ(RootHolder(original)->target.Get(),
              original->GetTransform()->Find("Body")->GetGameObject());

    // Changes one copy in both a field and a child's pose. The other copy and the template must
    // keep 3 and (1, 2, 0), which shows that nothing is shared between them.
    RootHolder(a)->number = 40;
    a->GetTransform()->Find("Body")->SetLocalPosition({7, 7, 0});
    EXPECT_EQ(RootHolder(b)->number, 3);
    EXPECT_EQ(RootHolder(original)->number, 3);
    EXPECT_EQ(original->GetTransform()->Find("Body")->LocalPosition(), Engine::Vector3(1, 2, 0));

    Engine::Destroy(a);
    // The checks on the survivors wait for a frame, so that the destruction has been carried out
    // by then.
    Step();
    EXPECT_TRUE(b->IsAlive());
    EXPECT_TRUE(original->IsAlive());
    EXPECT_EQ(RootHolder(b)->target->Name(), "Body");
}

TEST_F(TemplateTest, TheTemplateWaitsOutsideTheSceneAndNeverWakes) {
    auto panel = Assets::Load<Engine::TemplateAsset>("Panel").asset;
    // Gives the template two frames in which it would wake if it were part of the running scene.
    Step(2);
    EXPECT_EQ(g_awakes, 0);
    EXPECT_FALSE(panel->Root()->ActiveInHierarchy());
    EXPECT_EQ(Engine::World::Find("Panel"), nullptr);

    Engine::World::LoadScene("Stage");
    ASSERT_NE(panel->Root(), nullptr) << "templates survive scene loads";
    GameObject* copy = panel->Instantiate();
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The same search found nothing before, so the template stays hidden from it and cannot be
    // mistaken for a copy.
    EXPECT_EQ(Engine::World::Find("Panel"), copy);
    EXPECT_EQ(g_awakes, 1) << "the body wakes; the inactive tip does not";
}

TEST_F(TemplateTest, FieldsAndPosesReadFromTheirData) {
    GameObject* copy = Assets::Instantiate("Panel");
    Holder* h = RootHolder(copy);
    EXPECT_EQ(h->number, 3);
    EXPECT_EQ(h->offset, Engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(h->tint, Engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(h->icon, Assets::Load<Engine::Sprite>("Coin").asset);
    ASSERT_EQ(h->icons.size(), 2u);
    EXPECT_EQ(h->icons[0]->rect.width, 4.0f);
    // A null in the list keeps its place as an empty entry, so the positions of the others do not
    // shift.
    EXPECT_EQ(h->icons[1], nullptr);
    EXPECT_EQ(h->mode, Engine::AnimatorUpdateMode::UnscaledTime);

    EXPECT_EQ(copy->Layer(), 5);
    ASSERT_NE(copy->GetRectTransform(), nullptr);
    EXPECT_EQ(copy->GetRectTransform()->Pivot(), Engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(copy->GetRectTransform()->AnchorMax(), Engine::Vector2(1, 1));
    Engine::Transform* body = copy->GetTransform()->Find("Body");
    // The root was given a RectTransform and this child was not: the kind of transform is chosen
    // for each object, not for the whole tree.
    EXPECT_EQ(body->GetGameObject()->GetRectTransform(), nullptr);
    EXPECT_EQ(body->LocalPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_NEAR(body->LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(body->LocalScale(), Engine::Vector3(2, 2, 1));
    EXPECT_EQ(body->GetGameObject()->GetComponent<Part>()->label, "body");
    GameObject* tip = copy->GetTransform()->Find("Body/Tip")->GetGameObject();
    // The object's active flag and the component's enabled flag are separate, and the data turns
    // both off here.
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(tip->Tag(), "Point");
    EXPECT_FALSE(tip->GetComponent<Special>()->Enabled());
    EXPECT_EQ(tip->GetComponent<Special>()->label, "tip") << "inherited field";
}

TEST_F(TemplateTest, ReleasingTheLastHandleDestroysTheTemplateAndItsClaimsButNotItsCopies) {
    auto loaded = Assets::Load<Engine::TemplateAsset>("Panel");
    GameObject* copy = loaded.asset->Instantiate();
    // Holding the old sprite keeps its address in use. The comparison with a fresh load below can
    // then differ only because the catalogue really let go of it.
    std::shared_ptr<Engine::Sprite> icon = RootHolder(copy)->icon;
    Assets::Release(loaded.handle);
    Step();
    // The asset object outlives its release because "loaded" still holds it, but its object tree
    // is gone. Instantiate therefore throws logic_error below instead of copying nothing.
    EXPECT_EQ(loaded.asset->Root(), nullptr);
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(RootHolder(copy)->icon, icon);
    EXPECT_NE(Assets::Load<Engine::Sprite>("Coin").asset, icon)
        << "the template's claim on its sprite went with it";
    EXPECT_THROW(loaded.asset->Instantiate(), std::logic_error);
}

TEST_F(TemplateTest, InstantiatingByKeyGivesTheRootComponent) {
    Holder* badge = Assets::Instantiate<Holder>("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->number, 9);
    // The first copy is still alive here, so a different pointer means a second instance.
    EXPECT_NE(Assets::Instantiate<Holder>("Badge"), badge);
    try {
        // "Badge" has a Holder on its root but no Special, so the key is fine and only the
        // requested component is lacking.
        Assets::Instantiate<Special>("Badge");
        FAIL();
    } catch (const Engine::AssetLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("has no"), std::string::npos) << e.what();
    }
}

TEST_F(TemplateTest, ATemplateLostWithAClearedWorldIsBuiltAgain) {
    Assets::Instantiate("Badge");
    // Destroys the template's objects along with the first copy, while the asset was already
    // loaded. The next call has to notice this and build the tree again.
    Engine::World::Clear();
    GameObject* copy = Assets::Instantiate("Badge");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(RootHolder(copy)->number, 9);
    EXPECT_EQ(Engine::World::Roots().size(), 2u) << "the copy and a new template holder";
}

TEST_F(TemplateTest, ATemplateLoadsByNameFromTheResourcesFolder) {
    auto tip = Assets::LoadResourceTemplate("ToolTip");
    EXPECT_EQ(tip, Assets::LoadResourceTemplate("ToolTip")) << "loaded once";
    Holder* copy = RootHolder(tip->Instantiate());
    EXPECT_EQ(copy->number, 4);
    // A template from the resources folder can still refer to catalogue assets by key, as this
    // icon does.
    EXPECT_EQ(copy->icon->Name(), "coin");
    EXPECT_THROW(Assets::LoadResourceTemplate("NoSuchTemplate"), Engine::AssetLoadError);
}

// Each case writes templates/bad.json under a temporary content folder.
class MalformedTemplateTest : public AssetTest {
protected:
    // Created in the constructor so that the folder exists by the time Configure needs its path.
    MalformedTemplateTest() : _content(std::make_unique<ZembrantTest::TempDir>()) {}
    void Configure(Engine::RuntimeConfig& config) override {
        AssetTest::Configure(config);
        // The temporary folder comes first and supplies the manifest. "Bad" is marked as
        // generated, so its file is taken from there, while the coin and the greeting come from
        // the checked-in folder.
        config.contentRoots = {_content->Path(), ZembrantTest::AssetFixtures() / "source"};
        Engine::Json catalogue = {
            {"assets",
             {{{"key", "Bad"},
               {"kind", "template"},
               {"path", "templates/bad.json"},
               {"generated", true}},
              {{"key", "Coin"}, {"kind", "sprite"}, {"path", "sprites/coin.png"}},
              {{"key", "Greeting"}, {"kind", "text"}, {"path", "text/greeting.txt"}}}}};
        std::filesystem::create_directories(_content->Path() / "templates");
        Engine::Files::WriteAtomic(_content->Path() / "catalogue.json", catalogue.dump(), false);
    }
    // Each case overwrites the same file under the same key, which works only if a failed load is
    // not remembered. ASSERT_TRUE leaves just this helper, not the test that called it.
    void WriteTemplate(const std::string& text) {
        ASSERT_TRUE(
            Engine::Files::WriteAtomic(_content->Path() / "templates/bad.json", text, false));
    }

private:
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

// The argument is pasted in as raw JSON, so it must be a complete object. {"number": "three"}
// gives {"name": "Bad", "components": [{"type": "AssetsTest.Holder", "fields": {"number":
// "three"}}]}.
std::string Holding(const std::string& fields) {
    return R"({"name": "Bad", "components": [{"type": "AssetsTest.Holder", "fields": )" + fields +
           "}]}";
}

TEST_F(MalformedTemplateTest, AFaultNamesTheFileTheObjectAndTheField) {
    struct Case {
        std::string json;
        std::vector<std::string> expected;
    };
    // Objects are named by their path from the root, such as 'Bad/Kid', with '?' for one that has
    // no name. "Greeting" exists but is a text, so it tests a wrong class rather than a missing
    // key. The last text is cut short and fails before any object is known.
    const std::vector<Case> cases = {
        {R"({"name": "Bad", "components": [{"type": "NoSuch"}]})",
         {"object 'Bad', component 'NoSuch'", "no component type"}},
        {R"({"name": "Bad", "children": [{"name": "Kid", "components": [{"type": "AssetsTest.Holder", "fields": {"numbr": 1}}]}]})",
         {"object 'Bad/Kid', component 'AssetsTest.Holder'", "no field 'numbr'"}},
        {Holding(R"({"number": "three"})"), {"object 'Bad'", "field 'number'", "number"}},
        {Holding(R"({"target": "Nowhere"})"), {"field 'target'", "no object 'Nowhere'"}},
        {Holding(R"({"icon": "NoSuchSprite"})"),
         {"field 'icon'", "'NoSuchSprite' is not in the catalogue"}},
        {Holding(R"({"icon": "Greeting"})"), {"field 'icon'", "is not a Engine::Sprite"}},
        {Holding(R"({"part": ""})"), {"field 'part'", "has no"}},
        {Holding(R"({"mode": "Sideways"})"), {"field 'mode'", "not a value of this enumeration"}},
        {Holding(R"({"tint": "#GG0000"})"), {"field 'tint'", "is not a colour"}},
        {Holding(R"({"offset": [1]})"), {"field 'offset'", "is not a 2D vector"}},
        {R"({"name": "Bad", "childs": []})",
         {"object 'Bad'", "unknown object property \"childs\""}},
        {R"({"name": "Bad", "children": [{"active": true}]})", {"object 'Bad/?'", "\"name\""}},
        {R"({"name": "Bad", "transform": {"scale": "big"}})", {"object 'Bad'", "\"scale\""}},
        {R"({"name": "Bad", "layer": 40})", {"object 'Bad'", "\"layer\" must be from 0 to 31"}},
        {R"({"name": "Bad", )", {"not valid JSON"}},
    };
    // Called for its side effect: it makes the object that holds templates before the count is
    // taken, which would otherwise look like a leftover of the first case.
    Engine::TemplateHolder();
    size_t objects = Engine::World::ObjectCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WriteTemplate(c.json);
        try {
            Assets::Load<Engine::TemplateAsset>("Bad");
            ADD_FAILURE() << "the template should be refused";
        } catch (const Engine::AssetLoadError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Asset 'Bad' (templates/bad.json)"), std::string::npos)
                << message;
            for (const auto& part : c.expected)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        // No frame is stepped in between, so a failed load must remove its half-built objects at
        // once. In the 'Bad/Kid' case the fault lies in a child, below a root that has no fault of
        // its own.
        EXPECT_EQ(Engine::World::ObjectCount(), objects) << "nothing of it stays";
    }
}

}  // namespace
