/*
 * Declares the saved artifact counters: IArtifactData's members read and change them, and IData's
 * carry them to and from JSON.
 */
#pragma once
// How many copies of each artifact were obtained and used up. Not the
// artifact table's row class of the same name.
#include <memory>
#include <string_view>

#include "framework/data/InsertionOrderedMap.h"
#include "game/data/IArtifactData.h"
#include "game/data/IData.h"

namespace Quarn::Data {

class ArtifactData : public IData, public IArtifactData {
public:
    using Artifact = Quarn::Data::Artifact;

    // These strings are the field names inside save files; with a changed one, Load would miss the
    // counts in existing saves.
    static constexpr std::string_view KEY_ARTOFACTS = "artifacts";
    static constexpr std::string_view KEY_ARTIFACT_ID = "artifact_id";
    static constexpr std::string_view KEY_ARTIFACT_COUNTS = "artifact_counts";
    static constexpr std::string_view KEY_ARTIFACT_CONSUMED_COUNT = "artifact_consumed_count";

    std::shared_ptr<const Artifact> GetArtifactData(int id) override;
    void AddArtifact(int id) override;
    void ConsumeArtifact(int id, int count) override;
    size_t EntryCount() const { return _artifacts.Size(); }

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    Artifact& Entry(int id, int count, int consumedCount);

    // Shared pointers let a record handed out by GetArtifactData outlive a Clear; its holder then
    // keeps the old record, which later changes no longer reach.
    Vexil::Util::DataControl::InsertionOrderedMap<int, std::shared_ptr<Artifact>> _artifacts;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
