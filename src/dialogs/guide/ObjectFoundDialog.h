#pragma once

#include "ui/dialog/Dialog.h"

// clang-format off
namespace farm { class FoundObject; }
namespace ui { class AnimatedButton; }
// clang-format on

namespace dialogs {

/// Presents a keepsake: it flies out of its building into the middle, shows off, and waits for a tap.
class ObjectFoundDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    /// The flight bends towards the point, if there is one. The object goes with the dialog.
    void Init(farm::FoundObject& foundObject, Node* pointForBuildCurveFoundObject);
    bool Hide(bool needRemove = true) override;
    void OnChangeSafeArea(bool) override {}

private:
    void OnShownComplete() override { StartFlyObject(); }
    bool EmptyClickHandler() override;
    void StartFlyObject();
    std::array<Vec2, 4> BuildCurveForMove() const;
    void OnFlyObjectComplete();
    void OnActionFoundObjectComplete();
    void Close();

    Ref<Node> _dummyToObject;
    Ref<ui::AnimatedButton> _continueButton;
    bool _actionFoundObjectComplete = false;
    Ref<farm::FoundObject> _foundObject;
    Ref<Node> _pointForBuildCurveFoundObject;
};

}  // namespace dialogs
