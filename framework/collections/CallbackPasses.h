#pragma once
// Bookkeeping for a pass over a callback list whose entries may add or remove entries while the
// pass runs. A pass goes by position and reads the length afresh, so an entry added during the
// pass is still called in it. To keep that from running for ever (an entry that adds a fresh
// entry every time it is called), only entries added by the entries that were there when the
// pass began are called in it; what those add in turn waits for the next pass. Removals made
// through the container shift the pass's positions with the list, so no remaining entry is
// skipped and none is called twice. Each entry is copied before it is called, so an entry that
// removes itself, or makes the list grow, is never destroyed while it runs.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace VexilFramework::Util::Detail {

class CallbackPasses {
public:
    CallbackPasses() = default;
    // A copied container has no passes running over it.
    CallbackPasses(const CallbackPasses&) {}
    CallbackPasses& operator=(const CallbackPasses&) { return *this; }

    template <class List, class Call>
    void Run(const List& list, Call&& call) {
        Pass pass{0, list.size(), list.size()};
        Scope scope(_passes, pass);
        while (pass.next < pass.end && pass.next < list.size()) {
            auto entry = list[pass.next];
            bool original = pass.next < pass.originals;
            ++pass.next;
            call(entry);
            if (original)
                pass.end = std::max(pass.end, list.size());
        }
    }

    void Removed(size_t position) {
        for (Pass* pass : _passes) {
            if (position < pass->next)
                --pass->next;
            if (position < pass->originals)
                --pass->originals;
            if (position < pass->end)
                --pass->end;
        }
    }

    void Cleared() {
        for (Pass* pass : _passes)
            *pass = Pass{0, 0, 0};
    }

private:
    struct Pass {
        size_t next;       // position of the entry to call next
        size_t originals;  // entries before this position were there when the pass began
        size_t end;        // the pass stops here
    };

    struct Scope {
        std::vector<Pass*>& passes;
        Scope(std::vector<Pass*>& p, Pass& pass) : passes(p) { passes.push_back(&pass); }
        ~Scope() { passes.pop_back(); }
    };

    std::vector<Pass*> _passes;
};

}  // namespace VexilFramework::Util::Detail
