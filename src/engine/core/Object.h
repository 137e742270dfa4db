#pragma once

#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

/// What is known of an object's life. It outlives the object for as long as anyone watches.
struct Life {
    int watchers = 0;
    bool alive = true;
    bool freed = false;
};

class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(Life* life) : _life(life) {
        if (_life) ++_life->watchers;
    }
    LifeWatch(const LifeWatch& other) : LifeWatch(other._life) {}
    LifeWatch(LifeWatch&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    LifeWatch& operator=(LifeWatch other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~LifeWatch() {
        if (_life) Release();
    }

    bool Alive() const { return _life && _life->alive; }
    bool InMemory() const { return _life && !_life->freed; }
    Life* Get() const { return _life; }

private:
    void Release();

    Life* _life = nullptr;
};

[[noreturn]] void RaiseDeadReference();

}  // namespace detail

/// Raised by using an empty or dead `Ref`. The engine catches it around every step and callback and logs an error, so
/// a slip costs the player one step, not the game. Tests fail on it.
struct DeadReference : std::exception {
    const char* what() const noexcept override { return "an empty or dead reference was used"; }
};

/// Anything that a `Ref` can point at, or that can own callbacks, tweens and subscriptions.
class Object {
public:
    Object();
    /// A copy is a new object: handles to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return _life.Alive(); }
    const detail::LifeWatch& Watch() const { return _life; }

protected:
    /// Makes handles test false and silences callbacks ahead of the destructor.
    void MarkDead() { _life.Get()->alive = false; }

private:
    detail::LifeWatch _life;
};

/// A weak handle that tests false once its target is destroyed. `T` may be incomplete where the handle is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Watch() : detail::LifeWatch()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : Ref(other.Get()) {}

    explicit operator bool() const { return _life.Alive(); }
    /// Null once the target is destroyed. Not to be kept across frames.
    T* Get() const { return _life.Alive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.InMemory()) detail::RaiseDeadReference();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* _target = nullptr;
    detail::LifeWatch _life;
};

}  // namespace engine
