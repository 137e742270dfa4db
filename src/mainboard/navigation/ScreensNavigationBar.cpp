/*
 * Keeps a row of buttons, a marker and the screens in step. `Init` works out the widths and the
 * hidden position, which the other methods rely on, so it must run first. A tap goes through
 * `SelectButton`, which asks for the screen and moves the marker, while a drag shifts the marker
 * through `SetMarkerPosition`.
 */
#include "mainboard/navigation/ScreensNavigationBar.h"

#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "mainboard/MainBoard.h"
#include "mainboard/screens/ScreensController.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(ScreensNavigationBar);

namespace {

constexpr float SlideTime = 0.4f;

}  // namespace

void ScreensNavigationBar::Describe(Fields& fields) {
    fields("marker", _marker);
    fields("buttons", _screensNavigationButtons);
    fields("activeSizeCoeff", _activeSizeCoeff);
}

void ScreensNavigationBar::Init() {
    BarWidth = GetNode().Size().x;
    BarHeight = GetNode().Size().y;
    const auto count = static_cast<float>(_screensNavigationButtons.size());
    _activeButtonWidth = _activeSizeCoeff * BarWidth / count;
    // The selected button takes its share and the others split the rest, so at least two are
    // needed. Five buttons in a width of 1000 with a coefficient of 1.3 give 260 for the selected
    // one and 740 / 4 = 185 for the others.
    _buttonWidth = (BarWidth - _activeButtonWidth) / (count - 1);

    _navigationBarInfo = frame::GameObjectInfo(GetNode());
    // Half the height and 100 more below zero: a bar 200 high hides at -200.
    _navigationBarInfo.SetLocalHidePosition({GetNode().LocalPosition().x, -BarHeight / 2 - 100});

    for (int id = 0; const auto& button : _screensNavigationButtons) {
        button->SetActive(false, true);
        // `id` is captured by value, so each button keeps its own number while the loop counts on.
        Bind(button->GetButton(), {this, [this, id] { SelectButton(id, false, true); }});
        ++id;
    }
    _marker->SetWidth(_activeButtonWidth);
}

bool ScreensNavigationBar::NeedLockShowNavigationBar() {
    return frame::Root().User().GetCurrentLevelId() < 2;
}

void ScreensNavigationBar::Show(bool smoothly, float delay) {
    if (NeedLockShowNavigationBar()) return;
    _navigationBarInfo.MoveToInitAnchoredPosition(SlideTime, delay, Ease::OutQuart);
    // The tween is started in either case and finished at once when not smooth, so both ways share
    // one path.
    if (!smoothly) _navigationBarInfo.MoveLTD.Complete();
}

void ScreensNavigationBar::Hide(bool smoothly) {
    // The node is switched off only after the slide, or the bar would disappear before moving.
    _navigationBarInfo.MoveToHideAnchoredPosition(SlideTime, 0, Ease::InQuart,
                                                  {this, [this] { GetNode().SetActive(false); }});
    if (!smoothly) _navigationBarInfo.MoveLTD.Complete();
}

void ScreensNavigationBar::SelectButton(int id, bool fromScrollScreen, bool smoothly) {
    if (id < 0 || id >= std::ssize(_screensNavigationButtons)) {
        return frame::Log::Assert("[ScreensNavigationBar] no such button");
    }
    // A change that comes from the scrolling must not be sent back to the screens.
    if (!fromScrollScreen) TheBoard().ScreensController->ChangeScreenById(id, true, smoothly);
    // Positions count from the bar's middle. With widths of 1000, 260 and 185, button 0 puts the
    // marker at -370, button 2 at 0 and button 4 at 370.
    _marker->MoveTo(_buttonWidth * static_cast<float>(id) + (_activeButtonWidth - BarWidth) / 2, true);
    for (const auto& button : _screensNavigationButtons) {
        const bool isSelected = button == _screensNavigationButtons[id];
        button->SetActive(isSelected, smoothly);
        button->SetButtonWidth(isSelected ? _activeButtonWidth : _buttonWidth, smoothly);
    }
}

void ScreensNavigationBar::SetMarkerPosition(float delta) const {
    // The marker moves against the finger, by one narrow button for a whole screen: with 185, a
    // delta of 0.5 shifts it by -92.5.
    const float x = _marker->GetNode().LocalPosition().x - _buttonWidth * std::clamp(delta, -1.f, 1.f);
    // A step past the centre of the first or last button is dropped, and the marker stays where it
    // was.
    if (std::abs(x) <= (BarWidth - _activeButtonWidth) / 2) _marker->MoveTo(x, false);
}

ScreensNavigationButton* ScreensNavigationBar::GetButtonByType(TypeNavigationButton type) const {
    for (const auto& button : _screensNavigationButtons) {
        if (button->Type() == type) return button.Get();
    }
    frame::Log::Assert("[ScreensNavigationBar] no button of this type");
    return nullptr;
}

bool ScreensNavigationBar::GameObjectClickHandler(Node* selectedObj) {
    // A tap counts only if the base class accepts it and the board can change screens at that
    // moment.
    return Interactable::GameObjectClickHandler(selectedObj) && TheBoard().CanChangeScreen();
}

}  // namespace mainboard
