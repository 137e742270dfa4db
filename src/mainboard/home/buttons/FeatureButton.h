#pragma once

#include "ui/buttons/ButtonParts.h"
#include "ui/items/GameItem.h"

namespace engine {
class Text;
}

namespace mainboard {

/// A button in a side column of the home screen, which handles its taps. Field: `gameItem`.
class FeatureButton : public Component, public ui::ButtonParts {
public:
    void Describe(Fields& fields) override;

    ui::GameItem& GetGameItem() const { return *_gameItem; }
    Vec2 GetSizeButton() const { return GetNode().Size(); }
    void SetSortingLayerAndOrder(std::string_view layer, int order) const;
    void SetSortingLayer(std::string_view layer) const { _animatedButton->SetSortingLayer(layer); }
    void SetSortingOrder(int order) const { _animatedButton->SetSortingOrder(order); }

    /// Unseen, but keeping its place in the column.
    void Conceal() const;
    void PopIn() const;
    /// Shrinks away and is destroyed.
    void Remove() const;

    /// A bar's picture has blank ends, so a progress from 0 to 1 fills only the part between them.
    static float GetOptimalProgressFilled(float progress) { return Lerp(0.072f, 0.915f, Clamp01(progress)); }

protected:
    FeatureButton() = default;

private:
    Ref<ui::GameItem> _gameItem;
};

}  // namespace mainboard
