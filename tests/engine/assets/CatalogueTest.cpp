/*
 * Loads assets by key from a manifest and checks what comes back, how failures read and how long
 * an asset lives. A successful load returns an asset together with a handle, and the asset stays
 * shared until the last handle on it is released. A failed load throws AssetLoadError, or stores
 * it in the task when the load is asynchronous. The fixtures differ mainly in the configuration
 * they give the engine: the tests' own content, a window back end, a content folder with no
 * manifest, or the game's own content.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../assets/AssetTestFixture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/CurveSet.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Files.h"

namespace {

using Engine::AssetLoadError;
using Engine::Assets;
using ZembrantTest::AssetTest;

// Read through the from_json below, which uses at() for both keys, so an entry lacking either one
// is an error rather than a profile with default values.
struct ProfileSettings : Engine::SettingsAsset {
    std::string unit;
    int health = 0;
};
void from_json(const Engine::Json& j, ProfileSettings& p) {
    p.unit = j.at("unit").get<std::string>();
    p.health = j.at("health").get<int>();
}

// Reads only "health", which the Knight profile also has. Its JSON would therefore parse as this
// type, and only the check on the declared class can refuse the load.
struct OtherSettings : Engine::SettingsAsset {
    int health = 0;
};
void from_json(const Engine::Json& j, OtherSettings& p) {
    p.health = j.at("health").get<int>();
}

class CatalogueTest : public AssetTest {};

TEST_F(CatalogueTest, EachKindLoadsFromItsEntry) {
    // The asset's name follows the file, text/greeting.txt, and not the key, which is why it is
    // lower case here.
    auto text = Assets::Load<Engine::TextAsset>("Greeting").asset;
    EXPECT_EQ(text->Text(), "Hello, catalogue.\n");
    EXPECT_EQ(text->Name(), "greeting");

    auto left = Assets::Load<Engine::Sprite>("Atlas.Left").asset;
    EXPECT_EQ(left->rect, Engine::Rect(0, 0, 4, 4));
    EXPECT_EQ(left->pivot, Engine::Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(left->pixelsPerUnit, 4.0f);
    // Bounds are in world units: 4 x 4 pixels at 4 pixels per unit make 1 x 1. The texture is
    // still the whole atlas, 8 pixels wide.
    EXPECT_EQ(left->Bounds(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(left->border[0], 1.0f);
    EXPECT_EQ(left->texture->Width(), 8);
    auto coin = Assets::Load<Engine::Sprite>("Coin").asset;
    EXPECT_EQ(coin->rect, Engine::Rect(0, 0, 2, 2)) << "no rect: the whole image";
    EXPECT_FLOAT_EQ(coin->pixelsPerUnit, 100.0f);

    auto glow = Assets::Load<Engine::Material>("Glow").asset;
    EXPECT_EQ(glow->shader, "glow");
    EXPECT_FLOAT_EQ(glow->GetFloat("_Glow"), 0.75f) << "the entry's values override the file's";
    EXPECT_FLOAT_EQ(glow->GetFloat("_Speed"), 2.0f);
    EXPECT_EQ(glow->GetColor("_GlowColor"), Engine::Color(1, 0.5f, 0, 1));

    auto font = Assets::Load<Engine::Font>("Body").asset;
    EXPECT_EQ(font->faceIndex, 2);
    EXPECT_NE(font->file.find("Stand-In.ttf"), std::string::npos);
    ASSERT_EQ(font->materialPresets.size(), 1u);
    EXPECT_EQ(font->materialPresets[0]->Name(), "Outline");
    EXPECT_FLOAT_EQ(font->materialPresets[0]->GetColor("_OutlineColor").a, 128.0f / 255.0f);

    EXPECT_NEAR(Assets::Load<Engine::AudioClip>("Beep").asset->length, 0.25f, 1e-4f);
    auto controller = Assets::Load<Engine::AnimatorController>("UnitAnimator").asset;
    // defaultState is an index into states, not a name, so it has to be in range before it is used
    // this way.
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, "idle");
    auto curves = Assets::Load<Engine::CurveSet>("Easing").asset;
    EXPECT_NE(curves->Find("EaseIn"), nullptr);

    auto profile = Assets::Load<ProfileSettings>("Profile").asset;
    EXPECT_EQ(profile->unit, "Knight");
    EXPECT_EQ(profile->health, 120);
}

TEST_F(CatalogueTest, GeneratedContentComesFromTheBuildTreeAndTheRestFromTheSources) {
    // Both folders hold sprites/made.png: 5 x 6 in the build tree, 3 x 3 checked in.
    EXPECT_EQ(Assets::Load<Engine::Sprite>("Made").asset->Size(), Engine::Vector2(5, 6));
    // Size() is in pixels, unlike Bounds(): the coin stays 2 x 2 although it has 100 pixels per
    // unit.
    EXPECT_EQ(Assets::Load<Engine::Sprite>("Coin").asset->Size(), Engine::Vector2(2, 2));
}

struct FailureCase {
    const char* key;
    const char* reason;  // part of the message after the key
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failing case
// would be shown as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.key;
}

// AssetTest is a plain fixture, so the parameter interface is mixed in here to give TEST_P its
// GetParam().
class CatalogueFailureTest : public AssetTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CatalogueFailureTest, AFailedLoadNamesTheKeyAndTheReason) {
    const FailureCase& c = GetParam();
    try {
        // Asking for the base class keeps the class check out of the way, so a case fails for the
        // reason it lists. The exception is "Profile", which is well formed and fails just because
        // settings must be asked for as their own class.
        Assets::Load<Engine::Asset>(c.key);
        FAIL() << "loading '" << c.key << "' should fail";
    } catch (const AssetLoadError& e) {
        std::string message = e.what();
        EXPECT_EQ(e.Key(), c.key);
        // The key is searched for with its quotes, so a longer key or a path that merely contains
        // it does not count.
        EXPECT_NE(message.find(std::string("'") + c.key + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueFailureTest,
    ::testing::Values(
        FailureCase{"NoSuchKey", "is not in the catalogue"},
        // A key is looked up, never joined onto a path, even where a file of that name exists.
        FailureCase{"text/greeting.txt", "is not in the catalogue"},
        FailureCase{"Broken.MissingFile", "the file is missing"},
        FailureCase{"Broken.NotPng", "is not a PNG image"},
        FailureCase{"Broken.Escape", "is not a plain path inside the content folder"},
        FailureCase{"Broken.Absolute", "is not a plain path inside the content folder"},
        FailureCase{"Broken.Kind", "\"video\" is not one the catalogue knows"},
        FailureCase{"Broken.Twice", "appears more than once"},
        FailureCase{"Broken.Rect", "lies outside the 2 x 2 image"},
        FailureCase{"Broken.Animator", "no state 'run'"},
        FailureCase{"Broken.Json", "not valid JSON"},
        FailureCase{"Broken.Font", "the file is missing"},
        FailureCase{"Broken.Preset", "'Coin' is not a material"},
        FailureCase{"Profile", "loaded as its own class"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // "text/greeting.txt" becomes text_greeting_txt. Names must also be unique: two keys that
        // differ only in punctuation would clash. The cast is needed because isalnum is undefined
        // for negative char values.
        std::string name;
        for (const char* p = info.param.key; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(CatalogueTest, AnAssetOfAnotherClassIsRefusedByKey) {
    // std::function hides the class each load is instantiated with, so loads of different classes
    // fit in one table.
    struct Case {
        std::function<void()> load;
        const char* expected;
    };
    std::vector<Case> cases = {
        {[] { Assets::Load<Engine::Font>("Coin"); },
         "'Coin' is a sprite asset, not a Engine::Font"},
        {[] { Assets::Load<OtherSettings>("Profile"); }, "holds settings of type ProfileSettings"},
        {[] { Assets::Load<ProfileSettings>("Profile.Other"); },
         "holds settings of type OtherSettings"},
    };
    for (const auto& c : cases) {
        try {
            c.load();
            // ADD_FAILURE records the failure and goes on, where FAIL would return and leave the
            // remaining cases unchecked.
            ADD_FAILURE() << "should fail: " << c.expected;
        } catch (const AssetLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A refused load leaves nothing claimed: the asset is loaded fresh afterwards.
    auto first = Assets::Load<Engine::Sprite>("Coin");
    Assets::Release(first.handle);
    EXPECT_FALSE(first.handle.IsValid());
}

TEST_F(CatalogueTest, LoadsOfOneKeyShareTheAssetUntilTheLastHandleIsReleased) {
    auto a = Assets::Load<Engine::TextAsset>("Greeting");
    auto b = Assets::Load<Engine::TextAsset>("Greeting");
    EXPECT_EQ(a.asset, b.asset);
    // Each load makes its own claim, so the handles differ even though the asset is the same.
    EXPECT_FALSE(a.handle == b.handle);

    Assets::Release(a.handle);
    EXPECT_FALSE(a.handle.IsValid());
    EXPECT_TRUE(b.handle.IsValid());
    EXPECT_EQ(b.handle.Get(), b.asset);
    // Counted before the two releases that should do nothing, so that a warning from either would
    // show up as an extra line.
    size_t lines = Log().Lines().size();
    Assets::Release(a.handle);  // twice: ignored, b keeps its claim
    EXPECT_TRUE(b.handle.IsValid());
    Assets::Release(Engine::AssetHandle());  // default: ignored
    EXPECT_EQ(Log().Lines().size(), lines) << "ignored quietly";

    Assets::Release(b.handle);
    EXPECT_FALSE(b.handle.IsValid());
    EXPECT_EQ(b.handle.Get(), nullptr);
    auto c = Assets::Load<Engine::TextAsset>("Greeting");
    // a.asset still owns the old object, so a new one cannot turn up at the same address and the
    // comparison is sound.
    EXPECT_NE(c.asset, a.asset) << "released for good: the next load reads the file again";
}

TEST_F(CatalogueTest, SpritesOfOneImageShareItsTexture) {
    auto left = Assets::Load<Engine::Sprite>("Atlas.Left").asset;
    auto right = Assets::Load<Engine::Sprite>("Atlas.Right").asset;
    EXPECT_EQ(left->texture, right->texture);
    EXPECT_EQ(right->rect, Engine::Rect(4, 0, 4, 4));
}

TEST_F(CatalogueTest, ALabelGivesItsAssetsOfTheAskedClassInManifestOrder) {
    auto sprites = Assets::LoadByLabel<Engine::Sprite>("Currency");
    ASSERT_EQ(sprites.size(), 3u);
    // Both atlas sprites are named "atlas" after their image, so the x of their rects, 0 and 4,
    // tells them apart.
    EXPECT_EQ(sprites[0]->Name(), "atlas");
    EXPECT_EQ(sprites[0]->rect.x, 0.0f);
    EXPECT_EQ(sprites[1]->rect.x, 4.0f);
    EXPECT_EQ(sprites[2]->Name(), "coin");
    EXPECT_EQ(Assets::LoadByLabel<Engine::TextAsset>("Currency").size(), 1u);
    // Three sprites and one text make up the four. Below, settings are left out of a label's
    // result when asked for as the base class, whereas loading one by key that way throws.
    EXPECT_EQ(Assets::LoadByLabel<Engine::Asset>("Currency").size(), 4u);
    EXPECT_TRUE(Assets::LoadByLabel<Engine::Asset>("Profiles").empty())
        << "settings load only as their own class";
    EXPECT_TRUE(Assets::LoadByLabel<Engine::Sprite>("NoSuchLabel").empty());

    // Settings of another declared class are not the asked class's.
    auto profiles = Assets::LoadByLabel<ProfileSettings>("Profiles");
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[1]->unit, "Knight");
}

// A bad key does not throw at the call. The error waits in the task and is thrown by Result(). All
// three loads start before the single Step(), so one frame has to finish them together.
TEST_F(CatalogueTest, AnAsynchronousLoadFinishesInTheNextFrameAndCarriesItsFailure) {
    auto ok = Assets::LoadAsync<Engine::Sprite>("Coin");
    auto bad = Assets::LoadAsync<Engine::Sprite>("NoSuchKey");
    auto label = Assets::LoadByLabelAsync<Engine::Sprite>("Currency");
    EXPECT_FALSE(ok.IsCompleted());
    EXPECT_FALSE(bad.IsCompleted());
    Step();
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_EQ(ok.Result().asset->Size(), Engine::Vector2(2, 2));
    EXPECT_TRUE(ok.Result().handle.IsValid());
    ASSERT_TRUE(bad.IsFaulted());
    EXPECT_THROW(bad.Result(), AssetLoadError);
    ASSERT_TRUE(label.IsCompletedSuccessfully());
    EXPECT_EQ(label.Result().size(), 3u);
}

TEST_F(CatalogueTest, AFontWhoseFileIsMissingFallsBackWithAWarning) {
    auto font = Assets::Load<Engine::Font>("Missing.Font").asset;
    EXPECT_NE(font->file.find("Stand-In.ttf"), std::string::npos);
    EXPECT_EQ(font->faceIndex, 2);
    EXPECT_TRUE(Log().ContainsSubstring("'Body' stands in for it"));
}

TEST_F(CatalogueTest, SettingsFromTheResourcesFolderAreNullWhenAbsentOrBroken) {
    // This lookup goes by name in the resources folder, not through the catalogue: "Archer" comes
    // from there, while the catalogue's "Profile" is "Knight".
    auto found = Engine::LoadSettingsResource<ProfileSettings>("ProfileSettings");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->unit, "Archer");
    EXPECT_EQ(Engine::LoadSettingsResource<ProfileSettings>("NoSuchSettings"), nullptr);
    EXPECT_EQ(Engine::LoadSettingsResource<ProfileSettings>("BadSettings"), nullptr);
    EXPECT_TRUE(Log().ContainsSubstring("Settings 'BadSettings' in the resources folder"));
}

class WindowCatalogueTest : public AssetTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        AssetTest::Configure(config);
        // The offscreen driver lets SDL open a window on a machine with no display. The last
        // argument, 0, keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        config.headless = false;
    }
};

TEST_F(WindowCatalogueTest, SpritesDecodeThroughTheWindowBackEnd) {
    auto sprite = Assets::Load<Engine::Sprite>("Atlas.Right").asset;
    EXPECT_EQ(sprite->texture->Width(), 8);
    EXPECT_EQ(sprite->texture->Height(), 4);
    // The back end may keep the image as a native texture or as pixels in memory. In the second
    // case the whole 8 x 4 image is held at 4 values a pixel, 128 in all, not just the sprite's 4
    // x 4 part.
    EXPECT_TRUE(sprite->texture->native || sprite->texture->pixels.size() == 8u * 4u * 4u);
    EXPECT_THROW(Assets::Load<Engine::Sprite>("Broken.NotPng"), AssetLoadError);
}

class MissingCatalogueTest : public AssetTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        AssetTest::Configure(config);
        // Replaces the folders the base has just set, so it must come after that call. The engine
        // still starts, and the lack of a manifest is reported by each load.
        config.contentRoots = {ZembrantTest::AssetFixtures() / "resources"};
    }
};

TEST_F(MissingCatalogueTest, WithoutAManifestEveryLoadFailsNamingItsKey) {
    try {
        Assets::Load<Engine::TextAsset>("Greeting");
        FAIL();
    } catch (const AssetLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("'Greeting'"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("no catalogue.json"), std::string::npos);
    }
}

// Derives from EngineTest and not AssetTest, so the tests' own content folders are not put in
// place of the default ones.
class GameCatalogueTest : public ZembrantTest::EngineTest {};

// The game's own manifest: every entry is well formed and its file exists
// (a font with a fallback may lack its own).
TEST_F(GameCatalogueTest, EveryEntryOfTheGameCatalogueHasItsFile) {
    const Engine::Manifest& manifest = Assets::GetManifest();
    // Checked first, since a manifest that could not be read might have no entries, and the loop
    // would then pass without testing anything.
    ASSERT_EQ(manifest.Problem(), "");
    for (const auto& entry : manifest.Entries()) {
        EXPECT_EQ(entry.problem, "") << entry.key;
        if (entry.path.empty() || entry.data.contains("fallback"))
            continue;
        EXPECT_TRUE(Engine::Files::Exists(manifest.Resolve(entry)))
            << entry.key << ": " << manifest.Resolve(entry);
    }
}

}  // namespace
