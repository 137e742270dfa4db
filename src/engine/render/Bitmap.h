#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied pixels, top row first, red in the lowest byte.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    uint32_t* Row(int y) { return pixels.data() + size_t(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * width; }

    Bitmap Cropped(int x, int y, int w, int h) const;
    /// `part` must fit at that place.
    void Paste(const Bitmap& part, int x, int y);
    /// The next mipmap level. An odd side is rounded up.
    Bitmap Halved() const;
    /// With the outermost pixels repeated once all round, so that filtering never reads a neighbour in an atlas.
    Bitmap Bordered() const;
    /// Close to a Gaussian blur whose deviation is `radius` pixels.
    void Blur(int radius);

    /// Slow to pack and quick to unpack. A channel may come back off by one.
    std::string Compress() const;
    static std::optional<Bitmap> Decompress(std::string_view data, int width, int height);
};

}  // namespace engine
