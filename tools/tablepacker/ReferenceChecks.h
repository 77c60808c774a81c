#pragma once
// The checks between tables: every unit, ability, hero, stage, wave,
// artifact, reward and translation key that a row names has its row. They
// read the tables as the game does, so run them after the sources are
// loaded into the containers.
#include <map>
#include <string>

#include "tools/tablepacker/Problems.h"

namespace TablePacker {

// fileOfAsset: the source file shown in messages, by asset name.
void CheckReferences(const std::map<std::string, std::string>& fileOfAsset, Problems& problems);

}  // namespace TablePacker
