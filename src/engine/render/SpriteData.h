#pragma once

#include <filesystem>

#include "engine/render/AtlasFormat.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What is known of a sprite without reading its pixels.
struct SpriteData final : Picture {
    /// A square of plain white.
    SpriteData() { opaque = true; }
    explicit SpriteData(Bitmap pixels);
    SpriteData(const atlas::Record& record, std::filesystem::path atlasFile);

    Bitmap Pixels(int level) const override;

    std::string name;
    Vec2 size{1, 1}, pivot{0.5f, 0.5f};
    Insets slice;
    /// The part of `size` that the pixels cover, from the bottom left; the rest is empty.
    Rect content{{0, 0}, {1, 1}};

private:
    /// Without a file, these are its pixels.
    Bitmap _made{1, 1, 0xffffffff};
    std::filesystem::path _file;
    atlas::Span _stored[2];
};

}  // namespace engine
