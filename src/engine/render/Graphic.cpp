/*
 * Caches a graphic's mesh between drawings and has the subclass refill it through BuildMesh when
 * it is stale.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    Placed::Describe(fields);
    fields("color", _color);
    fields("alpha", _color.a);
    fields("additive", _additive);
}

const Mesh& Graphic::GetMesh() {
    const Rect rect = GetNode().LocalRect();
    if (_dirty || rect != _meshRect) {
        // Cleared before the build, so a SetVerticesDirty made during BuildMesh still counts next
        // time.
        _dirty = false;
        _meshRect = rect;
        _mesh.Clear();
        BuildMesh(_mesh);
        _mesh.UpdateBounds();
    }
    return _mesh;
}

}  // namespace engine
