#pragma once

#include "level/boosters/BoosterDialog.h"

namespace level {

/// Introduces a booster at the start of a level. Its `closeButton` is the one that says to continue.
class DescriptionBoosterDialog final : public BoosterDialog {
public:
    using BoosterDialog::Init;
    void Init(TypeBooster typeBooster);

private:
    void OnPanelClosing() override;
};

}  // namespace level
