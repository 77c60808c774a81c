#pragma once
// The eleven skills a run can take, and the two kinds of skill card.
#include <array>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Stage {

enum class ESkill {
    EmergencyRations = 0,
    Orchard_Expansion = 1,
    Research_Facility = 2,
    Scrape_Barrel = 3,
    Piecemeal_Attack = 4,
    NaturalSelection = 5,
    HumanWaveAttack = 6,
    MeleeNextUnit = 7,
    RangedNextUnit = 8,
    HeadShot = 9,
    DoubleAttack = 10,
};

inline constexpr int SKILL_COUNT = 11;

}  // namespace Quarn::Stage

namespace Quarn::Skill {

// A passive card takes effect once it is shown; an active one on each tap,
// between its cool-downs.
enum class ESkillType { Passive = 0, Active = 1 };

}  // namespace Quarn::Skill

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<Quarn::Stage::ESkill> {
    static constexpr std::string_view TYPE_NAME = "ESkill";
    static constexpr std::array<std::string_view, 11> NAMES = {
        "EmergencyRations", "Orchard_Expansion", "Research_Facility", "Scrape_Barrel",
        "Piecemeal_Attack", "NaturalSelection",  "HumanWaveAttack",   "MeleeNextUnit",
        "RangedNextUnit",   "HeadShot",          "DoubleAttack"};
};

template <>
struct EnumNameTable<Quarn::Skill::ESkillType> {
    static constexpr std::string_view TYPE_NAME = "ESkillType";
    static constexpr std::array<std::string_view, 2> NAMES = {"Passive", "Active"};
};

}  // namespace Vexil::Util::DataControl
