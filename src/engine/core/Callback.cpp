/*
 * Counts the holders of a shared closure, deletes it with the last one, and withholds it once its
 * owner is gone.
 */
#include "engine/core/Callback.h"

namespace engine {

namespace detail {

ClosureHolder::ClosureHolder(Closure* closure, const Object* owner) : _closure(closure) {
    ++_closure->holders;
    if (owner) _closure->owner = owner->Watch();
}

ClosureHolder::ClosureHolder(const ClosureHolder& other) : _closure(other._closure) {
    if (_closure) ++_closure->holders;
}

ClosureHolder& ClosureHolder::operator=(const ClosureHolder& other) {
    // The copy raises the count first, so self-assignment cannot delete the closure.
    ClosureHolder copy(other);
    std::swap(_closure, copy._closure);
    return *this;
}

ClosureHolder::~ClosureHolder() {
    if (_closure && --_closure->holders == 0) delete _closure;
}

Closure* ClosureHolder::Live() const {
    // A closure without an owner counts as live.
    return _closure && (!_closure->owner.Get() || _closure->owner.Alive()) ? _closure : nullptr;
}

bool ClosureHolder::IsOwnedBy(const Object* owner) const {
    return _closure && owner && _closure->owner.Get() == owner->Watch().Get();
}

}  // namespace detail

template class Action<>;
template class Event<>;

Callback Countdown(int count, Callback onAll) {
    // The countdown touches nothing but itself; `onAll` minds its own owner.
    return {static_cast<Object*>(nullptr), [count, onAll]() mutable {
                // Copies of the callback share this count, and calls after it reaches zero do
                // nothing.
                if (count <= 0) return;
                if (--count == 0) onAll();
            }};
}

}  // namespace engine
