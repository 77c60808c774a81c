#pragma once
// The checks between the tables and the asset catalogue: every unit row's
// prefab_key names a template, and every unit profile of the catalogue is of
// a kind with a Normal row, and every effect a unit row, a unit template or
// the code uses has its VFX row and template. Run after the sources are
// loaded.
#include <filesystem>
#include <map>
#include <string>

#include "tools/tablepacker/Problems.h"

namespace TablePacker {

// fileOfAsset: the source file shown in messages, by asset name. Profile
// files are read relative to the catalogue's folder.
void CheckCatalogue(const std::filesystem::path& catalogue,
                    const std::map<std::string, std::string>& fileOfAsset, Problems& problems);

}  // namespace TablePacker
