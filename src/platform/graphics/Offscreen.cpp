/*
 * Provides a drawing device without a visible window, and saves bitmaps as PNG files. The hidden
 * window and its context are made once and never released here, so the devices handed out share
 * them.
 */
#include "platform/graphics/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Logger.h"
#include "platform/graphics/GlDevice.h"

namespace platform {

namespace {

/// The context lasts as long as the process: making one loads the whole driver.
bool CreateContext() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

// PNG stores colours that are not multiplied by alpha, so this divides it out: 100 at alpha 128
// becomes 199. Alpha 0 would divide by zero and 255 changes nothing, so both are skipped. The cap
// stops a channel above its alpha from spilling into the next.
engine::Bitmap Straightened(engine::Bitmap picture) {
    for (uint32_t& pixel : picture.pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
        pixel = channel(0) | channel(8) | channel(16) | alpha << 24;
    }
    return picture;
}

}  // namespace

std::unique_ptr<GraphicsDevice> MakeOffscreenDevice() {
    // Tried on the first call only; a failure is remembered too.
    static const bool hasContext = CreateContext();
    if (hasContext) return std::make_unique<GlDevice>();
    engine::Logger::Error(std::string("Cannot draw off screen: ") + SDL_GetError());
    return nullptr;
}

bool SavePng(const engine::Bitmap& picture, const std::filesystem::path& file) {
    engine::Bitmap straight = Straightened(picture);
    // The surface borrows the pixels, so `straight` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
