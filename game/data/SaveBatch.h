#pragma once
// One player action, one save. Every record change asks its file to be
// rewritten whole, so an action that changes several records (a bought
// refill spends diamonds, gives stamina and counts the purchase) would write
// the file once per change, and a kill between two of those writes would
// keep half of the action. An action therefore opens a SaveBatch for its
// length: the writes asked meanwhile wait, and when the outermost batch ends
// each file they concern is written once, whole, in the same format. A kill at
// any moment then finds the file as it was before the action or as it is
// after it.
//
// Open one around every action that changes more than one record: refills,
// the stamina clock's steps, purchases, upgrades, draws and stage results.
#include <memory>
#include <vector>

namespace Quarn::Data {

class ISaveData;

class SaveBatch {
public:
    SaveBatch();
    // The outermost batch writes what its actions changed.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    static bool IsOpen();
    // While a batch is open: notes that the file waits to be written and
    // returns true. Without one: false, and the caller writes now.
    static bool Defer(ISaveData& file);
    // The file goes away; a write it still waits for is dropped.
    static void Forget(ISaveData& file);

private:
    struct State {
        int depth = 0;
        std::vector<ISaveData*> waiting;
    };
    static std::unique_ptr<State>& Slot();
    static State& Current();
};

}  // namespace Quarn::Data
