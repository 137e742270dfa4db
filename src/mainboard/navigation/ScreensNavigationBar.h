#pragma once

#include <vector>

#include "frame/GameObjectInfo.h"
#include "frame/Interactable.h"
#include "mainboard/navigation/ScreensNavigationButton.h"
#include "mainboard/navigation/ScreensNavigationMarker.h"

namespace mainboard {

/// A button for each screen, in their order. Fields: `marker`, `buttons`, `activeSizeCoeff` (how much wider the
/// selected one is).
class ScreensNavigationBar final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    void Init();

    /// Does nothing on the first level.
    void Show(bool smoothly, float delay);
    void Hide(bool smoothly);
    static bool NeedLockShowNavigationBar();

    /// Unless the change comes `fromScrollScreen`, the screens follow.
    void SelectButton(int id, bool fromScrollScreen, bool smoothly);
    /// `delta` is the finger's move in this frame, in screen widths.
    void SetMarkerPosition(float delta) const;
    /// Null when there is none.
    ScreensNavigationButton* GetButtonByType(TypeNavigationButton type) const;

    float BarWidth = 0, BarHeight = 0;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;

    Ref<ScreensNavigationMarker> _marker;
    std::vector<Ref<ScreensNavigationButton>> _screensNavigationButtons;
    float _activeSizeCoeff = 1.3f;
    float _buttonWidth = 0, _activeButtonWidth = 0;
    frame::GameObjectInfo _navigationBarInfo;
};

}  // namespace mainboard
