#pragma once
// Engines for the presentation kit's tests: the game's own content (the
// default), or the presentation fixtures' content and curves. Frames last a
// quarter of a second unless a test says otherwise, so elapsed times add up
// exactly.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/Translations.h"
#include "support/EngineTest.h"

namespace PresentationTests {

inline std::filesystem::path Fixtures() {
    return ZembrantTest::FixturesDir() / "presentation";
}

template <typename TData>
void LoadRows(std::string_view text) {
    namespace DataControl = Vexil::Util::DataControl;
    using Key = std::conditional_t<DataControl::IntIdRow<TData>, int32_t, std::string>;
    DataControl::DataContainer<Key, TData>::LoadData(Engine::Crypto::ToBytes(text));
}

// The game's own translation table in one language, as start-up loads it.
inline void LoadGameTranslations(const std::string& languageKey = "Language_US") {
    auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" /
                                        "Translations.json");
    ASSERT_TRUE(text);
    auto rows = Vexil::Mendro::TranslationsData::Fields()
                    .ReadRows(Engine::Json::parse(*text).at("Translations"))
                    .Rows;
    Translations::Instance()->TryInit(rows,
                                      VexilFramework::Util::LanguageAssets::Load(languageKey));
}

class PresentationTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        UseFrameRate(4);
    }

    // The frame length becomes 1 / fps from the next frame on.
    void UseFrameRate(int fps) {
        Engine::Application::SetTargetFrameRate(fps);
        Step();
    }
};

// The fixtures' catalogue and curves instead of the game's.
class FixtureTest : public PresentationTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        config.contentRoots = {Fixtures() / "content"};
        config.resourceRoots = {Fixtures() / "resources"};
    }
};

}  // namespace PresentationTests
