#pragma once
// One advertisement format behind the ads manager: it loads its format's
// advertisements for the build's unit id and shows them on request.
#include <functional>
#include <memory>

namespace VexilFramework::Ads {

class AdContainer : public std::enable_shared_from_this<AdContainer> {
public:
    AdContainer() = default;
    AdContainer(const AdContainer&) = delete;
    AdContainer& operator=(const AdContainer&) = delete;
    virtual ~AdContainer() = default;

    void SetAdsRemoved(bool isAdsRemoved) { _isAdsRemoved = isAdsRemoved; }

    virtual void Initialize(bool isAdsRemoved) = 0;
    // The callback, when given, hears whether the advertisement counts.
    virtual void Show(std::function<void(bool)> inCallback) = 0;

    bool IsInited() const { return _isInited; }
    bool IsAdsRemoved() const { return _isAdsRemoved; }

protected:
    static void Answer(const std::function<void(bool)>& callback, bool value) {
        if (callback)
            callback(value);
    }

    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    bool _isInited = false;
    bool _isAdsRemoved = false;
};

}  // namespace VexilFramework::Ads
