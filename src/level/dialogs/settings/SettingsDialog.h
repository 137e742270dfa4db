#pragma once

#include "ui/dialog/PanelDialog.h"

namespace ui {
class ToggleButton;
}

namespace level {

class ExitButton;

/// The pause menu of a level: music, sound and vibration, and the way out.
class SettingsDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnChangeSafeArea(bool) override {}

    /// Counts as a lost level.
    void ExitLevel();

private:
    bool EmptyClickHandler() override;
    void InitToggles();
    void InitButtons();

    Ref<ui::ToggleButton> _musicToggle, _soundToggle, _vibrationToggle;
    Ref<ExitButton> _exitButton;
};

}  // namespace level
