// The attribution stand-in keeps what it is given, in memory and as one JSON
// line per event in the data folder, and sends nothing anywhere.
#include "engine/attribution/LocalAttributionService.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace ZembrantTest {
namespace {

using Engine::Attribution::AttributionEvent;
using Engine::Attribution::AttributionService;
using Engine::Attribution::LocalAttributionService;
using Engine::Attribution::StandardCategory;

using LocalAttributionServiceTest = EngineTest;

// The file is compared byte for byte, so key order, number formatting and the absence of unset
// fields are part of what is checked. The custom event, for instance, has no "standard", "action"
// or "value" key.
TEST_F(LocalAttributionServiceTest, TrackedEventsAreKeptAndWrittenOneLineEach) {
    AttributionService& service = AttributionService::Current();
    AttributionEvent custom = service.CreateEvent("TryStage");
    // The value holds a real newline. JSON writes it as the two characters \n, so the event still
    // takes up one line of the file.
    custom.AddCustomAttribute("TryStage", "TryStageLevel : 3, \n TryCount 2");
    service.TrackEvent(custom);
    AttributionEvent paid = service.CreateEvent(StandardCategory::AdImpression);
    paid.SetAction("unit");
    paid.SetLabel("adapter");
    paid.SetValue(0.012345);
    paid.SetCurrency("USD");
    paid.SetTransactionId("t-1");
    paid.AddSemanticAttribute("adPartners", {{"mobile_ads", {{"value_micros", 12345}}}});
    paid.AddCustomAttribute("k", 1);
    // The second value for "k" replaces the first, which is why the expected line holds {"k":2}.
    paid.AddCustomAttribute("k", 2);
    service.TrackEvent(paid);

    auto& local = *LocalAttributionService::Instance();
    ASSERT_EQ(local.Tracked().size(), 2u);
    // A failed read becomes an empty string, so the comparison below fails with a readable
    // difference instead of an exception.
    std::string text =
        Engine::Files::ReadText(DataDir() / LocalAttributionService::FILE_NAME).value_or("");
    EXPECT_EQ(
        text,
        R"({"name":"TryStage","customAttributes":{"TryStage":"TryStageLevel : 3, \n TryCount 2"}})"
        "\n"
        R"({"name":"ad_impression","standard":true,"action":"unit","label":"adapter",)"
        R"("value":0.012345,"currency":"USD","transactionId":"t-1","customAttributes":{"k":2},)"
        R"("semanticAttributes":{"adPartners":{"mobile_ads":{"value_micros":12345}}}})"
        "\n");
}

// An event made from a category takes its name from that category and is marked as standard, which
// is what puts "standard":true in the written line.
TEST_F(LocalAttributionServiceTest, EveryStandardCategoryHasItsName) {
    const std::pair<StandardCategory, const char*> names[] = {
        {StandardCategory::AdImpression, "ad_impression"},
        {StandardCategory::AdClick, "ad_click"},
        {StandardCategory::OrderCompleted, "order_completed"},
        {StandardCategory::OrderCancelled, "order_cancelled"},
        {StandardCategory::CheckoutStarted, "checkout_started"}};
    for (const auto& [category, name] : names) {
        AttributionEvent event = AttributionService::Current().CreateEvent(category);
        EXPECT_EQ(event.Name(), name);
        EXPECT_TRUE(event.IsStandard());
    }
}

TEST_F(LocalAttributionServiceTest, AnEventWithoutANameIsNotTracked) {
    AttributionService::Current().TrackEvent(AttributionService::Current().CreateEvent(""));
    // An empty name leaves no trace in the kept list; the log message is the sign that the event
    // was turned away.
    EXPECT_TRUE(LocalAttributionService::Instance()->Tracked().empty());
    EXPECT_TRUE(Log().Contains("Attribution: an event without a name is not tracked."));
}

// Overrides TrackEvent alone, so events still come from the CreateEvent it inherits, and notes the
// names in order of arrival.
class RecordingService : public AttributionService {
public:
    void TrackEvent(const AttributionEvent& event) override { names.push_back(event.Name()); }
    std::vector<std::string> names;
};

TEST_F(LocalAttributionServiceTest, AnInstalledServiceTakesTheStandInsPlaceUntilTheReset) {
    // The test keeps its own shared pointer so that it can read the names after handing the
    // service over.
    auto installed = std::make_shared<RecordingService>();
    AttributionService::SetCurrent(installed);
    AttributionService::Current().TrackEvent(AttributionService::Current().CreateEvent("a"));
    EXPECT_EQ(installed->names, std::vector<std::string>{"a"});
    EXPECT_TRUE(LocalAttributionService::Instance()->Tracked().empty());
    // Null brings the local service back. The single event found afterwards is "b", since "a" went
    // to the installed service.
    AttributionService::SetCurrent(nullptr);
    AttributionService::Current().TrackEvent(AttributionService::Current().CreateEvent("b"));
    EXPECT_EQ(LocalAttributionService::Instance()->Tracked().size(), 1u);
}

}  // namespace
}  // namespace ZembrantTest
