#pragma once

#include <memory>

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

private:
    Color _color;
    std::shared_ptr<Material> _material;
    bool _additive = false;
};

}  // namespace engine
