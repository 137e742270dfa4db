#pragma once

#include <deque>
#include <string>
#include <vector>

namespace farm {

/// Deals out every name once before any comes again, and none twice in a row if there is a choice.
class NamePool {
public:
    NamePool() = default;
    NamePool(std::vector<std::string> names, bool shuffled) : _names(std::move(names)), _shuffled(shuffled) {}

    /// Empty when there are no names.
    const std::string& Next();

private:
    std::vector<std::string> _names;
    bool _shuffled = false;
    std::deque<std::string> _pool;
    std::string _last;
};

}  // namespace farm
