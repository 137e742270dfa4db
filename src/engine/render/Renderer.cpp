/*
 * Draws the scene to a window or into a bitmap. Draw and Capture both go through Prepare, which
 * sets up the shared draw list, starts a texture cache frame, collects the drawables and batches
 * them; the device then consumes the list. Snapshots met while batching are drawn first, into a
 * list of their own, through the same Batch.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Snapshot.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/graphics/Offscreen.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<platform::GraphicsDevice> device) {
    Attach(std::move(device));
}

// The cache refers to the device and destroys its textures through it, so the device has to
// outlive it. The order in which the two members are declared sees to that on destruction.
void Renderer::Attach(std::unique_ptr<platform::GraphicsDevice> device) {
    if (!device) return;
    _device = std::move(device);
    _textures = std::make_unique<TextureCache>(*_device);
    Resources::OnUnloadUnused.Subscribe(this, [this] { _textures->DropUnused(); });
}

void Renderer::Draw(Vec2 window) {
    if (!_device || window.x < 1 || window.y < 1) return;
    Prepare(window, Letterbox(window), Screen::Bounds());
    _device->Draw(_list);
}

Bitmap Renderer::Capture(Vec2 pixels) {
    return Capture(pixels, Screen::Bounds());
}

// The view fills the whole surface, without a letterbox. The layout is rebuilt first so that the
// drawables are collected from an up-to-date scene.
Bitmap Renderer::Capture(Vec2 pixels, const Rect& view) {
    if (!_device) Attach(platform::MakeOffscreenDevice());
    if (!_device) return {};
    Scene::RebuildLayout();
    Prepare(pixels, {{}, pixels}, view);
    return _device->Capture(_list);
}

// A screen of 1600 by 900 in a window of 800 by 600 has ratios 0.5 and 0.67; the smaller one gives
// a box of 800 by 450 with its corner at (0, 75). Each side is at least 1, so WindowToWorld can
// divide by it.
Rect Renderer::Letterbox(Vec2 window) {
    const Vec2 ratio = window / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(ratio.x, ratio.y)), 1.f);
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return {corner, corner + size};
}

// The window counts y downwards and the world upwards, hence the flip. The middle of the box
// becomes (0, 0), and points on the bars beside it give positions outside the screen.
Vec2 Renderer::WindowToWorld(Vec2 point, Vec2 window) {
    const Rect box = Letterbox(window);
    return (Vec2(point.x, window.y - point.y) - box.Center()) / box.Size() * Screen::Size();
}

void Renderer::Prepare(Vec2 surface, const Rect& viewport, const Rect& view) {
    const float pixelsPerUnit = viewport.Size().y / view.Size().y;
    _list.width = int(surface.x);
    _list.height = int(surface.y);
    _list.viewport = viewport;
    _list.background = Background;
    // This must come before batching: it may empty parts of the cache, and the regions that
    // batching looks up have to stay good until the list is drawn.
    _textures->BeginFrame(pixelsPerUnit);
    CollectDrawables(view, nullptr, _drawables);
    Batch(_drawables, view, pixelsPerUnit, _list);
}

void Renderer::Batch(const std::vector<Drawable>& drawables, const Rect& view, float pixelsPerUnit,
                     platform::DrawList& list) {
    Batcher batcher(list, *_textures, view, pixelsPerUnit);
    for (const Drawable& drawable : drawables) {
        // A snapshot has no pixels until it is developed, so this has to happen before the batcher
        // sees it. Its own drawables may hold further snapshots, which are developed in turn by
        // the nested Batch.
        if (Snapshot* snapshot = drawable.mesh->snapshot.get(); snapshot && !snapshot->IsDeveloped()) {
            Develop(*snapshot, pixelsPerUnit);
        }
        batcher.Add(drawable);
    }
}

// Runs in the middle of an outer Batch and so starts no new cache frame, which could recycle
// regions the outer list already uses. The background is made opaque because a snapshot declares
// itself opaque.
void Renderer::Develop(Snapshot& snapshot, float pixelsPerUnit) {
    platform::DrawList list{
        snapshot.width, snapshot.height, {{}, Vec2(snapshot.width, snapshot.height)}, Background.WithAlpha(1)};
    // At the screen's own level of detail, whose pictures are on the device already.
    Batch(snapshot.Drawables(), snapshot.View(), pixelsPerUnit, list);
    snapshot.Develop(_device->Capture(list));
}

}  // namespace engine
