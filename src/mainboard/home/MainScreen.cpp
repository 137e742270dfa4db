/*
 * Runs the home screen: it sets up the counters and the three sliding groups, shows and hides
 * them, and places the farm's builder objects between them. When the board is enabled the groups
 * slide in first, the won icons fly once they are there, and dialogs for new features wait for
 * both. The times of these steps are kept as seconds left, which Update counts down. Init must run
 * before anything is shown, because the groups take their resting places from it.
 */
#include "mainboard/home/MainScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "farm/builder/BuilderObject.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/extensions/Transform.h"
#include "frame/utilities/CustomRect.h"
#include "mainboard/MainBoard.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/panels/CoinsPanel.h"
#include "ui/panels/HeartsPanel.h"
#include "ui/panels/StarPanel.h"

namespace mainboard {

using frame::Direction;
using frame::Root;

REGISTER_COMPONENT(MainScreen);

namespace {

// Columns settle at order 0 and feature buttons with a canvas of their own at 5, so 100 clears
// both.
constexpr int OrderAboveColumns = 100;
constexpr float BuilderMargin = 50;
/// The first level that no tutorial leads the player into.
constexpr int LevelWithBlinkingPlayButton = 3;

}  // namespace

void MainScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("topHud", _topHud);
    fields("leftHud", _leftHud);
    fields("rightHud", _rightHud);
    fields("builderObjectsContainer", _builderObjectsContainer);
    fields("coinPanel", CoinsPanel);
    fields("heartsPanel", HeartsPanel);
    fields("starPanel", StarPanel);
    fields("startLevelButton", StartLevelButton);
    fields("timeToHideAndShowHud", _timeToHideAndShowHud);
}

void MainScreen::Init(float width, float height) {
    GameScreen::Init(width, height);
    CoinsPanel->Init();
    HeartsPanel->Init();
    StarPanel->Init();
    StarPanel->SetSortingLayerAndOrder(InterfaceLayer, OrderAboveColumns);

    _left.Init(*_leftHud, GetNode(), Direction::Left, _timeToHideAndShowHud);
    _right.Init(*_rightHud, GetNode(), Direction::Right, _timeToHideAndShowHud);
    // The top group hides further out than the side columns, by the largest shift of the safe
    // area.
    _top.Init(*_topHud, GetNode(), Direction::Up, _timeToHideAndShowHud, state::GameSettings::MaxShiftSafeArea);
    HeightTopHud = _topHud->Size().y;

    Bind(CoinsPanel->GetButton(), {&TheBoard(), &MainBoard::OpenStoreScreen});
    Bind(HeartsPanel->GetButton(), {&TheBoard(), &MainBoard::BuyHeartsDialog});
    Bind(StarPanel->GetButton(), {&TheBoard(), &MainBoard::OpenPlayToBuildFarm});
}

void MainScreen::OnEnableBoard(bool smoothly, float delay) {
    StartLevelButton->ShowScale(smoothly, delay);
    // Show answers with the longest of all three groups, not just the top one. The flights take it
    // as their delay, so that no icon sets off towards a panel that is still moving.
    TimeToShowTopHud = Show(smoothly, delay);
    TimeFlyStarInChest = StartFlyStar(TimeToShowTopHud);
    TimeFlyCoinInPanel = StartFlyCoinToCoinPanel(TimeToShowTopHud);
    TimeFlyBattlePasKeyInButton = StartFlyBattlePasKeyToButton(TimeToShowTopHud);

    // With groups in after 0.4 s and the last icon landing at 1.6 s, the dialogs for the roulette
    // and the offers wait 1.6 s.
    const float untilSettled = std::max(TimeToShowTopHud, GetMaxLeftTimeFlyItems());
    CreateStarChestButtonIfNeed();
    CreateRouletteButtonIfNeed(untilSettled, false);
    CreateEventOfferButtonIfNeed(untilSettled, false);
    CreateBattlePasButtonIfNeed();
    CreateMoneyBoxButtonIfNeed();
}

void MainScreen::OnDisableBoard(bool smoothly) {
    StartLevelButton->HideScale(smoothly);
    Hide(smoothly, 0);
}

