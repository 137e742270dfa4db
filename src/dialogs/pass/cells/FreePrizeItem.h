#pragma once

#include "dialogs/pass/cells/PrizeItem.h"
#include "ui/buttons/AnimatedButton.h"

namespace dialogs {

/// Has a canvas of its own, so that a tutorial can lift it. Further fields: `canvas`, `animatedButton`.
class FreePrizeItem final : public PrizeItem {
public:
    void Describe(Fields& fields) override;

    ui::AnimatedButton& GetAnimatedButton() const { return *_animatedButton; }

    void SetSortingLayer(std::string_view layer) override;
    /// The canvas goes two orders higher, the icons three.
    void SetSortingOrder(int order) override;
    void SetSortingLayerAndOrder(std::string_view layer, int order);
    std::string GetSortingLayer() const { return _canvas->GetSortingLayer(); }
    int GetSortingOrder() const { return _canvas->GetSortingOrder(); }

private:
    Ref<Canvas> _canvas;
    Ref<ui::AnimatedButton> _animatedButton;
};

}  // namespace dialogs
