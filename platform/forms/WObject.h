#pragma once

#include <memory>

class WObject;

// Tells whether an object still exists. Taken before a call that may destroy the object (a handler
// may delete the control whose event it answers), it answers afterwards without touching it.
class WObjectGuard {
  public:
    WObjectGuard() = default;
    bool IsAlive() const { return alive_ && *alive_; }
    explicit operator bool() const { return IsAlive(); }

  private:
    friend class WObject;
    explicit WObjectGuard(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<const bool> alive_;
};

// The root of every class of the library and of the program's windows and application.
class WObject {
  public:
    WObject() = default;
    WObject(const WObject&) = delete;
    WObject& operator=(const WObject&) = delete;
    virtual ~WObject();

    WObjectGuard Guard() const { return WObjectGuard(alive_); }

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer that turns null when its object is destroyed.
template <typename T> class WWeakPtr {
  public:
    WWeakPtr() = default;
    WWeakPtr(T* object) : object_(object), guard_(object ? object->Guard() : WObjectGuard()) {}
    T* Get() const { return guard_.IsAlive() ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    T* object_ = nullptr;
    WObjectGuard guard_;
};
