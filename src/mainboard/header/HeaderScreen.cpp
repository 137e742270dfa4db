#include "mainboard/header/HeaderScreen.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(HeaderScreen);

namespace {
constexpr float RoofTileWidth = 360;
}  // namespace

void HeaderScreen::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields.Optional("roof", _roof);
    fields("signboard", _signboard);
}

void HeaderScreen::Init(Vec2 sizeScreen) {
    _signboard->Init();
    if (!_roof) return;

    // Whole tiles, stretched a little, so that the pattern is never cut at the screen's edge.
    Size = {std::max(1.f, std::floor(sizeScreen.x / RoofTileWidth)) * RoofTileWidth, _roof->Size().y};
    _roof->SetSize(Size);
    _roof->SetLocalPositionX(0);
    _roof->SetLocalScaleX(sizeScreen.x / Size.x);
}

void HeaderScreen::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    _signboard->SetSortingLayer(layer);
}

void HeaderScreen::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    _signboard->SetSortingOrder(order + 100);
}

}  // namespace mainboard
