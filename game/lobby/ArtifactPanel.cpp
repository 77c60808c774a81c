#include "game/lobby/ArtifactPanel.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(ArtifactPanel, "ArtifactPanel", LobbyCategoryPanel::AddBaseFields(r));

}  // namespace Quarn::Lobby
