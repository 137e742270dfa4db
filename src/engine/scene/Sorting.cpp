/*
 * Settles the layer, order, fading and clipping with which parts of the tree are drawn. A
 * DrawState is handed down, and each canvas or group changes it for what lies below. The
 * ModifyDraw methods make these changes, while the getters rebuild the sorting part on demand by
 * walking down from the top. Both rely on ApplySorting, so a change to the rule belongs there.
 */
#include "engine/scene/Sorting.h"

#include "engine/core/Logger.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(CanvasGroup);

namespace {

int LayerIndex(std::string_view name) {
    const auto found = std::ranges::find(SortingLayers, name);
    return found == SortingLayers.end() ? -1 : static_cast<int>(found - SortingLayers.begin());
}

/// What the canvases and groups from the top down to `node` hand on.
DrawState Inherited(const Node* node) {
    if (!node) return {};
    DrawState state = Inherited(node->Parent());
    // Components apply in order, so on one node the last that overrides wins.
    for (const auto& component : node->Components()) {
        const auto* sortable = dynamic_cast<const Sortable*>(component.get());
        if (sortable && !component->AsPlaced()) sortable->ApplySorting(state);
    }
    return state;
}

}  // namespace

void Sortable::Describe(Fields& fields) {
    std::string layer;
    fields("sortingLayer", layer);
    fields("order", _order);
    // An index of -1, for a missing or unknown layer, means that the layer is inherited. An
    // `order` alone is enough to override, even when it is 0.
    _layer = LayerIndex(layer);
    if (_layer < 0 && !layer.empty()) fields.Report("has the unknown sorting layer '" + layer + "'");
    _overrides = _layer >= 0 || fields.Has("order");
}

std::string Sortable::GetSortingLayer() const {
    return std::string(SortingLayers[Resolved().layer]);
}

int Sortable::GetSortingOrder() const {
    return Resolved().order;
}

// This turns overriding on even for an empty name, and the order then counts too: under a canvas
// of order 5, a component whose own order is 0 moves to 0.
void Sortable::SetSortingLayer(std::string_view layer) {
    _layer = LayerIndex(layer);
    if (_layer < 0 && !layer.empty()) Logger::Error(std::string("unknown sorting layer ").append(layer));
    _overrides = true;
}

void Sortable::SetSortingOrder(int order) {
    _order = order;
    _overrides = true;
}

void Sortable::SetSortingLayerAndOrder(std::string_view layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void Sortable::ApplySorting(DrawState& state) const {
    if (!_overrides) return;
    if (_layer >= 0) state.layer = _layer;
    state.order = _order;
}

// Its own values are applied once more at the end, so that they win over other sortables on the
// same node.
DrawState Sortable::Resolved() const {
    DrawState state = Inherited(&GetNode());
    ApplySorting(state);
    return state;
}

void Canvas::Describe(Fields& fields) {
    Sortable::Describe(fields);
    fields("ignoreMasks", _ignoreMasks);
}

void Canvas::ModifyDraw(DrawState& state) {
    ApplySorting(state);
    // Without a place of its own the canvas is not entered, and its content stays with the canvas
    // above.
    if (OverridesSorting()) state.canvas = this;
    if (_ignoreMasks) {
        state.clip = DrawState().clip;
        state.mask = nullptr;
    }
}

void SortingGroup::ModifyDraw(DrawState& state) {
    ApplySorting(state);
    state.group = this;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::ModifyDraw(DrawState& state) {
    // Nested groups multiply: 0.5 inside 0.5 leaves a quarter.
    state.alpha *= _alpha;
}

}  // namespace engine
