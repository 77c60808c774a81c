#pragma once
// A fresh engine with the local ads stand-in set to quick, known timings.
#include <memory>
#include <optional>
#include <vector>

#include "engine/ads/LocalAdsService.h"
#include "services/ads/AdsManager.h"
#include "support/EngineTest.h"

namespace ZembrantTest {

class AdsTest : public EngineTest {
protected:
    static constexpr double INIT_SECONDS = 0.5;
    static constexpr double LOAD_SECONDS = 0.2;
    static constexpr double SHOW_SECONDS = 1.0;

    void SetUp() override;

    // 60 frames a second: seconds of real time in whole frames, one spare.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0) + 1; }

    Engine::Ads::LocalAdsService& Service() { return *Engine::Ads::LocalAdsService::Instance(); }
    Engine::Ads::LocalAdsSettings& Settings() { return Service().Settings(); }
    VexilFramework::Ads::AdsManager& Ads() { return *VexilFramework::Ads::AdsManager::Instance(); }

    // Initialises the manager and waits for its first advertisements.
    void InitializeAndLoad();
    // Shows a rewarded advertisement and steps until it answers.
    std::optional<bool> ShowAndWait(int maxFrames);

    // Every answer a show gave, in order.
    std::vector<bool> _answers;
    std::function<void(bool)> Recorder() {
        return [this](bool watched) { _answers.push_back(watched); };
    }
};

}  // namespace ZembrantTest
