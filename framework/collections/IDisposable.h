#pragma once
// Something that can be ended early, such as a subscription.
namespace VexilFramework::Util {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace VexilFramework::Util
