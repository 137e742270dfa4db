#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Back to front. "Default" lies behind all; "Overlay" is for the global fade, "System" for adverts and store sheets.
inline constexpr std::array<std::string_view, 10> SortingLayers = {
    "Default",    "Location",           "OverLocation", "ViewBuild", "MainBoardInterface",
    "ChipsLayer", "GameBoardInterface", "Dialogs",      "Overlay",   "System"};

/// Something that may have a place of its own in the drawing order. Until its layer or order is set it is drawn in
/// tree order with its surroundings. Fields: `sortingLayer` (inherited when absent) and `order`.
class Sortable : public DrawingComponent {
public:
    void Describe(Fields& fields) override;

    bool OverridesSorting() const { return _overrides; }
    void SetOverrideSorting(bool overrides) { _overrides = overrides; }
    /// Its own, or that of the nearest canvas or group above.
    std::string GetSortingLayer() const;
    int GetSortingOrder() const;
    /// An empty name inherits the layer again.
    void SetSortingLayer(std::string_view layer);
    void SetSortingOrder(int order);
    void SetSortingLayerAndOrder(std::string_view layer, int order);

    /// Puts its own place, if it has one, into the state.
    void ApplySorting(DrawState& state) const;

private:
    DrawState Resolved() const;

    int _layer = -1;
    int _order = 0;
    bool _overrides = false;
};

/// Gives its node and everything below a place among all canvases, even from inside a sorting group.
class Canvas final : public Sortable {
public:
    void Describe(Fields& fields) override;
    void ModifyDraw(DrawState& state) override;

private:
    bool _ignoreMasks = false;
};

/// Sorts everything below it among itself, then places it all as one piece. For rigs and chips.
class SortingGroup final : public Sortable {
public:
    void ModifyDraw(DrawState& state) override;
};

/// Fades everything below it, and can let presses pass through.
class CanvasGroup final : public DrawingComponent {
public:
    void Describe(Fields& fields) override;
    void ModifyDraw(DrawState& state) override;
    bool AcceptsHit(Vec2) const override { return _blocksRaycasts; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};

}  // namespace engine
