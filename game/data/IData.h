#pragma once
// One record of a save file: it writes and reads its own keys and announces
// every change, upon which the file is rewritten.
#include "engine/core/Event.h"
#include "engine/platform/Json.h"

namespace Quarn::Data {

using SaveEvent = Engine::Event<void()>;

class IData {
public:
    virtual ~IData() = default;
    virtual void Save(Engine::Json& object) = 0;
    virtual void Load(const Engine::Json& object) = 0;
    virtual void DefaultData() = 0;
    // Raised after every change.
    virtual SaveEvent& OnSave() = 0;
};

}  // namespace Quarn::Data
