#include "engine/render/TextureCache.h"

#include <stb_rect_pack.h>

namespace engine {

namespace {

/// Large pictures are let go after this many frames out of sight even if nobody asks: half a minute.
constexpr unsigned IdleFrames = 1800;

}  // namespace

struct TextureCache::Page {
    Page(platform::GraphicsDevice& owner, int length)
        : device(owner), side(length), texture(owner.CreateTexture(length, length)), skyline(length) {
        Empty();
    }
    ~Page() { device.DestroyTexture(texture); }

    void Empty() { stbrp_init_target(&packer, side, side, skyline.data(), side); }

    platform::GraphicsDevice& device;
    int side;
    platform::TextureId texture;
    std::vector<stbrp_node> skyline;
    stbrp_context packer;
};

TextureCache::TextureCache(platform::GraphicsDevice& device) : _device(device) {}

TextureCache::~TextureCache() {
    DropOlderThan(0);
}

void TextureCache::BeginFrame(float pixelsPerUnit) {
    if (_frame == _emptiedInFrame) _pagesNeeded = std::max<size_t>(_pages.size(), 1);
    ++_frame;
    if (_frame % IdleFrames == 0) DropOlderThan(IdleFrames);

    const int side = pixelsPerUnit > 0.6f ? 4096 : 2048;
    if (side > _pageSide) {
        _pageSide = side;
        _pages.clear();
        EmptyPages();
    } else if (_pages.size() > _pagesNeeded) {
        _pages.resize(1);
        EmptyPages();
    }
}

const TextureRegion& TextureCache::Find(const Picture& picture, int level) {
    const uint64_t key = picture.Id() << 4 | level;
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(key, Load(picture, level)).first;
    found->second.lastFrame = _frame;
    return found->second.region;
}

void TextureCache::DropUnused() {
    DropOlderThan(1);
}

TextureCache::Entry TextureCache::Load(const Picture& picture, int level) {
    const Bitmap pixels = picture.Pixels(level);
    // Halving rounds odd sides up, so the picture may end part of the way into its last texel.
    const Vec2 extent = Vec2(picture.width, picture.height) / float(1 << level);
    const bool isLarge = std::max(pixels.width, pixels.height) > _pageSide / 2 ||
                         pixels.width * pixels.height > _pageSide * _pageSide / 16;
    if (!isLarge) {
        TextureRegion region = PlaceOnPage(pixels.Bordered());
        region.size = extent / float(_pageSide);
        return {region};
    }
    const platform::TextureId texture = _device.CreateTexture(pixels.width, pixels.height);
    _device.Upload(texture, 0, 0, pixels);
    return {{texture, {}, extent / Vec2(pixels.width, pixels.height)}, true};
}

TextureRegion TextureCache::PlaceOnPage(const Bitmap& bordered) {
    stbrp_rect place{.w = bordered.width, .h = bordered.height};
    if (_pages.empty() || !stbrp_pack_rects(&_pages.back()->packer, &place, 1)) {
        _pages.push_back(std::make_unique<Page>(_device, _pageSide));
        stbrp_pack_rects(&_pages.back()->packer, &place, 1);
    }
    _device.Upload(_pages.back()->texture, place.x, place.y, bordered);
    return {_pages.back()->texture, Vec2(place.x + 1, place.y + 1) / float(_pageSide)};
}

void TextureCache::DropOlderThan(unsigned frames) {
    std::erase_if(_entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        const bool drop = entry.ownsTexture && _frame - entry.lastFrame >= frames;
        if (drop) _device.DestroyTexture(entry.region.texture);
        return drop;
    });
}

void TextureCache::EmptyPages() {
    std::erase_if(_entries, [](const auto& keyed) { return !keyed.second.ownsTexture; });
    for (const auto& page : _pages) page->Empty();
    _emptiedInFrame = _frame;
}

}  // namespace engine
