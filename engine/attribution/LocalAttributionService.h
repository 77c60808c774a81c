#pragma once
// The attribution stand-in of a machine without a phone's service: it keeps
// every tracked event in memory and appends it as one JSON line to
// "LocalAttributionEvents.jsonl" in the data folder. Nothing leaves the
// machine.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/attribution/AttributionService.h"
#include "engine/platform/Files.h"

namespace Engine::Attribution {

class LocalAttributionService : public AttributionService {
public:
    static constexpr const char* FILE_NAME = "LocalAttributionEvents.jsonl";

    // The stand-in of this run, made on first use.
    static const std::shared_ptr<LocalAttributionService>& Instance();

    void TrackEvent(const AttributionEvent& event) override;

    const std::vector<AttributionEvent>& Tracked() const { return _tracked; }
    std::filesystem::path FilePath() const;

private:
    std::vector<AttributionEvent> _tracked;
    Files::AppendFile _file;
    bool _fileTried = false;
};

}  // namespace Engine::Attribution
