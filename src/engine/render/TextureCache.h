#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "platform/graphics/GraphicsDevice.h"

namespace engine {

/// Where a picture lies on the device.
struct TextureRegion {
    platform::TextureId texture = 0;
    Vec2 origin, size;

    /// From (0, 0) at the picture's top left to (1, 1).
    Vec2 Map(Vec2 uv) const { return origin + uv * size; }
};

/// Keeps on the device the pictures that are being shown, each at the mipmap level it is shown at. Sprites of all
/// atlases and glyphs share one page, so that they can be drawn by one call; only large pictures get a texture each.
/// A page is recycled a block at a time, so that no frame has to load everything again.
class TextureCache {
public:
    explicit TextureCache(platform::GraphicsDevice& device);
    ~TextureCache();

    /// Regions are good until the next call. `pixelsPerUnit` decides how large a page is.
    void BeginFrame(float pixelsPerUnit);
    const TextureRegion& Find(const Picture& picture, int level);
    /// Frees the large pictures that the last frame did not show.
    void DropUnused() { DropLargeUnseenFor(1); }

private:
    struct Block;
    struct Entry {
        TextureRegion region;
        /// Null for a picture with a texture of its own.
        Block* block = nullptr;
        int area = 0;
        unsigned lastFrame = 0;
    };

    Entry Load(const Picture& picture, int level);
    Entry PlaceOnPage(const Bitmap& bordered);
    void AddPage();
    void RecycleABlock();
    void DropLargeUnseenFor(unsigned frames);
    void DropAll();

    platform::GraphicsDevice& _device;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<platform::TextureId> _pages;
    std::vector<std::unique_ptr<Block>> _blocks;
    int _pageSide = 0;
    unsigned _frame = 0;
};

}  // namespace engine
