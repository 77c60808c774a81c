#pragma once
// Puts the whole static-data system back to its state before start-up: every
// table empty, the framework's row caches and the configuration values
// unbuilt, and the table key unread. Tests call it; the engine's static reset
// reaches the same state through the resets each part registers when first
// used, which is also how the game's own caches over the rows (the unit
// profiles) are put back.

namespace Vexil::Util::DataControl {

void ResetAllTables();

}  // namespace Vexil::Util::DataControl
