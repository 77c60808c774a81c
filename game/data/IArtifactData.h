#pragma once
#include <memory>

namespace Quarn::Data {

// Copies of one artifact obtained and used up.
class Artifact {
public:
    Artifact(int id, int count, int consumedCount)
        : _id(id), _count(count), _consumedCount(consumedCount) {}
    int Id() const { return _id; }
    int Count() const { return _count; }
    int ConsumedCount() const { return _consumedCount; }
    void AddCount() { ++_count; }
    void ConsumeCount(int count) { _consumedCount += count; }

private:
    int _id;
    int _count;
    int _consumedCount;
};

class IArtifactData {
public:
    virtual ~IArtifactData() = default;
    // The entry of the artifact, created with both counts 0 when absent.
    virtual std::shared_ptr<const Artifact> GetArtifactData(int id) = 0;
    virtual void AddArtifact(int id) = 0;
    virtual void ConsumeArtifact(int id, int count) = 0;
};

}  // namespace Quarn::Data
