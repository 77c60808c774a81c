// Arbitrary bytes as the growth log's journal "growthlog.journal". Whatever
// the bytes, reading keeps only sound records (a valid key, a JSON object,
// no key twice), and those records written out again read back as exactly
// themselves, with nothing damaged. Anything thrown, or any crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "services/growthlog/GrowthLogJournal.h"

using VexilFramework::Analytics::GrowthLogJournal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = [] {
        Engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)prepared;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    GrowthLogJournal::Contents contents = GrowthLogJournal::Parse(text);
    std::set<std::string> keys;
    std::string rewritten;
    for (const auto& entry : contents.entries) {
        if (!GrowthLogJournal::IsValidKey(entry.key) || !keys.insert(entry.key).second)
            std::abort();
        if (!Engine::Json::parse(entry.body, nullptr, false).is_object())
            std::abort();
        rewritten += GrowthLogJournal::RecordLine(entry.key, entry.body);
    }
    GrowthLogJournal::Contents again = GrowthLogJournal::Parse(rewritten);
    if (again.damaged != 0 || again.removals != 0 || again.tornEnd ||
        again.entries.size() != contents.entries.size())
        std::abort();
    for (size_t i = 0; i < again.entries.size(); ++i) {
        if (again.entries[i].key != contents.entries[i].key ||
            again.entries[i].body != contents.entries[i].body)
            std::abort();
    }
    return 0;
}
