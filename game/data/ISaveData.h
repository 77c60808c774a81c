#pragma once
#include <string>

namespace Quarn::Data {

// One save file.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual std::string GetFileName() const = 0;
};

}  // namespace Quarn::Data
