/*
 * Turns a node's height in the world into a drawing order. The field pass gathers the node's
 * canvas and sorting group, and later calls push one layer or order to whatever was found. With
 * the order fixed, order changes are dropped while layer changes still go through.
 */
#include "farm/objects/ObjectSorter.h"

#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(ObjectSorter);

void ObjectSorter::Describe(Fields& fields) {
    fields("onAwake", _onAwake);
    fields("fixedSortingOrder", _fixedSortingOrder);
    if (auto* canvas = GetNode().Get<Canvas>()) _sortables.emplace_back(canvas);
    if (auto* group = GetNode().Get<SortingGroup>()) _sortables.emplace_back(group);
}

void ObjectSorter::OnStart() {
    if (_onAwake) UpdateSortingOrder();
}

void ObjectSorter::SetSortingLayerAndOrder(const std::string& layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void ObjectSorter::SetSortingLayer(const std::string& layer) {
    GetNode().SetLayer(layer);
    for (const auto& sortable : _sortables) sortable->SetSortingLayer(layer);
}

void ObjectSorter::SetSortingOrder(int order) {
    if (_fixedSortingOrder) return;
    for (const auto& sortable : _sortables) sortable->SetSortingOrder(order);
}

int ObjectSorter::GetSortingOrder() const {
    return _sortables.empty() ? 0 : _sortables.front()->GetSortingOrder();
}

int ObjectSorter::GetSortingOrderByYPosition() const {
    // A node at y = 250.7 gets order -250: the cast drops the fraction, so nodes less than a unit
    // apart can tie.
    return _fixedSortingOrder && !_sortables.empty() ? GetSortingOrder() : -static_cast<int>(GetNode().Position().y);
}

}  // namespace farm
