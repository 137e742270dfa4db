#pragma once

#include "mainboard/navigation/ScreensNavigationBar.h"

namespace engine {
class Text;
}

namespace mainboard {

/// What stays put while the screens move. It also keeps the level's number up to date.
class MainBoardInterface final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();
    void OnEnableBoard(bool smoothly, float delay) const { ScreensNavigationBar->Show(smoothly, delay); }
    void OnDisableBoard(bool smoothly) const { ScreensNavigationBar->Hide(smoothly); }

    Ref<mainboard::ScreensNavigationBar> ScreensNavigationBar;

private:
    void UpdateLevelLabel() const;

    Ref<Node> _safeAreaContainer;
    Ref<Text> _currentLevelLabel;
};

}  // namespace mainboard
