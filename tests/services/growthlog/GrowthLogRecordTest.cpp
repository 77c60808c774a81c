// What one growth-log record holds and how it is written.
#include <gtest/gtest.h>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PhoneBridge.h"
#include "framework/core/VexilTimerLogicManager.h"
#include "services/growthlog/AnalyticsExtension.h"
#include "services/growthlog/LogContent.h"
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace ZembrantTest {
namespace {

using namespace std::chrono_literals;
using VexilFramework::Analytics::GrowthEventParams;
using VexilFramework::Analytics::GrowthEventParamsBuilderPool;
using VexilFramework::Analytics::GrowthEventParmsBuilder;
using VexilFramework::Analytics::RETENTION_TIMER_ID;
using VexilFramework::Analytics::VexilAnalyticsConfig;

// Compares the JSON that reaches the service with exact expected values, under a fake clock that
// fixes the time stamps. Records take the usual path: a manager call or a builder fills the
// parameters, LogEvent turns them into text, and stepping delivers them to _service in call order.
// Retention values come from a shared timer, which exists after OnStartRetentionLog and must be
// set before the event that reads it. The remaining tests call the builder, the record writer, the
// masking and the timer parameters directly.
class GrowthLogRecordTest : public GrowthLogTest {
protected:
    // The retention timer as a run that has counted `total` seconds left it.
    void SetRetentionTotal(float total) {
        auto timer = VexilTimerLogicManager::Instance()->GetTimer(RETENTION_TIMER_ID);
        // A failed assertion leaves just this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(timer);
        auto state = timer->ToState();
        // Changes the total alone and loads the rest of the state back as it was.
        state.TotalSeconds = total;
        timer->LoadState(state);
    }
};

// A phone with an advertising identifier but no SIM country, for the tests that need the
// identifier present.
class AdvertisingIdPhone : public Engine::PhoneBridge {
public:
    std::string GetSimIso() override { return {}; }
    std::string GetAdvertisingId() override { return "38400000-8cf0-11bd-b23e-10b96e40000d"; }
};

TEST_F(GrowthLogRecordTest, APlaytimeRecordAt95Point7SecondsIsTheGoldenRecord) {
    Initialized().OnStartRetentionLog(30, 5, 7200);
    // The fraction is cut off, not rounded: 95.7 is sent as "95".
    SetRetentionTotal(95.7f);
    // Moved after Initialized on purpose. The session id below ends in 1767225601234, the new time
    // in milliseconds, which shows that the device block is made with the first record and not at
    // start.
    Engine::Clock::SetFake(FakeEpoch() + 1234ms);
    Manager().OnExecuteSendRetentionLog();
    ASSERT_TRUE(StepUntilSeen(1));

    const std::string& id = Engine::Application::DeviceUniqueIdentifier();
    // The whole body is compared as text, so key order, spacing and the absence of Adid are all
    // part of the check. Timestamp carries the milliseconds, CreatedTime whole seconds.
    const std::string expected =
        "{\"ProjectCode\":\"zembrant\",\"Userid\":\"" + id +
        "\",\"EventName\":\"playtime\",\"Timestamp\":\"2026-01-01T00:00:01.234Z\","
        "\"EventParams\":{\"CreatedTime\":\"01/01/2026 00:00:01\",\"totalPlayTime\":\"95\"},"
        "\"SystemInfo\":{\"SessionID\":\"" +
        id + "_1767225601234\",\"OS\":\"Android\",\"DeviceID\":\"" + id +
        "\",\"ClientVersion\":\"0.1.0\",\"PhoneModel\":\"" + Engine::Application::PlatformName() +
        "\",\"Country\":\"US\"}}";
    EXPECT_EQ(_service.Requests()[0].body, expected);
    EXPECT_TRUE(
        Log().Contains("Failed to get AdId: this device has no advertising-identifier service"));
}

TEST_F(GrowthLogRecordTest, UserPropertiesAreAnEmptyObjectOnlyWhenTheConfigAsksForThem) {
    Initialized();
    Manager().OnExecuteLogin();
    // Switched between two logins: the first record was already built and must not gain the block.
    VexilAnalyticsConfig::Instance()->SetContainUserProperty(true);
    Manager().OnExecuteLogin();
    ASSERT_TRUE(StepUntilSeen(2));
    auto requests = _service.Requests();
    EXPECT_FALSE(requests[0].Json().contains("UserProperties"));
    EXPECT_EQ(requests[1].Json().at("UserProperties"), Engine::Json::object());
    // Keys stay in the service's order with the block in its place.
    EXPECT_NE(requests[1].body.find("\"Timestamp\":\"2026-01-01T00:00:00Z\",\"UserProperties\":{},"
                                    "\"EventParams\":"),
              std::string::npos);
}

TEST_F(GrowthLogRecordTest, AnAdvertisingIdIsCarriedWhenThePhoneHasOneAndIdfaNever) {
    // Must be in place before the first record, because the device block is made once and then
    // reused.
    Engine::PhoneBridge::SetForTests(std::make_shared<AdvertisingIdPhone>());
    Initialized().OnExecuteAgree();
    ASSERT_TRUE(StepUntilSeen(1));
    Engine::Json info = _service.Requests()[0].Json().at("SystemInfo");
    EXPECT_EQ(info.at("Adid"), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_FALSE(info.contains("Idfa"));
    EXPECT_FALSE(Log().ContainsSubstring("Failed to get AdId"));
}

TEST_F(GrowthLogRecordTest, TheDeviceBlockIsMadeOncePerRun) {
    Initialized().OnExecuteLogin();
    // The session id contains the time at which the block was made, so a block built again after
    // these 5 seconds would differ.
    Engine::Clock::SetFake(FakeEpoch() + 5s);
    Manager().OnExecuteSessionStart();
    ASSERT_TRUE(StepUntilSeen(2));
    auto requests = _service.Requests();
    EXPECT_EQ(requests[0].Json().at("SystemInfo"), requests[1].Json().at("SystemInfo"));
    EXPECT_NE(requests[0].Json().at("Timestamp"), requests[1].Json().at("Timestamp"));
}

// The fixed events and the hand-check hook carry the parameters they name,
// and nothing that tells a player apart beyond the per-install id.
TEST_F(GrowthLogRecordTest, EachFixedEventCarriesItsNameAndParameters) {
    Initialized().OnStartRetentionLog(30, 5, 7200);
    // Read by the custom event as PlayTime, where 12.9 becomes "12".
    SetRetentionTotal(12.9f);
    Manager().OnExecuteLogin();
    Manager().OnExecuteSessionStart();
    Manager().OnExecuteAgree();
    Manager().OnExecuteCustomEvent();
    ASSERT_TRUE(StepUntilSeen(4));
    auto requests = _service.Requests();
    struct Case {
        const char* name;
        Engine::Json params;
    };
    // In the order of the calls above, since case i is compared with request i. EventParams must
    // match whole, so an extra parameter fails the test too.
    std::vector<Case> cases{
        {"login", {{"CreatedTime", "01/01/2026 00:00:00"}, {"FirstLogin", "1"}}},
        {"sessionstart", {{"CreatedTime", "01/01/2026 00:00:00"}, {"SessionId", "1"}}},
        {"agree", {{"CreatedTime", "01/01/2026 00:00:00"}}},
        {"CustomEventName",
         {{"CreatedTime", "01/01/2026 00:00:00"},
          {"CustomParamDateTime", "01/01/2026 00:00:00"},
          {"CustomParamInt", "42"},
          {"CustomParamString", "test_string"},
          {"CustomParamBool", "true"},
          {"PlayTime", "12"}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Engine::Json record = requests[i].Json();
        EXPECT_EQ(record.at("EventName"), cases[i].name);
        EXPECT_EQ(record.at("EventParams"), cases[i].params) << cases[i].name;
        EXPECT_EQ(record.at("Userid"), Engine::Application::DeviceUniqueIdentifier());
    }
    EXPECT_TRUE(requests[3].Json().contains("UserProperties")) << "the hook asks for them";
}

TEST_F(GrowthLogRecordTest, AReleasedBuilderCanServeTheNextRecordWithoutChangingTheFirst) {
    Initialized();
    auto first = GrowthEventParmsBuilder::Create();
    first->Add("seq", 1);
    Manager().LogEvent("numbered", false, first);
    EXPECT_TRUE(first->IsReleased());
    // LogEvent releases the builder it was given and clears it, so a caller must not go on reading
    // or filling it afterwards.
    EXPECT_TRUE(first->GetDictionary().empty());
    auto second = GrowthEventParmsBuilder::Create();
    // Both names now refer to one object. The first record can arrive unchanged only because its
    // content was taken before the release.
    EXPECT_EQ(second, first) << "the pool hands the released builder out again";
    second->Add("seq", 2);
    Manager().LogEvent("numbered", false, second);
    ASSERT_TRUE(StepUntilSeen(2));
    EXPECT_EQ(SeqOf(_service.Requests()[0].Json()), 1);
    EXPECT_EQ(SeqOf(_service.Requests()[1].Json()), 2);
    // LogEvent has already released this builder, so both calls are surplus. If they added it to
    // the pool again, two later callers could share one builder.
    second->Release();
    second->Release();
    EXPECT_EQ(GrowthEventParamsBuilderPool::Size(), 1u) << "a second release does nothing";
}

TEST(GrowthEventParmsBuilderTest, EveryKindOfValueHasItsText) {
    GrowthEventParmsBuilder builder;
    auto when = std::chrono::sys_days(std::chrono::year(2025) / 12 / 26) + 7h + 5min + 9s;
    int number = 7;
    const int* none = nullptr;
    // Besides one value of each type, the list adds "int" twice: the later 4 replaces -3 and keeps
    // the third place, so the dictionary holds one entry per name in order of first use.
    builder.Add("date", when)
        .Add("text", std::string("a \"b\""))
        .Add("int", -3)
        .Add("float", 95.7f)
        .Add("double", 0.1)
        .Add("bool", false)
        .Add("ints", std::vector<int>{1, 2, 3})
        .Add("texts", std::vector<std::string>{"x", "y"})
        .Add("floats", std::vector<float>{0.5f, 2.0f})
        .AddObject("object", &number)
        .AddObject("none", none)
        .Add("int", 4);
    // Numbers take their short form: 95.7f gives "95.7" without float noise and 2.0f gives "2".
    // Lists are joined by commas, AddObject writes the value pointed to, and a null pointer gives
    // an empty text.
    GrowthEventParams expected{{"date", "12/26/2025 07:05:09"},
                               {"text", "a \"b\""},
                               {"int", "4"},
                               {"float", "95.7"},
                               {"double", "0.1"},
                               {"bool", "false"},
                               {"ints", "1,2,3"},
                               {"texts", "x,y"},
                               {"floats", "0.5,2"},
                               {"object", "7"},
                               {"none", ""}};
    EXPECT_EQ(builder.GetDictionary(), expected);
}

TEST(LogContentTest, TextThatIsNotUtf8StaysReadableJson) {
    VexilFramework::Analytics::LogContent record;
    // 0xff cannot occur in UTF-8, and 0xc3 opens a two-byte sequence that "(" does not continue.
    // The final 0x01 is valid UTF-8 but must be escaped in JSON.
    record.EventName = std::string("bad\xff\xc3(byte\x01", 11);
    Engine::Json parsed = Engine::Json::parse(record.ToJsonText());
    // Each bad byte becomes one replacement character, while the "(" after the broken sequence is
    // kept.
    EXPECT_EQ(parsed.at("EventName"), "bad\xef\xbf\xbd\xef\xbf\xbd(byte\x01");
}

TEST(LogContentTest, MaskingCutsEveryIdentifierAndKeepsTheRest) {
    std::string masked = VexilFramework::Analytics::MaskIdentifiers(
        R"({"ProjectCode":"zembrant","Userid":"0123456789abcdef","EventName":"playtime",)"
        R"("SystemInfo":{"SessionID":"0123456789abcdef_17","Adid":"38400000-8cf0",)"
        R"("OS":"Android","DeviceID":"0123456789abcdef","Country":"US"}})");
    // Searching for the middle of the id covers Userid, DeviceID and the longer SessionID at once.
    EXPECT_EQ(masked.find("456789"), std::string::npos) << masked;
    EXPECT_EQ(masked.find("8cf0"), std::string::npos) << masked;
    Engine::Json record = Engine::Json::parse(masked);
    // The first four characters remain, which lets a reader tell records apart without seeing the
    // id.
    EXPECT_EQ(record.at("Userid"), "0123****");
    EXPECT_EQ(record.at("SystemInfo").at("Country"), "US");
    EXPECT_EQ(record.at("EventName"), "playtime");
    // Text that cannot be parsed is replaced whole, because its identifiers could not be found and
    // cut.
    EXPECT_EQ(VexilFramework::Analytics::MaskIdentifiers("not json"),
              "(a record that is not JSON)");
}

TEST_F(GrowthLogRecordTest, TimerParametersGiveTheStartAndTheElapsedSeconds) {
    using VexilFramework::Analytics::AnalyticsExtension;
    // A missing timer gives no parameters at all, not entries with empty values.
    EXPECT_TRUE(AnalyticsExtension::ToAnalyticsParams(nullptr).empty());
    VexilFramework::Util::TimerLogic timer;
    timer.OnExecuteFirstStart(FakeEpoch() + 90s);
    timer.SetElapsedSeconds(12.345f);
    // The extra parameters are merged by name: totalPlayTime is overridden with "x" where it
    // stands, and the unknown name k is added at the end.
    auto params =
        AnalyticsExtension::ToAnalyticsParams(&timer, {{"totalPlayTime", "x"}, {"k", "v"}});
    // CreatedTime is written here with the year first, unlike the month-first form in the event
    // records; 90 s after the epoch is 00:01:30.
    GrowthEventParams expected{
        {"CreatedTime", "2026-01-01 00:01:30"}, {"totalPlayTime", "x"}, {"k", "v"}};
    EXPECT_EQ(params, expected);
    // Without an override the second entry is the elapsed time, rounded to two decimals: 12.345
    // gives "12.35".
    EXPECT_EQ(AnalyticsExtension::ToAnalyticsParams(&timer)[1].second, "12.35");
}

}  // namespace
}  // namespace ZembrantTest
