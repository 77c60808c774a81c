#include "engine/core/StaticReset.h"

#include <utility>
#include <vector>

namespace Engine::StaticReset {
namespace {
struct Entry {
    std::string key;
    std::function<void()> reset;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void Register(const std::string& key, std::function<void()> reset) {
    for (const auto& e : Entries()) {
        if (e.key == key)
            return;
    }
    Entries().push_back({key, std::move(reset)});
}

void ResetAll() {
    // A reset may touch other static state that registers again: take the
    // list first so those new registrations survive to the next round.
    std::vector<Entry> entries;
    entries.swap(Entries());
    for (size_t i = entries.size(); i-- > 0;)
        entries[i].reset();
}

}  // namespace Engine::StaticReset
