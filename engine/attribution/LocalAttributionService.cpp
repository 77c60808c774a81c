/*
 * Chooses the service that tracks events and provides the local one, which keeps them in memory
 * and adds them to a file. Current returns the installed service or else the local instance, made
 * at that moment if needed. Both sit in function statics that StaticReset hooks clear, so after a
 * reset Current starts again with a new local instance.
 */
#include "engine/attribution/LocalAttributionService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Engine::Attribution {
namespace {

std::shared_ptr<LocalAttributionService>& Shared() {
    static std::shared_ptr<LocalAttributionService> service;
    return service;
}

std::shared_ptr<AttributionService>& Installed() {
    static std::shared_ptr<AttributionService> service;
    return service;
}

}  // namespace

AttributionService& AttributionService::Current() {
    auto& installed = Installed();
    return installed ? *installed : *LocalAttributionService::Instance();
}

void AttributionService::SetCurrent(std::shared_ptr<AttributionService> service) {
    // The hook reaches the slot by calling Installed again, so it captures nothing.
    StaticReset::Register("Engine::Attribution::Current", [] { Installed().reset(); });
    Installed() = std::move(service);
}

const std::shared_ptr<LocalAttributionService>& LocalAttributionService::Instance() {
    auto& shared = Shared();
    if (!shared) {
        StaticReset::Register("Engine::Attribution::LocalAttributionService",
                              [] { Shared().reset(); });
        shared = std::make_shared<LocalAttributionService>();
    }
    return shared;
}

std::filesystem::path LocalAttributionService::FilePath() const {
    const auto& folder = Application::PersistentDataPath();
    return folder.empty() ? std::filesystem::path() : folder / FILE_NAME;
}

void LocalAttributionService::TrackEvent(const AttributionEvent& event) {
    if (event.Name().empty()) {
        Log::Warning("Attribution: an event without a name is not tracked.");
        return;
    }
    _tracked.push_back(event);
    if (!_fileTried) {
        // Set before the attempt, so a missing folder or a failed open is not tried again by this
        // instance; later events then stay in memory only.
        _fileTried = true;
        std::filesystem::path path = FilePath();
        if (!path.empty())
            _file.Open(path);
    }
    // The file is a record for people; the events in memory count even
    // when it cannot be written.
    if (_file.IsOpen())
        _file.Append(event.ToJson().dump() + "\n");
}

}  // namespace Engine::Attribution
