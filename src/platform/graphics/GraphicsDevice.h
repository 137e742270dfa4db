#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace platform {

/// 0 is no texture.
using TextureId = uint32_t;

/// How a pixel is worked out from the texture and a vertex's `extra`. Each is then tinted by the vertex colour.
enum class Program : uint8_t {
    /// The colour alone: five times as quick without a graphics card.
    Solid,
    /// texture * extra[0] + extra[1], which sharpens a glyph's distance field and leaves a sprite (1, 0) alone.
    Plain,
    /// `Plain`, then greyed by extra[2].
    Grey,
    /// `Plain`; see-through pixels are dropped, so that they leave the stencil alone.
    Shape,
    /// Dropped where (extra[0], extra[1]) is outside the unit circle, and faded from radius extra[2] on.
    Circle,
    /// Loses extra[2] times the alpha of the second texture at (extra[0], extra[1]).
    Subtract,
};

enum class StencilTest : uint8_t { Off, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilWrite : uint8_t { Keep, Replace, Increment, Decrement };

struct Stencil {
    StencilTest test = StencilTest::Off;
    StencilWrite write = StencilWrite::Keep;
    uint8_t value = 0;
    /// Red, green, blue and alpha from the highest of four bits down.
    uint8_t colorMask = 15;
    bool operator==(const Stencil&) const = default;
};

/// Everything drawn in one frame, in order.
struct DrawList {
    struct Vertex {
        /// From -1 to 1 across the viewport, y up.
        engine::Vec2 position;
        engine::Vec2 uv;
        /// Premultiplied, red in the lowest byte.
        uint32_t color;
        float extra[3];
    };
    struct State {
        TextureId texture = 0, secondTexture = 0;
        Program program = Program::Plain;
        Stencil stencil;
        bool operator==(const State&) const = default;
    };
    /// One draw call: the next `indexCount` indices.
    struct Batch {
        State state;
        uint32_t indexCount = 0;
    };

    /// The surface, and the part of it that is drawn on, in pixels from the bottom left. The rest is black.
    int width = 0, height = 0;
    engine::Rect viewport;
    engine::Color background;
    /// False when the batches cover the viewport anyway.
    bool clear = true;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// All that the engine asks of a graphics card.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Its pixels are undefined until uploaded.
    virtual TextureId CreateTexture(int width, int height) = 0;
    virtual void Upload(TextureId texture, int x, int y, const engine::Bitmap& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Draws on the window; showing the result is the window's business.
    virtual void Draw(const DrawList& list) = 0;
    /// Draws off screen and reads the pixels back.
    virtual engine::Bitmap Capture(const DrawList& list) = 0;
};

/// Accepts everything and draws nothing: for counting and timing the engine's own work.
class NullDevice final : public GraphicsDevice {
public:
    TextureId CreateTexture(int, int) override { return ++_lastTexture; }
    void Upload(TextureId, int, int, const engine::Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const DrawList&) override {}
    engine::Bitmap Capture(const DrawList& list) override { return {list.width, list.height, 0xff000000}; }

private:
    TextureId _lastTexture = 0;
};

}  // namespace platform
