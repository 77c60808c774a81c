#pragma once
// The keys of unit and hero states. Harvest and Store have no state class.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::FSM {

enum class EState : int32_t {
    Idle = 0,
    Move = 1,
    Battle = 2,
    Die = 3,
    AttackCamp = 4,
    Pause = 5,
    Harvest = 6,
    Store = 7,
};

}  // namespace Quarn::FSM

template <>
struct Vexil::Util::DataControl::EnumNameTable<Quarn::FSM::EState> {
    static constexpr std::string_view TYPE_NAME = "EState";
    static constexpr std::array<std::string_view, 8> NAMES{
        "Idle", "Move", "Battle", "Die", "AttackCamp", "Pause", "Harvest", "Store"};
};
