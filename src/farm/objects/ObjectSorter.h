#pragma once

#include "engine/scene/Sorting.h"
#include "frame/Vocabulary.h"

namespace farm {

/// Draws what stands lower in front, through the canvas and the sorting group of its node.
/// Fields: `onAwake` (sort once at the start), `fixedSortingOrder` (keep the template's order).
class ObjectSorter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void SetSortingLayerAndOrder(const std::string& layer, int order);
    /// Sets the scene layer of the same name too.
    void SetSortingLayer(const std::string& layer);
    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    int GetSortingOrderByYPosition() const;
    void UpdateSortingOrder() { SetSortingOrder(GetSortingOrderByYPosition()); }

private:
    bool _onAwake = false;
    bool _fixedSortingOrder = false;
    /// The canvas comes first.
    std::vector<Ref<Sortable>> _sortables;
};

}  // namespace farm
