#pragma once

#include "ui/dialog/PanelDialog.h"

namespace ui {
class BuyCombinationsButton;
class Fade;
}  // namespace ui

// The two dialogs that sell the gold pass, above the season pass.
namespace dialogs {

/// Further fields: `buyCombinationsButton`, `fade`, `owned` (optional; replaces the button for the pass's owner).
class BattlePasBuyDialog : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Buy();

protected:
    void OnShownComplete() override;

private:
    void OnPanelClosing() override;

    Ref<ui::BuyCombinationsButton> _buyCombinationsButton;
    Ref<ui::Fade> _fade;
    Ref<Node> _owned;
};

/// Explains the season pass as well. Further field: `contentAnimator`.
class BattlePasAboutDialog final : public BattlePasBuyDialog {
public:
    void Describe(Fields& fields) override;

private:
    void OnShownComplete() override;

    Ref<Animator> _contentAnimator;
};

}  // namespace dialogs
