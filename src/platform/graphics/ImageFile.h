#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace platform {

/// The pixels of a PNG or JPEG file; nothing when it is not one. Without `keepAlpha` they come out opaque.
std::optional<engine::Bitmap> DecodeImage(std::string_view bytes, bool keepAlpha);

}  // namespace platform
