#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics/GraphicsDevice.h"

namespace platform {

/// A real device that needs no display, for screenshots. Null, with the reason logged, when there is no OpenGL ES 3.
/// All such devices share one context, made for the first of them; a program with a window has no use for one.
std::unique_ptr<GraphicsDevice> MakeOffscreenDevice();

bool SavePng(const engine::Bitmap& picture, const std::filesystem::path& file);

}  // namespace platform
