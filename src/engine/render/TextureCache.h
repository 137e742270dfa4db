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
class TextureCache {
public:
    explicit TextureCache(platform::GraphicsDevice& device);
    ~TextureCache();

    /// Regions are good until the next call. `pixelsPerUnit` decides how large a page is.
    void BeginFrame(float pixelsPerUnit);
    const TextureRegion& Find(const Picture& picture, int level);
    /// Frees the large pictures that the last frame did not show. Small ones go when their page has filled up.
    void DropUnused();

private:
    struct Page;
    struct Entry {
        TextureRegion region;
        bool ownsTexture = false;
        unsigned lastFrame = 0;
    };

    Entry Load(const Picture& picture, int level);
    TextureRegion PlaceOnPage(const Bitmap& bordered);
    void DropOlderThan(unsigned frames);
    void EmptyPages();

    platform::GraphicsDevice& _device;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<std::unique_ptr<Page>> _pages;
    /// How many pages a single frame has been seen to need; beyond that, they hold leftovers.
    size_t _pagesNeeded = 1;
    int _pageSide = 0;
    unsigned _frame = 0, _emptiedInFrame = 0;
};

}  // namespace engine
