/*
 * Runs the board between levels. Init wires the play button, the dialogs and the farm to it; after
 * that OnEnableBoard brings up the home screen, the return checks and the tutorials, and PlayGame
 * takes the heart and hands over to the game board. IsEnable, the ignore time and the number of
 * dialogs decide together whether clicks and screen changes get through. Dialogs that need the
 * whole screen hide the interface through the two dialog handlers.
 */
#include "mainboard/MainBoard.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/locations/LocationsScreen.h"
#include "mainboard/navigation/MainBoardInterface.h"
#include "mainboard/screens/ScreensController.h"
#include "state/User.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"
#include "ui/panels/CoinsPanel.h"
#include "ui/panels/HeartsPanel.h"
#include "ui/panels/StarPanel.h"

namespace mainboard {

using frame::Root;
using ui::TypeDialog;

REGISTER_COMPONENT(MainBoard);

namespace {

bool ClearsTheInterface(TypeDialog type) {
    return type == TypeDialog::PersonsDialog || type == TypeDialog::GettingAnimal;
}

}  // namespace

// Nothing is tested for null here, so the main scene and its board must exist before the first
// call. The same holds for Home and the screens.
MainBoard& TheBoard() {
    return *Root().MainScene().MainBoard;
}

MainScreen& Home() {
    return *TheBoard().ScreensController->MainScreen;
}

void MainBoard::Describe(Fields& fields) {
    fields("screensController", ScreensController);
    fields("mainBoardInterface", MainBoardInterface);
    fields("startLevelButton", _startLevelButton);
}

void MainBoard::Init() {
    farm::Farm& farm = *Root().MainScene().Farm;
    MainBoardInterface->Init();
    ScreensController->Init();
    farm.Init();
    _mainBoardTutorial.Init();
    Bind(_startLevelButton->GetButton(), {this, &MainBoard::PlayGame});
    Root().DialogsController().OnShowDialog.Subscribe(this, &MainBoard::OnShowDialog);
    Root().DialogsController().OnHideDialog.Subscribe(this, &MainBoard::OnHideDialog);
    farm.OnStartLoadLocation.Subscribe(this, &MainBoard::OnStartLoadLocation);
}

void MainBoard::OnEnableBoard(bool smoothly, float delay) {
    IsEnable = true;
    // IsIdle stays false until this time has run out, which holds back clicks and screen changes
    // while the board appears.
    SetIgnoreTime(delay);
    MainBoardInterface->OnEnableBoard(smoothly, delay);
    ScreensController->OnEnableBoard(smoothly, delay);
    ScreensController->ChangeScreenById(HomeScreenId, false, smoothly);

    // Rewards may still be flying to their panels. With 1.5 seconds of flight left and a delay of
    // 0.5, the farm and the next tutorial both get 2 seconds.
    const float afterFlights = Home().GetMaxLeftTimeFlyItems() + delay;
    Root().MainScene().Farm->OnEnableMainBoard(smoothly, afterFlights);
    // Due lessons are gathered first, then the checks open or queue their dialogs, and only then
    // is a lesson asked for. That puts the dialogs ahead of it, and OpenNextTutorial drops a
    // lesson that the checks have made out of date.
    _mainBoardTutorial.OnEnableBoard();
    RunReturnChecks();
    _mainBoardTutorial.OpenNextTutorial(afterFlights);
    Root().MainScene().CheckNeedEnableBanner();
    // Cleared last, so CanChangeScreen is false throughout the first enabling. Until then
    // OnDisableBoard also leaves the current screen alone.
    IsFirstEnable = false;
}

float MainBoard::OnDisableBoard(bool smoothly) {
    // Goes first, so that PlayGame and the dialog handlers ignore whatever the steps below set
    // off.
    IsEnable = false;
    // A level is played over the farm, even when Play was caught as the home screen slid away.
    if (!IsFirstEnable) ScreensController->ChangeScreenById(HomeScreenId, false, false);
    MainBoardInterface->OnDisableBoard(smoothly);
    ScreensController->OnDisableBoard(smoothly);
    Root().MainScene().Farm->OnDisableMainBoard(smoothly);
    return 0;
}

void MainBoard::Update() {
    Board::Update();
    InactivityTime = Input::WentDown() ? 0 : InactivityTime + Time::Delta();
}

bool MainBoard::GameObjectClickHandler(Node* selectedObj) {
    // The base handler runs even when the board is not idle; only its answer is then overruled.
    return Board::GameObjectClickHandler(selectedObj) && IsIdle();
}

bool MainBoard::IsIdle() const {
    return IgnoreTimeLeft() <= 0 && Root().DialogsController().GetCountDialogs() == 0;
}

bool MainBoard::CanChangeScreen() const {
    return IsEnable && !IsFirstEnable && IsIdle() && !ScreensController->LocationsScreen->IsViewingLocation();
}

bool MainBoard::IsStoryOnShow() {
    return std::ranges::any_of(Root().DialogsController().Dialogs(), ClearsTheInterface, &ui::Dialog::GetTypeDialog);
}

void MainBoard::PlayGame() {
    // What follows a purchase on the farm must not open over a level.
    farm::Location* location = farm::CurrentLocation();
    // Tested before the heart is taken, so a refused press costs nothing. Without a current
    // location there is no purchase to wait for.
    if (!IsEnable || (location && !location->CheckAllActionAfterBuildComplete())) return;
    state::User& user = Root().User();
    if (user.LevelCostsHeart()) {
        // With no heart left the player gets the offer instead: nothing is deducted and no level
        // starts.
        if (!user.IsHaveCountHearts(1)) return BuyHeartsDialog();
        user.DecrementCountHearts(1, true);
    }
    CheckBuildingsAvailableBeforeLevel();
    Root().MainScene().EnableGameBoard(true, 0.5f);
}

void MainBoard::CheckBuildingsAvailableBeforeLevel() const {
    if (farm::IsAnythingAffordable()) {
        Root().User().BuildingsAvailableBeforeLevel();
    } else {
        Root().User().BuildingsNotAvailableBeforeLevel();
    }
}

// The second value may be null, so callers have to test the button before they bump it.
std::pair<Node*, ui::AnimatedButton*> MainBoard::GetDummyToFlyItem(ui::TypeItem typeItem) const {
    using enum ui::TypeItem;
    const MainScreen& home = Home();
    switch (typeItem) {
        case Coin: return {&home.CoinsPanel->CoinDummy(), &home.CoinsPanel->GetAnimatedButton()};
        case Star: return {&home.StarPanel->StarDummy(), &home.StarPanel->GetAnimatedButton()};
        // Unlimited hearts share the landing place of ordinary ones.
        case UnlimitedHearts:
        case Heart: return {&home.HeartsPanel->HeartDummy(), &home.HeartsPanel->GetAnimatedButton()};
        case Undo:
        case Shuffle:
        case Boomerang:
        case Bomb:
        case AddSlot:
            // Boosters have no panel on the home screen, so they land on the navigation bar's Main
            // button. If the bar has no such button, the fallback below takes over.
            if (auto* button = MainBoardInterface->ScreensNavigationBar->GetButtonByType(TypeNavigationButton::Main)) {
                return {&button->Dummy(), &button->GetAnimatedButton()};
            }
            break;
        case None: break;
    }
    // Reached for None and for a missing Main button. The item still gets a valid node to fly to,
    // the board's own, but no button.
    frame::Log::Assert("[MainBoard] no place for this item to land");
    return {&GetNode(), nullptr};
}

void MainBoard::ShowInterface(bool smoothly) {
    Home().Show(smoothly, 0);
    // Late, because the first conversation leads straight into a level.
    _startLevelButton->ShowScale(smoothly, 0.5f);
    MainBoardInterface->ScreensNavigationBar->Show(smoothly, 0);
}

void MainBoard::HideInterface(bool smoothly) {
    Home().Hide(smoothly, 0);
    // It would show through where these dialogs have their own buttons.
    _startLevelButton->HideScale(smoothly);
    MainBoardInterface->ScreensNavigationBar->Hide(smoothly);
}

void MainBoard::OnShowDialog(TypeDialog type) {
    if (IsEnable && ClearsTheInterface(type)) HideInterface(true);
}

void MainBoard::OnHideDialog(TypeDialog type) {
    // When a conversation and a new animal follow each other, the interface stays hidden as long
    // as one of them is still listed.
    if (IsEnable && ClearsTheInterface(type) && !IsStoryOnShow()) ShowInterface(true);
}

void MainBoard::OnStartLoadLocation() {
    // The switch is not smooth, so the home screen is in place at once when a location starts to
    // load.
    ScreensController->ChangeScreenById(HomeScreenId, false, false);
}

}  // namespace mainboard
