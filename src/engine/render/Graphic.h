#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

class Material;

/// Anything that is drawn. Fields: `color`, `alpha`, `additive`, and those of `Sortable`.
class Graphic : public Placed {
public:
    void Describe(Fields& fields) override;
    Kind GetKind() const final { return Kind::Graphic; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Null draws the plain way.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    bool IsAdditive() const { return _additive; }
    /// A graphic that only lends its shape to a mask is not drawn.
    bool IsShapeOnly() const { return _shapeOnly; }
    void SetShapeOnly(bool shapeOnly) { _shapeOnly = shapeOnly; }

    /// Built anew only after `SetVerticesDirty` or a change of the node's rectangle.
    const Mesh& GetMesh();
    /// Has the mesh built again before the next drawing.
    void SetVerticesDirty() { _dirty = true; }

private:
    /// Fills an empty mesh. The graphic's colour is applied later, so changing it rebuilds nothing.
    virtual void BuildMesh(Mesh& mesh) = 0;

    Mesh _mesh;
    Rect _meshRect;
    bool _dirty = true;
    bool _shapeOnly = false;
    Color _color;
    std::shared_ptr<Material> _material;
    bool _additive = false;
};

}  // namespace engine
