#pragma once

#include <array>

#include "platform/graphics/GraphicsDevice.h"

namespace platform {

/// Draws through the current OpenGL ES 3 context, which must outlive it and have eight stencil bits.
class GlDevice : public GraphicsDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    ~GlDevice() override;

    TextureId CreateTexture(int width, int height) override;
    void Upload(TextureId texture, int x, int y, const engine::Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override;
    engine::Bitmap Capture(const DrawList& list) override;

private:
    void WarmUp();
    void Apply(const DrawList::State& state);

    /// By `Program`; each is compiled when first needed.
    std::array<unsigned, size_t(Program::Subtract) + 1> _programs{};
    /// Vertices and indices.
    std::array<unsigned, 2> _buffers{};
};

}  // namespace platform
