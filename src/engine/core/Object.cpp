/*
 * Keeps the shared record of an object's life, which the last watcher to let go deletes.
 */
#include "engine/core/Object.h"

namespace engine {

void detail::LifeWatch::Release() {
    if (--_life->watchers == 0) delete _life;
}

void detail::RaiseDeadReference() {
    throw DeadReference();
}

Object::Object() : _life(new detail::Life) {}

Object::~Object() {
    MarkDead();
    // From here on `Ref::operator->` raises.
    _life.Get()->freed = true;
}

}  // namespace engine
