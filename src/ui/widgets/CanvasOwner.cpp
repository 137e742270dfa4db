/*
 * Passes sorting changes on to an optional canvas.
 */
#include "ui/widgets/CanvasOwner.h"

#include "engine/scene/Fields.h"

namespace ui {

void CanvasOwner::DescribeCanvas(Fields& fields, const Node& node) {
    // Set first as the fallback; the optional field replaces it only when present.
    _canvas = node.Get<Canvas>();
    fields.Optional("canvas", _canvas);
}

void CanvasOwner::SetSortingLayerAndOrder(std::string_view layer, int order) {
    // Both calls are virtual, so a widget that overrides them, like `StarPanel`, also moves its
    // extra parts.
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void CanvasOwner::SetSortingLayer(std::string_view layer) {
    if (_canvas) _canvas->SetSortingLayer(layer);
}

void CanvasOwner::SetSortingOrder(int order) {
    if (_canvas) _canvas->SetSortingOrder(order);
}

}  // namespace ui
