#pragma once

#include "mainboard/header/Signboard.h"

namespace mainboard {

/// The roof across the top of a screen, and the signboard that hangs from it. Fields: `canvas`, `roof`, `signboard`.
class HeaderScreen final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;
    void Init(Vec2 sizeScreen);

    Signboard& GetSignboard() const { return *_signboard; }
    /// The signboard follows, 100 orders above the roof.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

    /// Of the roof, before it is stretched to the screen's width.
    Vec2 Size{};

private:
    Ref<Node> _roof;
    Ref<Signboard> _signboard;
};

}  // namespace mainboard
