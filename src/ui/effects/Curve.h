#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Vocabulary.h"

namespace ui {

/// A smooth curve through keys, from "Data/Curves/<name>.json". Its values may overshoot.
class Curve {
public:
    const std::string& Name() const { return _name; }
    /// Level before the first key and after the last.
    float Evaluate(float time) const;

    friend bool ParseValue(std::string_view name, Curve& curve);

private:
    struct Key {
        float time, value, slope;
    };

    std::string _name;
    std::shared_ptr<const std::vector<Key>> _keys;
};

bool ParseValue(std::string_view name, Curve& curve);

}  // namespace ui
