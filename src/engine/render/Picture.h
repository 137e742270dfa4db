#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels that are made only when first drawn: a sprite, a glyph or a camera's photograph.
class Picture {
public:
    Picture() = default;
    Picture(const Picture&) = delete;
    virtual ~Picture() = default;

    /// Each mipmap level is half the size of the one before, rounded up.
    virtual Bitmap Pixels(int level) const = 0;
    /// Unlike its address, never used again by another picture.
    uint64_t Id() const { return _id; }

    /// Of level 0.
    int width = 1, height = 1;
    int lastLevel = 0;
    bool opaque = false;
    /// For a distance field, the texels over which its values go from 0 to 1.
    float fieldRange = 0;

private:
    static inline uint64_t _count = 0;
    uint64_t _id = ++_count;
};

}  // namespace engine
