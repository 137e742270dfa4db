/*
 * Loads pictures onto the device when they are first looked up and finds them there afterwards.
 * Small ones are packed into blocks of shared pages, large ones get a texture of their own.
 * BeginFrame has to run before the lookups of a frame: it sets the page size and is where a block
 * of leftovers is recycled. Every lookup stamps its entry with the frame number, which later tells
 * shown pictures from leftovers.
 */
#include "engine/render/TextureCache.h"

#include <stb_rect_pack.h>

namespace engine {

namespace {

// A page of 4096 is thus cut into 8 blocks of 2048 by 1024.
constexpr int BlockColumns = 2, BlockRows = 4;
/// Kept empty for whatever the next frame brings.
constexpr int SpareBlocks = 2;

}  // namespace

// Part of a page with a packer of its own, so that it can be emptied without touching its
// neighbours. The packer points into itself and into `skyline`, and entries point at the block, so
// it must not move; that is why blocks are held by pointer.
struct TextureCache::Block {
    Block(platform::TextureId texture, int left, int top, int w, int h)
        : page(texture), x(left), y(top), width(w), height(h), skyline(w) {
        Empty();
    }

    void Empty() {
        // With as many nodes as the block is wide, the packer cannot run out of them.
        stbrp_init_target(&packer, width, height, skyline.data(), width);
        isEmpty = true;
    }

    platform::TextureId page;
    int x, y, width, height;
    std::vector<stbrp_node> skyline;
    stbrp_context packer;
    bool isEmpty;
    int shownArea = 0, unshownArea = 0;
};

TextureCache::TextureCache(platform::GraphicsDevice& device) : _device(device) {}

TextureCache::~TextureCache() {
    DropAll();
}

void TextureCache::BeginFrame(float pixelsPerUnit) {
    // Pages only ever grow. Regions are fractions of the page side, so a new side makes all of
    // them void and everything is loaded again.
    if (const int side = pixelsPerUnit > 0.555f ? 4096 : 2048; side > _pageSide) {
        DropAll();
        _pageSide = side;
    }
    // Done before the frame number goes up, so that entries stamped with `_frame` are those the
    // last frame showed.
    if (!_blocks.empty() && std::ranges::count(_blocks, true, &Block::isEmpty) < SpareBlocks) RecycleABlock();
    ++_frame;
}

const TextureRegion& TextureCache::Find(const Picture& picture, int level) {
    // The level takes the low four bits and must stay below 16: picture 5 at level 2 has key 82.
    const uint64_t key = picture.Id() << 4 | level;
    auto found = _entries.find(key);
    if (found == _entries.end()) found = _entries.emplace(key, Load(picture, level)).first;
    found->second.lastFrame = _frame;
    return found->second.region;
}

TextureCache::Entry TextureCache::Load(const Picture& picture, int level) {
    const Bitmap pixels = picture.Pixels(level);
    // Halving rounds odd sides up, so the picture may end part of the way into its last texel.
    const Vec2 extent = Vec2(picture.width, picture.height) / float(1 << level);
    // The 2 allows for a border of one texel on each side. A picture may also take at most a third
    // of a block's area: with blocks of 2048 by 1024, 1000 by 600 goes on a page but 1000 by 700
    // gets its own texture.
    const int blockWidth = _pageSide / BlockColumns, blockHeight = _pageSide / BlockRows;
    if (pixels.width + 2 <= blockWidth && pixels.height + 2 <= blockHeight &&
        pixels.width * pixels.height <= blockWidth * blockHeight / 3) {
        Entry entry = PlaceOnPage(pixels.Bordered());
        entry.region.size = extent / float(_pageSide);
        return entry;
    }
    const platform::TextureId texture = _device.CreateTexture(pixels.width, pixels.height);
    _device.Upload(texture, 0, 0, pixels);
    return {{texture, {}, extent / Vec2(pixels.width, pixels.height)}};
}

TextureCache::Entry TextureCache::PlaceOnPage(const Bitmap& bordered) {
    // An empty block is begun only when none of the others has room.
    std::ranges::stable_sort(_blocks, {}, &Block::isEmpty);
    // When no block has room, a page is added and the search goes on with its first block. Load
    // has checked that the bordered picture fits an empty block, so the loop ends there.
    for (size_t i = 0;; ++i) {
        if (i == _blocks.size()) AddPage();
        Block& block = *_blocks[i];
        stbrp_rect place{.w = bordered.width, .h = bordered.height};
        if (!stbrp_pack_rects(&block.packer, &place, 1)) continue;
        block.isEmpty = false;
        const int x = block.x + place.x, y = block.y + place.y;
        _device.Upload(block.page, x, y, bordered);
        // The region starts inside the border, while the area counts the border too.
        return {{block.page, Vec2(x + 1, y + 1) / float(_pageSide)}, &block, place.w * place.h};
    }
}

void TextureCache::AddPage() {
    const platform::TextureId page = _pages.emplace_back(_device.CreateTexture(_pageSide, _pageSide));
    const int width = _pageSide / BlockColumns, height = _pageSide / BlockRows;
    for (int y = 0; y < _pageSide; y += height) {
        for (int x = 0; x < _pageSide; x += width)
            _blocks.push_back(std::make_unique<Block>(page, x, y, width, height));
    }
}

void TextureCache::RecycleABlock() {
    for (const auto& block : _blocks) block->shownArea = block->unshownArea = 0;
    for (const auto& [key, entry] : _entries) {
        if (entry.block) (entry.lastFrame == _frame ? entry.block->shownArea : entry.block->unshownArea) += entry.area;
    }
    // What is still shown has to be loaded again, so a block must be mostly leftovers to be worth it.
    const auto gain = [](const auto& block) { return block->unshownArea - block->shownArea; };
    const auto& best = *std::ranges::max_element(_blocks, {}, gain);
    // In a block of 2048 by 1024 the leftovers must outweigh the shown area by 262144 texels;
    // 500000 against 300000 is not enough. Empty blocks have a gain of 0 and are never picked.
    if (gain(best) < best->width * best->height / 8) return;
    // The block's space is about to be reused, so its entries must go as well. Those still shown
    // are loaded again at their next lookup.
    std::erase_if(_entries, [&](const auto& keyed) { return keyed.second.block == best.get(); });
    best->Empty();
}

// With 1 it spares what the current frame has looked up; with 0 it drops every large picture.
// Entries on pages are left alone, since their texture is shared.
void TextureCache::DropLargeUnseenFor(unsigned frames) {
    std::erase_if(_entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        const bool drop = !entry.block && _frame - entry.lastFrame >= frames;
        if (drop) _device.DestroyTexture(entry.region.texture);
        return drop;
    });
}

void TextureCache::DropAll() {
    // The textures of large pictures are known only from their entries, so they are destroyed
    // before the entries are cleared.
    DropLargeUnseenFor(0);
    for (const platform::TextureId page : std::exchange(_pages, {})) _device.DestroyTexture(page);
    _entries.clear();
    _blocks.clear();
}

}  // namespace engine
