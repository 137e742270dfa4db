/*
 * Decodes an image from memory with SDL_image and repacks it into a bitmap of premultiplied
 * pixels.
 */
#include "platform/graphics/ImageFile.h"

#include <SDL_image.h>

#include <memory>

namespace platform {

std::optional<engine::Bitmap> DecodeImage(std::string_view bytes, bool keepAlpha) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The final 1 has SDL_image close the stream, even on failure.
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
    const Surface image(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!image) return std::nullopt;

    engine::Bitmap bitmap(image->w, image->h);
    for (int y = 0; y < image->h; ++y) {
        // Rows may be padded, so each start is found by the pitch.
        const auto* source = static_cast<const uint8_t*>(image->pixels) + ptrdiff_t{y} * image->pitch;
        for (int x = 0; x < image->w; ++x, source += 4) {
            const uint32_t alpha = keepAlpha ? source[3] : 255;
            // Multiplies by alpha before shifting: 200 at alpha 128 becomes 100. Alpha 255 changes
            // nothing.
            const auto channel = [&](int i) { return source[i] * alpha / 255 << 8 * i; };
            bitmap.Row(y)[x] = channel(0) | channel(1) | channel(2) | alpha << 24;
        }
    }
    return bitmap;
}

}  // namespace platform
