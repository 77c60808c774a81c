#include "game/data/SaveBatch.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/data/ISaveData.h"

namespace Quarn::Data {

std::unique_ptr<SaveBatch::State>& SaveBatch::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

SaveBatch::State& SaveBatch::Current() {
    if (!Slot()) {
        Slot() = std::make_unique<State>();
        Engine::StaticReset::Register("Quarn::Data::SaveBatch", [] { Slot().reset(); });
    }
    return *Slot();
}

SaveBatch::SaveBatch() {
    ++Current().depth;
}

SaveBatch::~SaveBatch() {
    State& state = Current();
    // A depth of 0 here means the game was reset inside the batch: nothing of
    // what it waited for is left to write.
    if (state.depth > 0 && --state.depth > 0)
        return;
    // Written in the order the files first changed; a file's Save sees no
    // batch open and writes at once.
    std::vector<ISaveData*> waiting;
    waiting.swap(state.waiting);
    for (ISaveData* file : waiting) {
        try {
            file->Save();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Save file ") + file->GetFileName() +
                               " could not be written: " + e.what());
        }
    }
}

bool SaveBatch::IsOpen() {
    return Current().depth > 0;
}

bool SaveBatch::Defer(ISaveData& file) {
    State& state = Current();
    if (state.depth == 0)
        return false;
    if (std::find(state.waiting.begin(), state.waiting.end(), &file) == state.waiting.end())
        state.waiting.push_back(&file);
    return true;
}

void SaveBatch::Forget(ISaveData& file) {
    if (Slot())
        std::erase(Slot()->waiting, &file);
}

}  // namespace Quarn::Data
