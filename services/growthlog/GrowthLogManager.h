#pragma once
// The game's growth log. Its first frame initialises it with the device's
// identifier and starts the retention log, which the start-up sequence
// also does; whichever comes second changes nothing.
#include <memory>
#include <string>

#include "services/growthlog/UserProperty.h"
#include "services/growthlog/VexilGrowthLog.h"

namespace Quarn::Analytics {

class GrowthLogManager : public VexilFramework::Analytics::VexilGrowthLog<GrowthLogManager> {
public:
    static constexpr int RETENTION_SEND_INTERVAL = 30;
    static constexpr int RETENTION_SAVE_INTERVAL = 5;
    static constexpr int RETENTION_MAX_SECONDS = 7200;

    const char* TypeName() const override { return "GrowthLogManager"; }

    std::shared_ptr<GameUserProperty> ProjectUserProperty = std::make_shared<GameUserProperty>();

    std::shared_ptr<const VexilFramework::Analytics::UserProperty> GetUserProperties() override {
        return ProjectUserProperty;
    }
    // The retention timer's total seconds; 0 before it exists.
    float TotalPlayTime() const;

    void Start() override;

    void OnExecuteLogin();
    void OnExecuteSessionStart();
    void OnExecuteAgree();
    // A hook for checking the pipeline by hand; the game never calls it.
    void OnExecuteCustomEvent();
    void OnExecuteSetUserProperty(const std::string& level) {}
};

}  // namespace Quarn::Analytics
