/*
 * Drives the Translations instance through loading, lookup, formatting, language changes and
 * cleanup, and reads the results back from texts, raised codes and the log. Rows are loaded
 * together with a language asset, whose country decides which column becomes the text of a key. A
 * later language change only moves the current country and tells the handlers and registered
 * components; the texts stay as loaded. Several tests compare the complete list of log texts, so a
 * new message in the loading or changing path breaks them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/localization/Translations.h"
#include "support/EngineTest.h"
#include "tests/framework/localization/LocalizationTestSupport.h"

namespace {

using namespace LocalizationTests;
using Level = Engine::LogLevel;

class TranslationTexts : public ZembrantTest::EngineTest {
protected:
    Translations& T() { return *Translations::Instance(); }

    void Load(CountryCode code, const std::vector<Row>& rows) {
        T().TryInit(rows, MakeLanguage(code));
    }

    std::vector<CountryCode> raised;
    // Handlers get no replay of earlier changes, so a test that wants only later ones recorded
    // loads its rows first and calls this afterwards.
    void Listen() {
        T().OnLanguageChanged.Add([this](CountryCode code) { raised.push_back(code); });
    }
};

TEST_F(TranslationTexts, BeforeLoadingEveryKeyIsItsOwnText) {
    EXPECT_EQ(T().GetText("푸드_텍스트"), "푸드_텍스트");
    // Two placeholders with one argument would throw if the key itself were formatted, as
    // FormattedTextsAndTheirErrors shows for a loaded text. Without a text the key comes back
    // untouched.
    EXPECT_EQ(T().GetText("{0} of {1}", 1), "{0} of {1}") << "no formatting without a text";
    EXPECT_FALSE(T().IsTranslationDataLoaded());
    EXPECT_EQ(T().CurrentCountry(), CountryCode::US);
    EXPECT_EQ(T().GetCurrentCountryFont(), nullptr);
}

TEST_F(TranslationTexts, LoadsTheLanguageOfTheAssetFromTheRows) {
    Listen();
    Load(CountryCode::TW, {MakeRow("food", "Food", "食物"), MakeRow("empty", "Empty", ""),
                           MakeRow("dup", "first", "一"), MakeRow("dup", "second", "二"),
                           MakeRow("", "skipped", "略")});
    EXPECT_EQ(T().GetText("food"), "食物");
    EXPECT_EQ(T().GetText("empty"), "") << "an empty translation is still a translation";
    EXPECT_EQ(T().GetText("dup"), "二");
    EXPECT_EQ(T().GetText("missing"), "missing");
    EXPECT_EQ(T().CurrentCountry(), CountryCode::TW);
    EXPECT_TRUE(T().IsTranslationDataLoaded());
    EXPECT_EQ(T().GetCurrentCountryFont()->Name(), "font TW");
    EXPECT_EQ(raised, std::vector<CountryCode>{CountryCode::TW});
    // Five rows leave three texts: food, empty and dup. The second dup row overwrites the first,
    // and the row with the empty key is dropped. Neither case logs anything, so this is the only
    // line.
    EXPECT_EQ(Log().Texts(),
              std::vector<std::string>{
                  "[VEXIL] 현재 국가 코드 : TW 번역 데이터 로드 완료. 데이터 수 : 3"});
}

TEST_F(TranslationTexts, RowsHeldBySharedPointerLoadAsTheTablesHandThemOut) {
    std::vector<std::shared_ptr<const Row>> rows{
        std::make_shared<const Row>(MakeRow("a", "A", "甲"))};
    T().TryInit(rows, MakeLanguage(CountryCode::US));
    EXPECT_EQ(T().GetText("a"), "A");
}

TEST_F(TranslationTexts, MissingAssetLeavesEverythingAsItWas) {
    Load(CountryCode::US, {MakeRow("food", "Food", "食物")});
    // Kept from before the refused load, so the comparison below proves it is the same asset
    // object and not just one for the same country.
    auto asset = T().CurrentAsset();
    Listen();
    // A null asset refuses the whole call even though the rows are usable: "Meal" never replaces
    // "Food" and no change is raised.
    T().TryInit(std::vector<Row>{MakeRow("food", "Meal", "餐")}, nullptr);
    EXPECT_EQ(T().GetText("food"), "Food");
    EXPECT_EQ(T().CurrentAsset(), asset);
    EXPECT_EQ(T().CurrentCountry(), CountryCode::US);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TranslationTexts, LanguageWithoutAColumnLogsEachRowAndKeepsKeys) {
    // These rows give no text for JP, so each one logs an error and adds nothing. The load still
    // runs to its end and reports a count of 0.
    Load(CountryCode::JP, {MakeRow("a", "A", "甲"), MakeRow("b", "B", "乙")});
    EXPECT_EQ(Log().Texts(Level::Error),
              (std::vector<std::string>{"key or data is null.", "key or data is null."}));
    EXPECT_TRUE(Log().Contains("[VEXIL] 현재 국가 코드 : JP 번역 데이터 로드 완료. 데이터 수 : 0"));
    EXPECT_EQ(T().GetText("a"), "a");
}

TEST_F(TranslationTexts, FormattedTextsAndTheirErrors) {
    Load(CountryCode::US, {MakeRow("ratio", "{0} / {1}", "")});
    EXPECT_EQ(T().GetText("ratio", 3, "x"), "3 / x");
    // {1} has no argument here, and formatting throws rather than returning a half-filled text.
    EXPECT_THROW(T().GetText("ratio", 3), VexilFramework::Util::FormatError);
}

TEST_F(TranslationTexts, ChangingToTheCurrentLanguageRaisesNothing) {
    Listen();
    // US is current even before a load, so the request succeeds at once and leaves only a log
    // line.
    EXPECT_TRUE(T().OnChangeLanguage(CountryCode::US));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Log().Texts(), std::vector<std::string>{"[VEXIL] 이미 US로 설정되어 있습니다."});
}

TEST_F(TranslationTexts, ChangingLanguageNotifiesWithoutReloadingTexts) {
    Load(CountryCode::US, {MakeRow("food", "Food", "食物")});
    // Drops the load's own message, so that the exact comparison at the end sees just the two
    // lines of the change.
    Log().Clear();
    Listen();
    EXPECT_TRUE(T().OnChangeLanguage(CountryCode::TW));
    EXPECT_EQ(raised, std::vector<CountryCode>{CountryCode::TW});
    EXPECT_EQ(T().CurrentCountry(), CountryCode::TW);
    EXPECT_EQ(T().GetText("food"), "Food");
    EXPECT_FALSE(T().IsChangingLanguage());
    EXPECT_EQ(Log().Texts(),
              (std::vector<std::string>{"[VEXIL] 언어 변경: US → TW", "[VEXIL] 언어 변경: TW"}));
}

TEST_F(TranslationTexts, ThrowingHandlerDoesNotBlockLaterChanges) {
    auto token = T().OnLanguageChanged.Add([](CountryCode) { throw std::runtime_error("boom"); });
    // The handler's exception is caught inside OnChangeLanguage and turns into false. The changing
    // flag has to be cleared on this path too, or the KR request below would be refused as a
    // change within a change.
    EXPECT_FALSE(T().OnChangeLanguage(CountryCode::TW));
    EXPECT_FALSE(T().IsChangingLanguage());
    EXPECT_EQ(Log().Texts(Level::Error),
              std::vector<std::string>{"[VEXIL] 언어 변경 요청 중 오류 발생: boom"});
    T().OnLanguageChanged.Remove(token);
    EXPECT_TRUE(T().OnChangeLanguage(CountryCode::KR));
    EXPECT_EQ(T().CurrentCountry(), CountryCode::KR);
}

TEST_F(TranslationTexts, ChangeRequestedDuringAChangeIsRefused) {
    // Starts as true so that only a refused inner call can make it false; if the handler never
    // ran, the check below would fail.
    bool nested = true;
    T().OnLanguageChanged.Add([&](CountryCode) { nested = T().OnChangeLanguage(CountryCode::JP); });
    EXPECT_TRUE(T().OnChangeLanguage(CountryCode::TW));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(Log().Contains("[VEXIL] 이미 언어 변경 중입니다."));
    EXPECT_EQ(T().CurrentCountry(), CountryCode::TW);
}

TEST_F(TranslationTexts, CleanupForgetsTextsLanguageAndHandlers) {
    Load(CountryCode::TW, {MakeRow("food", "Food", "食物")});
    Listen();
    T().OnCleanup();
    EXPECT_EQ(T().GetText("food"), "food");
    // Cleanup ends on KR, not on the US that an instance has before its first load, so the two
    // states are not the same.
    EXPECT_EQ(T().CurrentCountry(), CountryCode::KR);
    EXPECT_EQ(T().GetCurrentCountry(), CountryCode::KR);
    EXPECT_EQ(T().CurrentAsset(), nullptr);
    EXPECT_EQ(T().OnLanguageChanged.Count(), 0u);
}

class Listener : public VexilFramework::Util::ILocalizedMonobehaviour {
public:
    void OnChangeLanguage(CountryCode code) override { seen.push_back(code); }
    std::vector<CountryCode> seen;
};

TEST_F(TranslationTexts, RegisteredComponentsFollowChangesUntilUnregistered) {
    Listener a;
    Listener b;
    T().OnRegisterLocalizedMonobehaviour(&a);
    T().OnRegisterLocalizedMonobehaviour(&b);
    // Both registering and unregistering must put up with null, and the changes that follow must
    // not try to call it.
    T().OnRegisterLocalizedMonobehaviour(nullptr);
    T().OnChangeLanguage(CountryCode::TW);
    T().UnregisterLocalizedComponent(&a);
    T().UnregisterLocalizedComponent(nullptr);
    T().OnChangeLanguage(CountryCode::KR);
    // a was unregistered between the two changes and saw TW alone, while b saw TW and then KR.
    EXPECT_EQ(a.seen, std::vector<CountryCode>{CountryCode::TW});
    EXPECT_EQ(b.seen, (std::vector<CountryCode>{CountryCode::TW, CountryCode::KR}));
}

}  // namespace
