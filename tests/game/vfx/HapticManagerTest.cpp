/*
 * Checks when a call to Haptic counts as a pulse, read from PopCount. Without a save, calls stay
 * silent both before and after Initialize. Once a save is started, each call follows the setting
 * of that moment, so switching it needs no second Initialize.
 */
#include <gtest/gtest.h>

#include "game/vfx/HapticManager.h"
#include "tests/game/GameViewTest.h"

namespace GameViewTests {
namespace {

using Quarn::Haptic::HapticManager;

class HapticManagerTest : public GameViewTest {};

TEST_F(HapticManagerTest, BeforeInitialisationHapticsAreOff) {
    HapticManager::Haptic();
    EXPECT_EQ(HapticManager::PopCount(), 0);
    HapticManager::Initialize();  // no save yet: still off, and said so
    HapticManager::Haptic();
    EXPECT_EQ(HapticManager::PopCount(), 0);
    // The count covers the whole test: Initialize warns once, and the silent Haptic calls add
    // nothing.
    EXPECT_EQ(Log().Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(HapticManagerTest, TheSwitchIsReadAtEveryCall) {
    auto& save = StartSave();
    HapticManager::Initialize();
    HapticManager::Haptic();
    EXPECT_EQ(HapticManager::PopCount(), 1);
    save.SettingData().ChangeHapticSetting();  // off
    HapticManager::Haptic();
    EXPECT_EQ(HapticManager::PopCount(), 1);
    save.SettingData().ChangeHapticSetting();  // on again
    HapticManager::Haptic();
    EXPECT_EQ(HapticManager::PopCount(), 2);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace GameViewTests
