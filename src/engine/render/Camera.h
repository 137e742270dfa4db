#pragma once

#include <memory>

#include "engine/render/Graphic.h"

namespace engine {

class Snapshot;

/// Takes still pictures of a part of the scene; the screen itself is drawn without one.
/// Fields: `subject` (the node it sees; the whole scene when absent), `blur` (radius in pixels).
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Half the height it sees.
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    void SetBlurEnabled(bool enabled) { _blurEnabled = enabled; }
    /// Costs nothing while nothing is being drawn, as in a headless game.
    std::shared_ptr<Snapshot> Render(Vec2 size);

private:
    Ref<Node> _subject;
    float _orthographicSize = 960;
    float _blur = 12;
    bool _blurEnabled = false;
};

/// Shows a camera's picture over its node's rectangle, and nothing without one.
class RawImage final : public Graphic {
public:
    void SetTexture(std::shared_ptr<Snapshot> snapshot);
    /// Gives the node the size that the picture was taken at.
    void SetNativeSize();

private:
    void BuildMesh(Mesh& mesh) override;

    std::shared_ptr<Snapshot> _snapshot;
};

}  // namespace engine
