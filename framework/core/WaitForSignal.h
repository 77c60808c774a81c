#pragma once
// A one-shot signal that one wait consumes. Signals are not counted: two
// signals before a check release one wait.
#include "engine/task/Routine.h"
#include "engine/task/Task.h"

namespace VexilFramework::Util {

class WaitForSignal {
public:
    virtual ~WaitForSignal() = default;
    void Signal() { _signal = true; }
    // A frame-stepped routine that ends at the first step that finds the signal.
    Engine::Routine Wait();

protected:
    bool _signal = false;
};

class AwaitForSignal : public WaitForSignal {
public:
    // Starts a wait that nobody awaits.
    void Wait();
    Engine::Task<> TaskWait();
};

}  // namespace VexilFramework::Util
