#pragma once

#include "frame/Vocabulary.h"

namespace frame {

/// A rectangle by centre and size. Setting a border moves it; y grows upwards.
struct CustomRect {
    float XMin() const { return Position.x - Size.x / 2; }
    float XMax() const { return Position.x + Size.x / 2; }
    float YMin() const { return Position.y - Size.y / 2; }
    float YMax() const { return Position.y + Size.y / 2; }

    void SetXMin(float value) { Position.x = value + Size.x / 2; }
    void SetXMax(float value) { Position.x = value - Size.x / 2; }
    void SetYMin(float value) { Position.y = value + Size.y / 2; }
    void SetYMax(float value) { Position.y = value - Size.y / 2; }

    Vec2 Position, Size;
};

}  // namespace frame
