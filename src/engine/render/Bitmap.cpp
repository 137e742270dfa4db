/*
 * Copies, halves, borders, blurs and compresses 32-bit pixels. Averaging and blurring work on
 * several channels at once by spreading them over wider lanes of one integer, which leaves room
 * for sums without a carry into the next channel. `Paste` and `Blur` change the bitmap itself,
 * while the other operations leave it alone and return their result. Compressed data does not
 * record the width and height, so whoever unpacks it must supply them.
 */
#include "engine/render/Bitmap.h"

#include <zstd.h>

#include <algorithm>

namespace engine {

namespace {

constexpr uint32_t EvenBytes = 0x00ff00ff;
constexpr int CompressionLevel = 12;

uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto lanes = [&](int shift) {
        // Each lane has sixteen bits and holds at most 4 * 255 + 2 = 1022. The added 2 rounds to
        // nearest: 1, 2, 2, 2 sum to 7, and 9 >> 2 gives 2.
        const uint32_t sum = (a >> shift & EvenBytes) + (b >> shift & EvenBytes) + (c >> shift & EvenBytes) +
                             (d >> shift & EvenBytes) + 0x00020002;
        // The shift pushes low bits of the upper lane into the top of the lower one; the mask
        // removes them.
        return (sum >> 2 & EvenBytes) << shift;
    };
    return lanes(0) | lanes(8);
}

/// Gives each channel sixteen bits, so that pixels can be summed.
uint64_t Widen(uint32_t pixel) {
    // From the lowest lane up, the channels end in the order 0, 2, 1, 3, which is why the blur
    // reads them back with shifts of 0, 32, 16 and 48.
    return (pixel & EvenBytes) | uint64_t(pixel >> 8 & EvenBytes) << 32;
}

/// Box-blurs the rows and turns them into columns: two calls blur both ways.
Bitmap BlurRowsTransposed(const Bitmap& source, int radius) {
    Bitmap result(source.height, source.width);
    // Replaces a division per channel by a multiplication in 16.16 fixed point. For radius 1 it is
    // 21845, and a white sum of 765 comes back as 255.
    const uint32_t reciprocal = 65536 / (2 * radius + 1);
    const auto mean = [&](uint64_t sum, int shift) {
        return (uint32_t(sum >> shift & 0xffff) * reciprocal + 32768) >> 16;
    };
    for (int y = 0; y < source.height; ++y) {
        const uint32_t* row = source.Row(y);
        const auto at = [&](int x) { return Widen(row[std::clamp(x, 0, source.width - 1)]); };
        uint64_t sum = 0;
        // Fills the window for the first pixel; places beyond the row repeat its end pixel, so
        // borders do not darken.
        for (int x = -radius; x <= radius; ++x) sum += at(x);
        for (int x = 0; x < source.width; ++x) {
            result.Row(x)[y] = mean(sum, 0) | mean(sum, 32) << 8 | mean(sum, 16) << 16 | mean(sum, 48) << 24;
            // Slides the window by one pixel, at a cost that does not depend on the radius. The
            // difference may wrap, but the unsigned sum comes out right.
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::Cropped(int x, int y, int w, int h) const {
    Bitmap result(w, h);
    // The area must lie within this bitmap, as nothing is clamped here.
    for (int row = 0; row < h; ++row) std::copy_n(Row(y + row) + x, w, result.Row(row));
    return result;
}

void Bitmap::Paste(const Bitmap& part, int x, int y) {
    for (int row = 0; row < part.height; ++row) std::copy_n(part.Row(row), part.width, Row(y + row) + x);
}

Bitmap Bitmap::Halved() const {
    Bitmap result((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        const uint32_t *upper = Row(2 * y), *lower = Row(std::min(2 * y + 1, height - 1));
        uint32_t* out = result.Row(y);
        for (int x = 0; x < result.width; ++x) {
            // At an odd width the last column is paired with itself: 5 pixels become 3, the third
            // from pixel 4 alone. Rows do the same.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            out[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return result;
}

Bitmap Bitmap::Bordered() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Rows 0 and 1 both copy the first source row, and the last two the last one, which fills
        // the corners as well.
        const uint32_t* from = Row(std::clamp(y - 1, 0, height - 1));
        uint32_t* to = result.Row(y);
        to[0] = from[0];
        std::copy_n(from, width, to + 1);
        to[width + 1] = from[width - 1];
    }
    return result;
}

void Bitmap::Blur(int radius) {
    // Three box blurs each way; beyond this radius the sums would overflow their sixteen bits.
    radius = std::min(radius, 60);
    // Each pass swaps width and height, so the number of passes must be even for the picture to
    // end upright.
    for (int pass = 0; radius > 0 && pass < 6; ++pass) *this = BlurRowsTransposed(*this, radius);
}

std::string Bitmap::Compress() const {
    // Rounding every channel to a multiple of three cannot be seen, keeps 0 and 255, and nearly halves the size.
    std::string rounded(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t));
    // For example, 1 becomes 0, 2 becomes 3, 253 becomes 252 and 254 becomes 255.
    for (char& channel : rounded) channel = char((uint8_t(channel) + 1) / 3 * 3);
    std::string data(ZSTD_compressBound(rounded.size()), 0);
    data.resize(ZSTD_compress(data.data(), data.size(), rounded.data(), rounded.size(), CompressionLevel));
    return data;
}

std::optional<Bitmap> Bitmap::Decompress(std::string_view data, int width, int height) {
    const size_t bytes = size_t(width) * height * sizeof(uint32_t);
    // Checked before anything is allocated. The values by which zstd reports an unknown size or a
    // bad frame differ from `bytes` too.
    if (bytes == 0 || ZSTD_getFrameContentSize(data.data(), data.size()) != bytes) return std::nullopt;
    Bitmap result(width, height);
    if (ZSTD_decompress(result.pixels.data(), bytes, data.data(), data.size()) != bytes) return std::nullopt;
    return result;
}

}  // namespace engine
