#pragma once

#include "ui/buttons/ButtonParts.h"

namespace mainboard {

enum class TypeNavigationButton { None, MoreGame, Strore, Main, Locations, Settings };

/// Its icon rises and grows while it is selected. Fields: `type`, `disableIcon`, `enableIcon` (optional: shown in its
/// place while selected), `dummy`, `needScaleIcon`.
class ScreensNavigationButton final : public Component, public ui::ButtonParts {
public:
    void Describe(Fields& fields) override;

    TypeNavigationButton Type() const { return _type; }
    /// Where flying boosters land.
    Node& Dummy() const { return *_dummy; }

    void SetActive(bool active, bool smoothly);
    void SetButtonWidth(float width, bool smoothly);

private:
    TypeNavigationButton _type = TypeNavigationButton::None;
    Ref<Node> _enableIcon, _disableIcon, _dummy;
    bool _needScaleIcon = true;
    TweenSlot _moveLtd, _scaleLtd, _sizeLtd;
};

}  // namespace mainboard
