#pragma once

#include <string>

#include "frame/Board.h"
#include "mainboard/MainBoardTutorial.h"
#include "state/rewards/RewardsData.h"
#include "ui/dialog/TypeDialog.h"
#include "ui/items/TypeItem.h"

// clang-format off
namespace state { class EventOffer; }
namespace ui { class AnimatedButton; }
// clang-format on

namespace mainboard {

class MainBoardInterface;
class MainScreen;
class ScreensController;

/// The board between levels. It starts them, and on every return opens the dialogs that have become due.
class MainBoard final : public frame::Board {
public:
    /// The delay of an opening that has waited in the queue: the dialog before it has to leave first.
    static constexpr float QueuedDelay = 1;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEnableBoard(bool smoothly, float delay) override;
    float OnDisableBoard(bool smoothly) override;

    /// Takes a heart from level 3 on, or offers hearts when there is none. Does nothing while the board is disabled.
    void PlayGame();
    void CheckBuildingsAvailableBeforeLevel() const;
    /// Where a flying reward lands, and the button that it bumps.
    std::pair<Node*, ui::AnimatedButton*> GetDummyToFlyItem(ui::TypeItem typeItem) const;
    void ShowInterface(bool smoothly);
    void HideInterface(bool smoothly);
    /// No ignore time runs, and no dialog is open or queued.
    bool IsIdle() const;
    /// Idle, enabled, and no location is being viewed.
    bool CanChangeScreen() const;
    /// A conversation or a new animal has the screen to itself.
    static bool IsStoryOnShow();

    // Openers (MainBoardOpeners.cpp). The `Try...` ones wait for the open dialogs.

    void OpenStoreScreen() const;
    void OpenPlayToEarnStars() const;
    void OpenPlayToBuildFarm() const;
    void BuyHeartsDialog() const;
    /// By the conversation's name. False when the dialog cannot be made, so `onHideComplete` will never run.
    bool OpenPersonsDialog(const std::string& content, float delay, Callback onHideComplete = {});
    /// These three only show the rewards, which have been granted already.
    void OpenStarChestDialog(const state::RewardsData& rewardsData, float delay) const;
    void OpenLocationCompletedDialog(const state::RewardsData& rewardsData, bool wasTransitionToNewLocation,
                                     float delay) const;
    void OpenSpecialRewardsDialog(const std::string& headerLabel, const state::RewardsData& rewardsData,
                                  float delay) const;
    void OpenCutScene(float delay) const;
    void OpenRateDialog(float delay) const;
    void OpenComingSoonDialog(float delay) const;
    void OpenRouletteDialog(float delay, Callback onHideComplete = {}) const;
    void OpenOfferDialog(state::EventOffer& eventOffer, float delay, Callback onHideComplete = {}) const;
    void OpenBattlePasDialog(float delay, Callback onHideComplete = {}) const;
    void OpenMoneyBoxDialog(float delay, Callback onHideComplete = {}) const;
    void TryOpenRouletteDialog(float delay, Callback onHideComplete = {});
    void TryOpenOfferDialog(state::EventOffer& eventOffer, float delay, Callback onHideComplete = {});
    void TryOpenBattlePasDialog(float delay, Callback onHideComplete = {});

    // The checks that the farm repeats (MainBoardChecks.cpp).

    void CheckNeedShowPeronDialogAfterTransition(float delay);
    void CheckLocationComplete(float delay);
    void CheckComingSoon();

    Ref<mainboard::ScreensController> ScreensController;
    Ref<mainboard::MainBoardInterface> MainBoardInterface;
    /// Seconds since the last press anywhere.
    float InactivityTime = 0;

private:
    void Update() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnShowDialog(ui::TypeDialog type);
    void OnHideDialog(ui::TypeDialog type);
    void OnStartLoadLocation();

    void RunReturnChecks();
    void CheckNeedTransitionToNewLocation() const;
    void CheckNeedCutScene(float delay) const;
    void CheckStarChestComplete(float delay);
    void CheckNeedShowRateDialog(float delay);
    void CheckLastCastOffers(float delay);
    void CheckLastCastBattlePas(float delay);
    void CheckNeedSpecialRewards(const std::string& eventName, float delay);
    void OpenPersonsDialogAfterTransitionLocation(const std::string& content, float delay);
    static void OpenOrQueue(float delay, Action<float> opening);

    Ref<ui::AnimatedButton> _startLevelButton;
    MainBoardTutorial _mainBoardTutorial;
};

/// The main scene's main board, and its home screen.
MainBoard& TheBoard();
MainScreen& Home();

}  // namespace mainboard
