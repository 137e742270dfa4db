#pragma once

#include "engine/scene/Node.h"
#include "level/TypeBooster.h"
#include "ui/buttons/ButtonParts.h"

namespace ui {
class ButtonEventHandler;
class PriceItem;
}  // namespace ui

namespace level {

/// Fields: `typeBooster`, `priceItem`, `dummyToCreateBooster`, `buttonEventHandler`.
class BoosterButton final : public Component, public ui::ButtonParts {
public:
    void Describe(Fields& fields) override;

    TypeBooster GetTypeBooster() const { return _typeBooster; }
    /// Where a booster comes out and a flying one lands.
    Node& DummyToCreateBooster() const { return *_dummyToCreateBooster; }

    /// A count of 0 shows as a plus.
    void SetCount(int count);
    void SetUnlimited();
    void SetEnableInteractable(bool enable);
    /// Never shortens the time left.
    void SetIgnoreTime(float time) { IgnoreTimeLeft = std::max(IgnoreTimeLeft, time); }

    float IgnoreTimeLeft = 0;

private:
    void Update() override;

    TypeBooster _typeBooster = TypeBooster::None;
    Ref<ui::ButtonEventHandler> _buttonEventHandler;
    Ref<ui::PriceItem> _priceItem;
    Ref<Node> _dummyToCreateBooster;
};

}  // namespace level
