// Arbitrary bytes as the save file "userData.json". A file is either refused
// with a reason or loaded; a loaded file must write back a file that loads to
// the same text. Anything thrown, or any crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/SaveData_User.h"

namespace {

// Queries that index lists by what the file held.
void Probe(Quarn::Data::SaveData_User& save) {
    auto& tutorial = save.TutorialData();
    for (int level = -1; level < 8; ++level)
        (void)tutorial.IsFirstMergeEffect(level);
    (void)save.StageRewardData().GetLastClearedStageLevel();
    (void)save.UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::TierUp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = [] {
        Engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)prepared;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Quarn::Data::SaveData_User first;
    if (first.LoadText(text))
        return 0;
    Probe(first);
    std::string written = first.SaveText();
    Quarn::Data::SaveData_User second;
    if (second.LoadText(written) || second.SaveText() != written)
        std::abort();
    return 0;
}
