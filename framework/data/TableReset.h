#pragma once
// Puts the whole static-data system back to its state before start-up: every
// table empty, every row cache and the configuration values unbuilt, and the
// table key unread. Tests call it; the engine's static reset reaches the
// same state through the resets each part registers when first used.

namespace Vexil::Util::DataControl {

void ResetAllTables();

}  // namespace Vexil::Util::DataControl
