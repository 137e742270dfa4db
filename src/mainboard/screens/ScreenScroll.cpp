/*
 * Turns touches into paging and moves the container that holds the screens. Update passes one
 * press at a time to Follow, and when the press ends Release picks the screen to settle on. The
 * _scrollNow flag brackets the movement, so a drag and the tween that settles it count as one
 * scroll with one start and one end notice.
 */
#include "mainboard/screens/ScreenScroll.h"

#include "engine/controls/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/navigation/MainBoardInterface.h"
#include "mainboard/screens/ScreensController.h"

namespace mainboard {

REGISTER_COMPONENT(ScreenScroll);

namespace {

ScreensNavigationBar& Bar() {
    return *TheBoard().MainBoardInterface->ScreensNavigationBar;
}

/// An open offer is paid for by dragging its icon, which is no swipe.
bool IsOfferOpenOnFarm() {
    farm::Location* location = farm::CurrentLocation();
    return Home().IsEnable && location && location->IsAnyBuilderOpen();
}

}  // namespace

void ScreenScroll::Describe(Fields& fields) {
    fields("screens", _screens);
    fields("safeSwipeDistance", _safeSwipeDistance);
    fields("needForceToChangeScreen", _needForceToChangeScreen);
}

void ScreenScroll::ChangeScreenById(int id, bool fromNavigationBar, bool smoothly) {
    // Drops a press still held, so the finger cannot drag against the coming move until it is
    // pressed anew.
    _touch.reset();
    // A flick at either end makes GetIdNearestScreen ask for -1 or 5, which become 0 and 4 here.
    _currentScreen = std::clamp(id, 0, ScreensController::CountScreens - 1);
    MoveContainerToPosition(RestingX(_currentScreen), smoothly);
    if (!fromNavigationBar) Bar().SelectButton(_currentScreen, true, smoothly);
}

void ScreenScroll::Update() {
    // A dialog that opens in mid-swipe counts as letting go, or the screens would be left halfway.
    const bool isTouched = frame::GetTouchCount() > 0 && TheBoard().CanChangeScreen() && !frame::IsTouchOverButton();
    if (_touch && (!isTouched || Input::WentDown())) {
        // Release can reset _touch through ChangeScreenById, so it is given a copy. A new press in
        // the same frame also closes the old one here before another starts.
        const Touch touch = *_touch;
        _touch.reset();
        Release(touch);
    }
    if (!isTouched) return;

    const Vec2 position = frame::GetPositionTouch();
    if (_touch) return Follow(*_touch, position);
    if (!Input::WentDown() || IsOfferOpenOnFarm()) return;
    _touch = Touch{.start = position, .current = position};
    _moveLTD.Cancel(true);
}

void ScreenScroll::Follow(Touch& touch, Vec2 position) {
    using enum Touch::Kind;
    touch.time += Time::Delta();
    const Vec2 step = position - touch.current;
    // Inside the dead zone touch.current stays at the start, so step is the whole distance and the
    // first paging frame makes up for it. The kind then holds until release: with a limit of 50, a
    // step of (30, 45) is about 54 long and vertical.
    if (touch.kind == Undecided && glm::length(step) > _safeSwipeDistance) {
        touch.kind = std::abs(step.y) > std::abs(step.x) ? Vertical : Paging;
    }
    if (touch.kind != Paging) return;

    StartScroll();
    touch.speed = (touch.start.x - position.x) / touch.time;
    touch.current = position;
    Node& container = *_screens->Container;
    container.SetLocalPositionX(_screens->GetAvailableXPositionContainer(container.LocalPosition().x + step.x));
    Bar().SetMarkerPosition(step.x / Screen::Width());
    Scroll();
}

void ScreenScroll::Release(const Touch& touch) {
    if (touch.kind != Touch::Kind::Paging) return CheckNeedMoveContainerToCenterScreen();
    ChangeScreenById(TheBoard().CanChangeScreen() ? GetIdNearestScreen(touch.speed) : _currentScreen, false, true);
}

int ScreenScroll::GetIdNearestScreen(float swipeSpeed) const {
    const auto distance = [this](int id) {
        return std::abs(_screens->GetXPositionContainerByScreenId(id) - _screens->Container->LocalPosition().x);
    };
    int nearest = 0;
    for (int id = 1; id < ScreensController::CountScreens; ++id) {
        if (distance(id) < distance(nearest)) nearest = id;
    }
    // A short, quick swipe leaves the nearest screen unchanged, so speed decides: at 400 with a
    // limit of 300, screen 2 gives way to 3. A drag that already reached another screen gets no
    // extra step.
    const bool isFlick = nearest == _currentScreen && std::abs(swipeSpeed) > _needForceToChangeScreen;
    return isFlick ? nearest + (swipeSpeed > 0 ? 1 : -1) : nearest;
}

void ScreenScroll::CheckNeedMoveContainerToCenterScreen() {
    const float x = RestingX(_currentScreen);
    // Within 0.3 nothing starts, so a plain tap on a settled screen raises no scroll notices.
    if (std::abs(_screens->Container->LocalPosition().x - x) >= 0.3f) MoveContainerToPosition(x, true);
}

void ScreenScroll::MoveContainerToPosition(float x, bool needTween) {
    _moveLTD.Cancel(true);
    StartScroll();
    _moveLTD.Play(TweenMoveLocalX(*_screens->Container, x, 0.5f)
                      .Eased(Ease::OutQuint)
                      .OnUpdate({this, [this](float) { Scroll(); }})
                      .Then(this, &ScreenScroll::EndScroll),
                  needTween);
}

float ScreenScroll::RestingX(int id) const {
    return _screens->GetAvailableXPositionContainer(_screens->GetXPositionContainerByScreenId(id));
}

void ScreenScroll::StartScroll() {
    if (!std::exchange(_scrollNow, true)) _screens->OnStartScroll();
}

void ScreenScroll::Scroll() const {
    if (_scrollNow) _screens->OnScroll();
}

void ScreenScroll::EndScroll() {
    // The last notice goes out while _scrollNow is still set, since Scroll is silent without it,
    // and before OnEndScroll, because GameScreen::OnScroll would mark the page as scrolling again.
    Scroll();
    if (std::exchange(_scrollNow, false)) _screens->OnEndScroll();
}

}  // namespace mainboard
