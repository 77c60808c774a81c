// Sprite libraries: loaded by key, their sprites by category and label, and
// named from settings assets and templates.
#include <gtest/gtest.h>

#include "engine/assets/AssetFields.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteLibraryAsset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/assets/AssetTestFixture.h"

namespace {

using namespace Engine;

struct CampVisual : SettingsAsset {
    std::shared_ptr<SpriteLibraryAsset> prehistoric;
    std::shared_ptr<SpriteLibraryAsset> stone;
};
// Both keys must be present, because at() throws on a missing one. A library that is to stay null,
// like stone in the test below, still needs its key.
void from_json(const Json& j, CampVisual& v) {
    j.at("_prehistoric").get_to(v.prehistoric);
    j.at("_stone").get_to(v.stone);
}

class Dresser : public Component {
public:
    std::shared_ptr<SpriteLibraryAsset> library;
    std::vector<std::shared_ptr<SpriteLibraryAsset>> parts;
};
// The Camp template fills a Dresser through these two fields, one holding a single library and the
// other a list.
ZEMBRANT_REGISTER_COMPONENT(Dresser, "SpriteLibraryTest.Dresser",
                            r.Field("library", &Dresser::library),
                            r.Field("parts", &Dresser::parts));

class SpriteLibraryTest : public ZembrantTest::AssetTest {};

TEST_F(SpriteLibraryTest, SpritesComeByCategoryAndLabel) {
    auto library = Assets::Load<SpriteLibraryAsset>("Heads").asset;
    // Head before Body is not alphabetical, so this also pins the order in which the names are
    // returned.
    EXPECT_EQ(library->GetCategoryNames(), (std::vector<std::string>{"Head", "Body"}));
    EXPECT_EQ(library->GetCategoryLabelNames("Head"),
              (std::vector<std::string>{"Prehistoric", "Stone"}));
    // Comparing shared pointers checks identity: the library must hand out the very object that
    // loading by key gives, not an equal copy.
    EXPECT_EQ(library->GetSprite("Head", "Stone"), Assets::Load<Sprite>("Atlas.Right").asset);
    EXPECT_EQ(library->GetSprite("Body", "Prehistoric"), Assets::Load<Sprite>("Coin").asset);
    // An unknown label in a known category and an unknown category both give null rather than an
    // exception.
    EXPECT_EQ(library->GetSprite("Head", "Bronze"), nullptr);
    EXPECT_EQ(library->GetSprite("Tail", "Stone"), nullptr);
    EXPECT_TRUE(library->GetCategoryLabelNames("Tail").empty());
}

TEST_F(SpriteLibraryTest, SettingsAndTemplatesNameLibrariesByKey) {
    auto visual = Assets::Load<CampVisual>("CampVisual").asset;
    ASSERT_NE(visual->prehistoric, nullptr);
    EXPECT_EQ(visual->prehistoric, Assets::Load<SpriteLibraryAsset>("Heads").asset);
    EXPECT_EQ(visual->stone, nullptr);
    GameObject* camp = Assets::Instantiate("Camp");
    ASSERT_NE(camp, nullptr);
    auto* dresser = camp->GetComponent<Dresser>();
    EXPECT_EQ(dresser->library, visual->prehistoric);
    ASSERT_EQ(dresser->parts.size(), 2u);
    EXPECT_EQ(dresser->parts[0], visual->prehistoric);
    // A null entry keeps its place in the list, so the size stays 2 and later indexes would not
    // shift.
    EXPECT_EQ(dresser->parts[1], nullptr);
}

TEST_F(SpriteLibraryTest, ALibraryOfSomethingElseNamesTheEntry) {
    try {
        Assets::Load<SpriteLibraryAsset>("Broken.Library");
        // Reached only if the load does not throw. FAIL returns from the test and is not itself
        // caught below.
        FAIL() << "a text is no sprite";
    } catch (const AssetLoadError& e) {
        std::string message = e.what();
        // The message has to name the place in the library as well as the key of the wrong asset,
        // so that the bad entry can be found.
        EXPECT_NE(message.find("category 'Head', label 'Prehistoric'"), std::string::npos)
            << message;
        EXPECT_NE(message.find("'Greeting' is not a sprite"), std::string::npos) << message;
    }
    // Here the requested asset itself is the wrong kind, not one of its entries; the same
    // exception type is expected.
    EXPECT_THROW(Assets::Load<SpriteLibraryAsset>("Greeting"), AssetLoadError);
}

}  // namespace
