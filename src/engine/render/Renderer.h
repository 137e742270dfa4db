#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Draws the scene. Call it from the draw step of `Engine::Frame`, or between frames.
class Renderer : public Object {
public:
    /// For screenshots without a window: an offscreen device is made when the first is taken.
    Renderer() = default;
    explicit Renderer(std::unique_ptr<platform::GraphicsDevice> device);
    Renderer(const Renderer&) = delete;

    /// Draws on a window of that many pixels, letterboxed.
    void Draw(Vec2 window);
    /// Draws the screen at any size. Empty when there is no device to be had.
    Bitmap Capture(Vec2 pixels);
    /// The same for any part of the world.
    Bitmap Capture(Vec2 pixels, const Rect& view);

    /// Of the last frame drawn.
    int DrawCalls() const { return int(_list.batches.size()); }

    /// Where the screen lies in a window, in whole pixels.
    static Rect Letterbox(Vec2 window);
    /// From a point of the window, counted from its top left.
    static Vec2 WindowToWorld(Vec2 point, Vec2 window);

    /// What shows where nothing is drawn.
    Color Background = Color::Hex(0x1f382c);

private:
    void Attach(std::unique_ptr<platform::GraphicsDevice> device);
    void Prepare(Vec2 surface, const Rect& viewport, const Rect& view);
    void Batch(const std::vector<Drawable>& drawables, const Rect& view, float pixelsPerUnit, platform::DrawList& list);
    void Develop(Snapshot& snapshot, float pixelsPerUnit);

    std::unique_ptr<platform::GraphicsDevice> _device;
    std::unique_ptr<TextureCache> _textures;
    std::vector<Drawable> _drawables;
    platform::DrawList _list;
};

}  // namespace engine
