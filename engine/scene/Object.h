#pragma once
// Base of every scene object and component, and the weak handle game code
// keeps to them. A Ref reads as null once its object has been destroyed (at
// the end of the frame in which Destroy was called, not before).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t InstanceId() const { return _instanceId; }
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    std::string _name;
    uint64_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

// Thrown where code reaches through a handle whose object is gone; the
// message names the type so the failure is easy to place.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: handles convert from null like pointers
    Ref(T* object) : _ptr(object), _life(object ? object->Life() : nullptr) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : _ptr(other.Get()), _life(other.Get() ? other.LifeBlock() : nullptr) {}  // NOLINT

    // Null when empty or when the object has been destroyed.
    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: reads like the pointer it stands for
    bool IsNull() const { return Get() == nullptr; }
    // True for a handle that once held an object that has since been destroyed.
    bool IsDestroyed() const { return _life && !_life->alive; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const std::shared_ptr<ObjectLife>& LifeBlock() const { return _life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        T* p = Get();
        if (p == nullptr) {
            throw MissingReferenceError(_life ? "the object of this reference has been destroyed"
                                              : "the reference is not set to an object");
        }
        return p;
    }

    T* _ptr = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace Engine
