/*
 * Listens to the engine log and passes each new error to one callback. Init stores the callback
 * and adds a sink, the sink hands its lines to HandleErrorLog, and a set of hashes tells new
 * errors from repeats. The callback, hashes and sink ids share one mutex, which is released before
 * any call into the log or the callback. A static reset removes the sinks and forgets everything
 * else.
 */
#include "framework/core/VexilLogMessageReceived.h"

#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/platform/Crypto.h"

namespace VexilFramework::Core {
namespace {

struct ReceiverState {
    std::mutex mutex;
    VexilLogMessageReceived::CallBack callBack;
    std::unordered_set<std::string> loggedErrorHashes;
    std::vector<uint64_t> sinkIds;
};

ReceiverState& State() {
    static ReceiverState* state = new ReceiverState();  // log sinks may run at exit
    return *state;
}

void RegisterReset() {
    Engine::StaticReset::Register("VexilLogMessageReceived", [] {
        ReceiverState& state = State();
        std::vector<uint64_t> sinks;
        {
            std::lock_guard lock(state.mutex);
            // The ids are moved out under the lock so that RemoveSink can run after its release.
            sinks.swap(state.sinkIds);
            state.callBack = nullptr;
            state.loggedErrorHashes.clear();
        }
        for (uint64_t id : sinks)
            Engine::Log::RemoveSink(id);
    });
}

}  // namespace

void VexilLogMessageReceived::Init(CallBack callBack) {
    RegisterReset();
    {
        // The callback is stored before the sink exists, so the first line to arrive already finds
        // it.
        std::lock_guard lock(State().mutex);
        State().callBack = std::move(callBack);
    }
    uint64_t id = Engine::Log::AddSink(
        [](const Engine::LogLine& line) { HandleErrorLog(line.text, std::string(), line.level); });
    std::lock_guard lock(State().mutex);
    State().sinkIds.push_back(id);
}

void VexilLogMessageReceived::HandleErrorLog(const std::string& logString,
                                             const std::string& stackTrace, Engine::LogLevel type) {
    // This also ends the recursion started by the Info line below, which comes back through the
    // sink and stops here.
    if (type != Engine::LogLevel::Error)
        return;
    if (IsDuplicateLog(logString, stackTrace)) {
        Engine::Log::Info("중복된 에러 : " + logString);
        return;
    }
    CallBack callBack;
    {
        std::lock_guard lock(State().mutex);
        // Copied under the lock, since another thread may be replacing it in Init.
        callBack = State().callBack;
    }
    // Called outside the lock: the callback may well log.
    if (callBack)
        callBack(logString, stackTrace);
}

// Asking also records: the first call for an error returns false, the next one true. A callback
// that logs the same error again therefore ends as a repeat.
bool VexilLogMessageReceived::IsDuplicateLog(const std::string& logString,
                                             const std::string& stackTrace) {
    std::string hash = GenerateHash(logString, stackTrace);
    std::lock_guard lock(State().mutex);
    return !State().loggedErrorHashes.insert(std::move(hash)).second;
}

std::string VexilLogMessageReceived::GenerateHash(const std::string& logString,
                                                  const std::string& stackTrace) {
    // A SHA-256 digest is 32 bytes, so each key takes 44 characters however long the log text is.
    return Engine::Crypto::Base64Encode(Engine::Crypto::Sha256(logString + stackTrace));
}

}  // namespace VexilFramework::Core
