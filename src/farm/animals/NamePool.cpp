/*
 * Deals names from the front of a queue and refills it when it runs dry.
 */
#include "farm/animals/NamePool.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace farm {

const std::string& NamePool::Next() {
    if (_names.empty()) return _last;
    if (_pool.empty()) {
        _pool.assign(_names.begin(), _names.end());
        if (_shuffled) engine::Random::Shared().Shuffle(_pool);
        // If C came last, a refill of C, A, B becomes A, B, C. A single name stays put and
        // repeats.
        if (_pool.front() == _last) std::ranges::rotate(_pool, _pool.begin() + 1);
    }
    _last = _pool.front();
    _pool.pop_front();
    return _last;
}

}  // namespace farm
