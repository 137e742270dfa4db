#pragma once

#include <vector>

#include "level/rules/ChipInfo.h"

namespace level {

/// The chips on the board. They are listed in the order they came, except that a newcomer takes the place of the chip
/// that left last: an undone move thus leaves the order, which breaks ties for hints and bombs, as it was.
class ChipMap {
public:
    void Add(ChipInfo& chip);
    /// False when the chip is not here.
    bool Remove(const ChipInfo& chip);

    template <class Test>
    ChipList Where(Test test) const {
        return FilterChips(_slots, test);
    }

    /// The first chip that passes the test, or null.
    template <class Test>
    ChipInfo* Find(Test test) const {
        for (ChipInfo* chip : _slots) {
            if (chip && test(*chip)) return chip;
        }
        return nullptr;
    }

private:
    ChipList _slots;
    std::vector<std::size_t> _emptySlots;
};

}  // namespace level