float MainScreen::Show(bool smoothly, float delay, Callback onComplete) {
    // The count of 2 stands for the top group and the side pair. Each reports once even if nothing
    // moves, so the completion is not left waiting for a column that is already in.
    const Callback done = Countdown(2, std::move(onComplete));
    return std::max({_top.Show(smoothly, delay, done), ShowLeftAndRightHud(smoothly, delay, done)});
}

float MainScreen::Hide(bool smoothly, float delay) {
    return std::max({_top.Hide(smoothly, delay), HideLeftAndRightHud(smoothly, delay)});
}

float MainScreen::ShowLeftAndRightHud(bool smoothly, float delay, Callback onComplete) {
    const Callback done = Countdown(2, std::move(onComplete));
    return std::max({_left.Show(smoothly, delay, done), _right.Show(smoothly, delay, done)});
}

float MainScreen::HideLeftAndRightHud(bool smoothly, float delay) {
    return std::max({_left.Hide(smoothly, delay), _right.Hide(smoothly, delay)});
}

void MainScreen::Update() {
    GameScreen::Update();
    for (float* left : {&TimeToShowTopHud, &TimeFlyStarInChest, &TimeFlyCoinInPanel, &TimeFlyBattlePasKeyInButton,
                        &_delayBeforeBlinkPlayButton}) {
        *left = std::max(0.f, *left - Time::Delta());
    }
    // The check comes after the countdown, so a pause that runs out in this frame no longer holds
    // the blink back.
    CheckNeedBlinkPlayButton();
}

void MainScreen::CheckNeedBlinkPlayButton() {
    const MainBoard& board = TheBoard();
    if (IsEnable && board.IsEnable && board.IsIdle() && board.InactivityTime >= 5 && _delayBeforeBlinkPlayButton <= 0 &&
        Root().User().GetCurrentLevelId() == LevelWithBlinkingPlayButton) {
        // Inactivity goes on growing past 5 s, so without this pause the button would start a new
        // blink in every frame. As it is, a player idle from 0 sees one at about 5 s, 8 s and 11
        // s.
        _delayBeforeBlinkPlayButton = 3;
        StartLevelButton->PlayBlinkAnimation();
    }
}

void MainScreen::OnEnableScreen() {
    // A repeated call stops here, so the farm is not told twice and the blink pause is not reset.
    if (IsEnable) return;
    GameScreen::OnEnableScreen();
    _delayBeforeBlinkPlayButton = 0;
    Root().MainScene().Farm->OnEnableScreen();
}

void MainScreen::AddBuilderObjects(farm::BuilderObject& builder, Vec2 worldPosition) const {
    Node& node = builder.GetNode();
    // The parent is set first, as the position below is local to the container.
    node.SetParent(*_builderObjectsContainer);
    node.SetLocalScale(1);
    node.SetLocalPosition(GetSafePositionForBuilder(builder, worldPosition));
    builder.SetSortingLayerAndOrder(InterfaceLayer, OrderAboveColumns);
}

Vec2 MainScreen::GetSafePositionForBuilder(const farm::BuilderObject& builder, Vec2 worldPosition) const {
    const Node& container = *_builderObjectsContainer;
    frame::CustomRect place{container.ToLocal(worldPosition), builder.Size};
    // Local coordinates are measured from the container's centre. A width of 1000 with the margin
    // of 50 lets the object reach from -450 to 450.
    const Vec2 reach = container.Size() / 2.f - BuilderMargin;
    if (place.XMin() < -reach.x) place.SetXMin(-reach.x);
    if (place.YMax() > reach.y) place.SetYMax(reach.y);
    if (place.XMax() > reach.x) place.SetXMax(reach.x);
    if (place.YMin() < -reach.y) place.SetYMin(-reach.y);

    const Affine toLocal = container.World().Inverse();
    // The columns' resting rectangles are used, so the answer is the same while they are hidden or
    // sliding.
    const Rect left = toLocal * _left.ShownRect(), right = toLocal * _right.ShownRect();
    // A column blocks only what reaches above its lower edge; an object wholly below it may stay
    // at the side. With the left column ending at -400, an object whose left edge is at -450 has
    // that edge set to -400.
    if (place.XMin() < left.max.x && place.YMax() > left.min.y) place.SetXMin(left.max.x);
    if (place.XMax() > right.min.x && place.YMax() > right.min.y) place.SetXMax(right.min.x);
    return place.Position;
}

}  // namespace mainboard
