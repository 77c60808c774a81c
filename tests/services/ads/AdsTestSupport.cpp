/*
 * Gives the ads tests their common steps: SetUp installs short, known timings, InitializeAndLoad
 * brings the manager to its first loaded ads, and ShowAndWait turns a callback into a returned
 * value.
 */
#include "AdsTestSupport.h"

namespace ZembrantTest {

void AdsTest::SetUp() {
    EngineTest::SetUp();
    Engine::Ads::LocalAdsSettings s;
    s.initializationSeconds = INIT_SECONDS;
    s.rewarded.loadSeconds = LOAD_SECONDS;
    s.rewarded.showSeconds = SHOW_SECONDS;
    s.interstitial.loadSeconds = LOAD_SECONDS;
    s.interstitial.showSeconds = SHOW_SECONDS;
    s.banner.loadSeconds = LOAD_SECONDS;
    Settings() = s;
}

void AdsTest::InitializeAndLoad() {
    auto task = Ads().Initialize(false);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, Frames(INIT_SECONDS) + 2));
    task.GetResult();
    ASSERT_TRUE(Ads().IsInitialized());
    Step(Frames(LOAD_SECONDS) + 1);
}

std::optional<bool> AdsTest::ShowAndWait(int maxFrames) {
    // Counted before the call because a refusal is answered inside ShowRewardedAd itself. No
    // answer within the limit gives nullopt, which is not the same as an answer of false.
    const size_t before = _answers.size();
    Ads().ShowRewardedAd(Recorder());
    if (!StepUntil([&] { return _answers.size() > before; }, maxFrames))
        return std::nullopt;
    return _answers.back();
}

}  // namespace ZembrantTest
