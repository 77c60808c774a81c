#pragma once
// The game's tunable constants, read from the configuration table by key.
// A missing key is logged and reads as the empty text, 0 or 0.0.
#include <string>
#include <string_view>

namespace Vexil::Mendro {

class ConfigValues {
public:
    // The key texts must match the ID cells of the configuration table; some
    // are spelled so on purpose.
    static constexpr std::string_view KEY_DEFAULT_MELLE_ID = "DEFAULT_MELEE_ID";
    static constexpr std::string_view KEY_DEFAULT_RANGED_ID = "DEFAULT_RANGE_ID";
    static constexpr std::string_view KEY_DEFAULT_HERO_ID = "DEFAULT_HERO_ID";
    static constexpr std::string_view KEY_DEFAULT_APPLE_AMOUNT = "DEFAULT_BARN_APPLE";
    static constexpr std::string_view KEY_DEFAULT_BARN_COOL_DOWN = "DEFAULT_BARN_COOLDOWN";
    static constexpr std::string_view KEY_MERGE_COUNT = "MERGE_COUNT";
    static constexpr std::string_view KEY_RESEARCH_NEED_COUNT = "RESEARCH_NEED_COUNT";
    static constexpr std::string_view KEY_REWARD_RESEARCH = "AD_REWARD_RESEARCH";
    static constexpr std::string_view KEY_REWARD_AMOUNT = "AD_REWARD_AMOUNT";
    static constexpr std::string_view KEY_BEAKER_TO_APPLE = "BEAKER_TO_APPLE";
    static constexpr std::string_view KEY_STAMINA_MAX = "STAMINA_MAX";
    static constexpr std::string_view KEY_STAMINA_PER_PLAY = "STAMINA_PER_PLAY";
    static constexpr std::string_view KEY_STAMINA_RECOVERY_TIME = "STAMINA_RECOVORY_TIME";
    static constexpr std::string_view KEY_STAMINA_RV_AMOUNT = "STAMINA_FREE_GET_AMOUNT";
    static constexpr std::string_view KEY_STAMINA_BUY_AMOUTN = "STAMINA_BUY_GET_AMOUNT";
    static constexpr std::string_view KEY_STAMINA_BUY_COST = "STAMINA_BUY_COST";
    static constexpr std::string_view KEY_UNLOCK_HERO_STAT = "UNLOCK_HERO_STAT";
    static constexpr std::string_view KEY_UNLOCK_RESEARCH_LEVEL = "UNLOCK_RESEARCH_LEVEL";
    static constexpr std::string_view MAX_TIER = "MAX_TIER";
    static constexpr std::string_view KEY_ARTIFACT_UNLOCK_LEVEL = "ARTIFACT_UNLOCK_LEVEL";
    static constexpr std::string_view KEY_ARTIFACT_GACHA_COST = "ARTIFACT_GACHA_COST";
    static constexpr std::string_view KEY_UNLOCK_CARD_VIEW_LEVEL = "UNLOCK_CARD_VIEW_LEVEL";

    // Replaces the values with every row of the configuration table.
    static void LoadConfigData();

    static std::string GetValue(std::string_view key);
    // A 32-bit decimal integer; 0 for any other text.
    static int GetIntValue(std::string_view key);
    // A decimal number with a full stop, whatever the device's settings; 0
    // for any other text.
    static float GetFloatValue(std::string_view key);

    // Back to the state before LoadConfigData: every key missing.
    static void Reset();
};

}  // namespace Vexil::Mendro
