/*
 * Renders the surroundings of a camera's node into a shared snapshot and shows such a snapshot
 * over another node's rectangle. The image and its mesh both hold the snapshot.
 */
#include "engine/render/Camera.h"

#include "engine/render/Snapshot.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(RawImage);

void Camera::Describe(Fields& fields) {
    fields.Optional("subject", _subject);
    fields("blur", _blur);
}

std::shared_ptr<Snapshot> Camera::Render(Vec2 size) {
    // Comes first because the node's position is read below.
    Scene::RebuildLayout();
    size = glm::max(size, 1.f);
    // The view is twice `_orthographicSize` high and keeps the picture's proportions: 5 at 200 by
    // 100 pixels shows 20 by 10 units.
    const Rect view = Rect::Around(GetNode().Position(), size * (2 * _orthographicSize / size.y));
    return std::make_shared<Snapshot>(view, _subject.Get(), size, _blurEnabled ? _blur : 0);
}

void RawImage::SetTexture(std::shared_ptr<Snapshot> snapshot) {
    _snapshot = std::move(snapshot);
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (_snapshot) GetNode().SetSize(_snapshot->Size());
}

void RawImage::BuildMesh(Mesh& mesh) {
    if (!_snapshot) return;
    mesh.quads.push_back(Quad::Over(GetNode().LocalRect(), *_snapshot));
    mesh.snapshot = _snapshot;
    mesh.opaque = true;
}

}  // namespace engine
