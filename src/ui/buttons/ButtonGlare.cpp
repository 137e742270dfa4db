/*
 * Moves a glare node across the button from left to right, on request or repeatedly from `Update`.
 */
#include "ui/buttons/ButtonGlare.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(ButtonGlare);

void ButtonGlare::Describe(Fields& fields) {
    fields("glare", _glareGameObject);
    fields("playOnAwake", _playOnAwake);
    fields("speed", _speed);
    fields("delay", _delay);
}

void ButtonGlare::OnCreate() {
    _glareGameObject->SetActive(false);
    _leftTimeToNextMove = _delay;
}

void ButtonGlare::PlayGlare() {
    Node& glare = *_glareGameObject;
    // Half of both sizes together starts the glare just outside: width 200 with a 40 by 100 glare
    // gives 150, so it travels from -150 to 150.
    const float edge = (GetNode().Size().x + std::max(glare.Size().x, glare.Size().y)) / 2;
    glare.SetLocalPositionX(-edge);
    glare.SetActive(true);
    TweenMoveLocalX(glare, edge, _speed).Then(&glare, [&glare] { glare.SetActive(false); });
}

void ButtonGlare::Update() {
    if (!_playOnAwake) return;
    if (_leftTimeToNextMove > 0) {
        _leftTimeToNextMove -= Time::Delta();
    } else {
        PlayGlare();
        // The delay counts from the start of a sweep, not its end.
        _leftTimeToNextMove = _delay;
    }
}

}  // namespace ui
