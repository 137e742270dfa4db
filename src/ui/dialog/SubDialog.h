#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace ui {

/// The inner panel of a dialog, which pops open and collapses. Field: `dialog`, the panel (its own node when absent).
class SubDialog final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowDialog(Callback onComplete = {});
    void HideDialog(bool smoothly, float delay = 0, Callback onComplete = {});

    /// Open or opening.
    bool IsShown() const { return _isShown; }
    /// Neither animation is running.
    bool IsCompleted() const { return !_scaleXDialogLtd.IsRunning() && !_scaleYDialogLtd.IsRunning(); }

private:
    Ref<Node> _dialog;
    TweenSlot _scaleXDialogLtd, _scaleYDialogLtd;
    bool _isShown = true;
};

}  // namespace ui
