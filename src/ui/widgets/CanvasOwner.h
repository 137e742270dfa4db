#pragma once

#include <string_view>

#include "engine/scene/Sorting.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Inherit it beside `Component` for a widget whose owner decides where it is drawn. Without a canvas nothing changes.
class CanvasOwner {
public:
    void SetSortingLayerAndOrder(std::string_view layer, int order);
    virtual void SetSortingLayer(std::string_view layer);
    virtual void SetSortingOrder(int order);

protected:
    ~CanvasOwner() = default;

    /// Field: `canvas`; when absent, the one on `node` if there is any.
    void DescribeCanvas(Fields& fields, const Node& node);

    Ref<Canvas> _canvas;
};

}  // namespace ui
