#pragma once

#include <vector>

#include "frame/GameObjectInfo.h"
#include "frame/Interactable.h"
#include "level/hud/BoosterButton.h"
#include "ui/dialog/TypeDialog.h"

namespace engine {
class Text;
}

namespace level {

class LevelCounter;
class Timer;

/// The bars above and below the chips. Fields: `safeAreaContainer`, `topHud`, `bottomHud`, `boostersContainer`,
/// `levelLabel`, `settingsButton`, `boosterButtons`.
class GameBoardInterface final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    void Init();
    void OnEnableBoard();
    void OnDisableBoard(bool smoothly);

    /// Removes the timer or the counter, and names the profile's current level.
    void ClearTopHud();
    void CreateTimer();
    void CreateLevelCounter(int countLevels);
    /// Neither does anything while its widget is absent.
    void UpdateTimer(float time);
    void UpdateCountCompletedLevels(int levelsLeft);

    /// Null for None.
    BoosterButton* GetBoosterButtonByType(TypeBooster type) const;
    void UpdateBoosterButtons();
    void EnableInteractableBoosterButtons(bool enable);
    void SetEnableBooster(TypeBooster type, bool enable);
    void SetEnableAllBoosters(bool enable);
    /// Shows only what the player's level has unlocked.
    void UpdateEnableElements();
    /// Says why the booster cannot be used now.
    void CreateWarningPanel(TypeBooster type);

    void ShowTopHud(bool smoothly, float delay = 0, Callback onComplete = {});
    void ShowBottomHud(bool smoothly, float delay = 0, Callback onComplete = {});
    void HideTopHud(bool smoothly, Callback onComplete = {});
    void HideBottomHud(bool smoothly, Callback onComplete = {});
    /// Both bars, smoothly.
    void ShowHud();
    void HideHud();

    bool IsTopHudShown = false, IsBottomHudShown = false;
    float HeightTopHud = 0, HeightBottomHud = 0;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void InitGameObjectInfos();
    void OnOpenSettingsDialog();
    void OnShowDialog(ui::TypeDialog type);
    void OnHideAllDialogs(ui::TypeDialog type);

    Ref<Node> _safeAreaContainer, _topHud, _bottomHud, _boostersContainer;
    Ref<Text> _levelLabel;
    Ref<Button> _settingsButton;
    std::vector<Ref<BoosterButton>> _boosterButtons;
    frame::GameObjectInfo _topHudInfo, _bottomHudInfo, _boostersContainerInfo;
    Ref<Timer> _timer;
    Ref<LevelCounter> _levelCounter;
};

}  // namespace level
