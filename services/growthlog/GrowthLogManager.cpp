/*
 * Answers the game's growth-log hooks by building an event's parameters and handing them to the
 * inherited LogEvent, which passes them to the client. Start makes the log ready and starts the
 * retention timer, whose total TotalPlayTime reads back.
 */
#include "services/growthlog/GrowthLogManager.h"

#include "engine/core/Application.h"
#include "engine/platform/Clock.h"

namespace Quarn::Analytics {

using VexilFramework::Analytics::GrowthEventParmsBuilder;
using VexilFramework::Analytics::RETENTION_TIMER_ID;
using VexilFramework::Analytics::VexilGrowthCEventType;

float GrowthLogManager::TotalPlayTime() const {
    // Asked first, so reading the time does not call Instance() while there is no timer manager.
    if (!VexilTimerLogicManager::HasInstance())
        return 0.0f;
    auto timer = VexilTimerLogicManager::Instance()->GetTimer(RETENTION_TIMER_ID);
    return timer ? timer->ToState().TotalSeconds : 0.0f;
}

void GrowthLogManager::Start() {
    // Must come first: OnStartRetentionLog returns without a timer while the client is not
    // initialised.
    Initialize(Engine::Application::DeviceUniqueIdentifier());
    OnStartRetentionLog(RETENTION_SEND_INTERVAL, RETENTION_SAVE_INTERVAL, RETENTION_MAX_SECONDS);
}

void GrowthLogManager::OnExecuteLogin() {
    auto builder = GrowthEventParmsBuilder::Create();
    builder->Add("FirstLogin", "1");
    LogEvent(VexilGrowthCEventType::Login, builder);
}

void GrowthLogManager::OnExecuteSessionStart() {
    auto builder = GrowthEventParmsBuilder::Create();
    builder->Add("SessionId", "1");
    LogEvent(VexilGrowthCEventType::SessionStart, builder);
}

void GrowthLogManager::OnExecuteAgree() {
    LogEvent(VexilGrowthCEventType::Agree, GrowthEventParmsBuilder::Create());
}

void GrowthLogManager::OnExecuteCustomEvent() {
    auto builder = GrowthEventParmsBuilder::Create();
    builder->Add("CustomParamDateTime", Engine::Clock::LocalNow())
        .Add("CustomParamInt", 42)
        .Add("CustomParamString", "test_string")
        .Add("CustomParamBool", true)
        .Add("PlayTime", static_cast<int>(TotalPlayTime()));
    // The true asks for the user properties whatever the configuration says; fixed events follow
    // CONTAIN_USERPROPERTY.
    LogEvent("CustomEventName", true, builder);
}

}  // namespace Quarn::Analytics
