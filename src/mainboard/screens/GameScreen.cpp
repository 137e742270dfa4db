/*
 * Sizes a page and switches its contents on and off by how much of it is in view. Scroll notices
 * drive this: while a scroll runs a page can be switched on but not off, and the end of the scroll
 * switches off a page left out of view. Dependent nodes follow the page's position and are
 * switched with it.
 */
#include "mainboard/screens/GameScreen.h"

#include "engine/scene/Fields.h"
#include "frame/SafeArea.h"
#include "mainboard/MainBoard.h"
#include "mainboard/header/HeaderScreen.h"

namespace mainboard {

void GameScreen::Describe(Fields& fields) {
    fields("safeAreaContainer", _safeAreaContainer);
    fields("root", _root);
    fields.Optional("headerScreen", _headerScreen);
    fields("dependentObjects", _dependentObjects);
}

void GameScreen::Init(float width, float height) {
    GetNode().SetSizeDelta({width, height});
    frame::KeepInSafeArea(*_safeAreaContainer);
    if (!_headerScreen) return;
    _headerScreen->Init({width, height});
    _headerScreen->SetSortingLayerAndOrder(InterfaceLayer, 1000);
}

void GameScreen::OnScroll() {
    IsScrolling = true;
    CheckNeedEnableScreen();
}

void GameScreen::OnEndScroll() {
    // Cleared before the checks, because OnDisableScreen does nothing while it is set.
    IsScrolling = false;
    CheckNeedMoveDependentObjects();
    CheckNeedEnableScreen();
}

void GameScreen::CheckNeedEnableScreen() {
    const Node& node = GetNode();
    // A page at x 0 is fully in view. With a width of 1000 and a scale of 1, x 998 leaves 2 and
    // counts as in view, while 999.5 is cut to 999, leaves 1 and does not.
    const float widthInView =
        std::trunc(node.SizeDelta().x) * node.WorldScale().x - std::trunc(std::abs(node.Position().x));
    if (widthInView > 1) {
        OnEnableScreen();
    } else {
        OnDisableScreen();
    }
}

void GameScreen::OnEnableScreen() {
    // IsEnable starts as true, so a page in view from the start does not sway its signboard until
    // it has been switched off once.
    if (IsEnable) return;
    SwitchContents(true);
    if (_headerScreen) _headerScreen->GetSignboard().PlaySwayingAnimation();
}

void GameScreen::OnDisableScreen() {
    if (IsEnable && !IsScrolling) SwitchContents(false);
}

void GameScreen::SwitchContents(bool on) {
    _root->SetActive(on);
    for (const Ref<Node>& object : _dependentObjects) object->SetActive(on);
    IsEnable = on;
}

void GameScreen::CheckNeedMoveDependentObjects() {
    const Vec2 position = GetNode().Position();
    for (const Ref<Node>& object : _dependentObjects) {
        if (object->Position() != position) object->SetPosition(position);
    }
}

bool GameScreen::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && TheBoard().IsEnable && TheBoard().IsIdle() &&
           !IsScrolling;
}

}  // namespace mainboard
