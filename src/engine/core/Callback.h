#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

/// The shared, counted body of a callback. Lighter to compile than std::function, of which the game would need
/// hundreds.
struct Closure {
    virtual ~Closure() = default;
    int holders = 0;
    LifeWatch owner;
};

class ClosureHolder {
public:
    ClosureHolder() = default;
    ClosureHolder(Closure* closure, const Object* owner);
    ClosureHolder(const ClosureHolder& other);
    ClosureHolder& operator=(const ClosureHolder& other);
    ~ClosureHolder();

    /// Null when empty or when the owner is gone.
    Closure* Live() const;
    bool IsOwnedBy(const Object* owner) const;
    bool operator==(const ClosureHolder&) const = default;

private:
    Closure* _closure = nullptr;
};

}  // namespace detail

/// A callback that names its owner and never runs once the owner is gone. Calling an empty one does nothing.
///
///     fade.DisableFade(0.3f, 0, {this, [this] { Close(); }});
///     fade.DisableFade(0.3f, 0, {this, &WinDialog::Close});
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// `function` is a callable, or a member function of the owner.
    template <class Owner, class F>
    Action(Owner* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            *this = Action(owner, [owner, function](Args... args) { (owner->*function)(args...); });
        } else {
            _holder = {new Bound<F>(std::move(function)), owner};
        }
    }

    /// A lambda that captures nothing has nothing to outlive and needs no owner.
    template <class F>
    Action(F function) requires(std::is_empty_v<F>&& std::is_invocable_v<F, Args...>)
        : _holder(new Bound<F>(function), nullptr) {}

    void operator()(Args... args) const {
        const detail::ClosureHolder running = _holder;  // The call may overwrite or destroy this action.
        if (auto* closure = running.Live()) static_cast<Callable*>(closure)->Call(args...);
    }

    /// True while a call would run something.
    explicit operator bool() const { return _holder.Live() != nullptr; }
    bool IsOwnedBy(const Object* owner) const { return _holder.IsOwnedBy(owner); }
    bool operator==(const Action&) const = default;

private:
    struct Callable : detail::Closure {
        virtual void Call(Args... args) = 0;
    };
    template <class F>
    struct Bound final : Callable {
        explicit Bound(F f) : function(std::move(f)) {}
        void Call(Args... args) override { function(args...); }
        F function;
    };

    detail::ClosureHolder _holder;
};

using Callback = Action<>;

/// Joins `count` completions: the result runs `onAll` on its `count`-th call, and never for a count of 0.
Callback Countdown(int count, Callback onAll);

/// Calls its subscribers in subscription order. A subscription ends with its owner, so destructors need not
/// unsubscribe. Subscribers may subscribe, unsubscribe or destroy the event while it runs.
template <class... Args>
class Event {
public:
    void Subscribe(Action<Args...> handler) {
        std::erase_if(_handlers, [](const auto& existing) { return !existing; });
        if (handler) _handlers.push_back(std::move(handler));
    }
    template <class Owner, class F>
    void Subscribe(Owner* owner, F function) {
        Subscribe(Action<Args...>(owner, std::move(function)));
    }

    void Unsubscribe(const Object* owner) {
        std::erase_if(_handlers, [owner](const auto& handler) { return handler.IsOwnedBy(owner); });
    }
    void Unsubscribe(const Action<Args...>& handler) { std::erase(_handlers, handler); }
    void Clear() { _handlers.clear(); }

    bool HasSubscribers() const {
        for (const auto& handler : _handlers) {
            if (handler) return true;
        }
        return false;
    }

    /// Calls those who were subscribed when the call began.
    void operator()(Args... args) const {
        for (const auto& handler : std::vector(_handlers)) handler(args...);
    }

    /// Calls the subscribers and forgets them.
    void RaiseOnce(Args... args) {
        for (const auto& handler : std::exchange(_handlers, {})) handler(args...);
    }

private:
    std::vector<Action<Args...>> _handlers;
};

extern template class Action<>;
extern template class Event<>;

}  // namespace engine
