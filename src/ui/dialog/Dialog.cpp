/*
 * Takes a dialog from creation through showing and hiding to removal, playing the template's show
 * and hide records and telling the dialogs controller when either starts. Show waits out its
 * delay, then sets Showing and, when the animation ends, Shown; Hide goes through Hiding to
 * Hidden. The animations run in tween slots that Show and Hide both cancel first, so the two do
 * not play against each other. Both also switch raycasts off at the start and on again at the end.
 */
#include "ui/dialog/Dialog.h"

#include "engine/controls/Button.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/SafeArea.h"
#include "frame/audio/SoundManager.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"

namespace ui {

using frame::Root;
using enum TypeVisualization;

namespace {

bool Moves(TypeVisualization type) {
    return type == Move || type == MoveAlpha;
}

bool Scales(TypeVisualization type) {
    return type == Scale || type == ScaleAlpha;
}

bool Fades(TypeVisualization type) {
    return type == Alpha || type == MoveAlpha || type == ScaleAlpha;
}

void PlaySoundOf(const VisualizationInfo& info) {
    if (info._enableSound) Root().SoundManager().PlaySound(info._pathToSund, 0);
}

/// Callbacks that are added meanwhile run too.
void Drain(Event<>& list) {
    while (list.HasSubscribers()) list.RaiseOnce();
}

}  // namespace

void VisualizationInfo::Describe(Fields& fields) {
    fields("type", _type);
    fields("tweenType", _tweenType);
    fields("direction", _direction);
    fields("time", _time);
    fields("enableSound", _enableSound);
    fields("pathToSund", _pathToSund);
}

void Dialog::Describe(Fields& fields) {
    Interactable::Describe(fields);
    fields("type", _info._typeDialog);
    fields("enableFade", _info._enableFade);
    fields("intensityFade", _info._intensityFade);
    fields("show", _showInfo);
    fields("hide", _hideInfo);
    fields("canvas", _canvas);
    fields("canvasGroup", _canvasGroup);
    // The node's own animator is the default, so it is set before the optional field is read and
    // can replace it.
    _animator = GetNode().Get<engine::Animator>();
    fields.Optional("animator", _animator);
    _root = GetNode().Child("Root");
    fields.Optional("root", _root);
}

void Dialog::OnCreate() {
    GetNode().SetLocalPosition({});
    Root().OnChangeSafeArea.Subscribe(this, &Dialog::OnChangeSafeArea);
    OnChangeSafeArea(false);
}

// The state changes only once the delay is over, so a second call during the wait is not refused:
// it cancels the first and waits anew.
bool Dialog::Show(float delay) {
    if (_state == StateDialog::Showing || _state == StateDialog::Shown) return false;
    WillBeHide = false;
    _canvasGroup->SetBlocksRaycasts(false);
    TryCancelAllLtd();

    const auto onStart = [this] {
        // Set before WasShowDialog, because the fade counts only dialogs that are Showing or
        // Shown.
        _state = StateDialog::Showing;
        PlaySoundOf(_showInfo);
        Drain(OnStarShow);
        Root().DialogsController().WasShowDialog(GetTypeDialog());
    };
    const auto onComplete = [this] {
        _state = StateDialog::Shown;
        _canvasGroup->SetBlocksRaycasts(true);
        OnShownComplete();
    };
    PlayShowAnimation(delay, {this, onStart}, {this, onComplete});
    return true;
}

bool Dialog::Hide(bool needRemove) {
    if (_state == StateDialog::Hiding) return false;
    _needRemove = needRemove;
    WillBeHide = true;
    _state = StateDialog::Hiding;
    _canvasGroup->SetBlocksRaycasts(false);

    // The state is already Hiding and a dialog to be removed leaves the list first, so
    // WasHideDialog works out the fade without it and can start a queued opening. With needRemove
    // false it stays in the list, and the queue keeps waiting.
    DialogsController& dialogs = Root().DialogsController();
    if (needRemove) dialogs.RemoveDialog(*this);
    TryCancelAllLtd();
    dialogs.WasHideDialog(GetTypeDialog());
    Drain(OnStarHide);

    PlayHideAnimation({this, [this] {
                           _state = StateDialog::Hidden;
                           _canvasGroup->SetBlocksRaycasts(true);
                           Drain(OnHideComplete);
                           if (_needRemove) {
                               GetNode().Destroy();
                               Resources::UnloadUnused();
                           }
                           OnHiddenComplete();
                       }});
    PlaySoundOf(_hideInfo);
    return true;
}

void Dialog::CloseOn(Button& button) {
    Bind(button, {this, [this] { Hide(true); }});
}

Callback Dialog::FinishHiding(bool needRemove) {
    // Names Dialog::Hide outright, because a virtual call would land in the override again and
    // never finish.
    return {this, [this, needRemove] { Dialog::Hide(needRemove); }};
}

Callback Dialog::UnlessClosing(Callback step) {
    return {this, [this, step] {
                if (!WillBeHide) step();
            }};
}

bool Dialog::PayCoins(int price, std::string_view purchaseName) {
    state::User& user = Root().User();
    if (!user.IsHaveCountCoins(price)) {
        Root().DialogsController().OpenStoreDialog(this);
        return false;
    }
    user.DecrementCountCoins(price, purchaseName, true);
    return true;
}

void Dialog::PlayShowAnimation(float delay, Callback onStart, Callback onComplete) {
    const TypeVisualization type = _showInfo._type;
    // The start pose is set before the delay, so a dialog that moves, scales or fades in does not
    // flash up in its final state while it waits. MoveAlpha, for instance, begins off screen with
    // scale 1 and alpha 0, Scale in the middle with scale 0 and alpha 1.
    Place(Moves(type) ? GetPositionOffScreenByDirection(_showInfo._direction) : Vec2(),
          Scales(type) || type == Immediate ? 0 : 1, Fades(type) ? 0 : 1);

    _delayLtd = DelayedCall(this, delay, [=, this] {
        onStart();
        if (_state != StateDialog::Showing) return;  // A listener has hidden it already.
        const float time = _showInfo._time;
        // In MoveAlpha and ScaleAlpha the fade gets an empty callback, as the move or scale tween
        // reports the end; otherwise onComplete would run twice.
        if (Fades(type)) _alphaLtd = TweenAlpha(*_canvasGroup, 1, time).Then(type == Alpha ? onComplete : Callback());
        if (Moves(type)) _moveLtd = TweenMoveLocal(GetNode(), {}, time).Eased(_showInfo._tweenType).Then(onComplete);
        if (Scales(type)) _scaleLtd = TweenScale(GetNode(), 1, time).Eased(_showInfo._tweenType).Then(onComplete);
        if (type == TypeVisualization::Animator) PlayClip("show", onComplete);
        if (type == Immediate) {
            Place({}, 1, 1);
            onComplete();
        }
    });
}

// Unlike showing, this starts from the current pose, so a hide that interrupts a show carries on
// from where that stopped.
void Dialog::PlayHideAnimation(Callback onComplete) {
    const TypeVisualization type = _hideInfo._type;
    const float time = _hideInfo._time;
    const Ease ease = _hideInfo._tweenType;
    if (Fades(type)) {
        _alphaLtd = TweenAlpha(*_canvasGroup, 0, time).Eased(ease).Then(type == Alpha ? onComplete : Callback());
    }
    if (Moves(type)) {
        const Vec2 away = GetPositionOffScreenByDirection(_hideInfo._direction);
        _moveLtd = TweenMoveLocal(GetNode(), away, time).Eased(ease).Then(onComplete);
    }
    if (Scales(type)) _scaleLtd = TweenScale(GetNode(), 0, time).Eased(ease).Then(onComplete);
    if (type == TypeVisualization::Animator) {
        // A cancelled show may have left the pose half way, so it is made whole before the clip.
        Place({}, 1, 1);
        PlayClip("hide", onComplete);
    }
    if (type == Immediate) {
        Place({}, 0, 1);
        onComplete();
    }
}

void Dialog::PlayClip(std::string_view clip, Callback onComplete) {
    // Completing at once keeps the dialog from being stuck in Showing or Hiding.
    if (!_animator) {
        frame::Log::Assert(this, "no animator");
        return onComplete();
    }
    _animator->Play(clip);
    _animatorLtd = DelayedCall(this, _animator->ClipLength(clip), onComplete);
}

void Dialog::Place(Vec2 position, float scale, float alpha) {
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale(scale);
    _canvasGroup->SetAlpha(alpha);
}

float Dialog::TimeOf(const VisualizationInfo& info, std::string_view clip) const {
    if (info._type == TypeVisualization::Animator) return _animator ? _animator->ClipLength(clip) : 0;
    return info._type == Immediate ? 0 : info._time;
}

void Dialog::TryCancelAllLtd() {
    for (const TweenSlot* slot : {&_delayLtd, &_moveLtd, &_scaleLtd, &_alphaLtd, &_animatorLtd}) slot->Cancel();
}

void Dialog::OnChangeSafeArea(bool smoothly) {
    if (!_root) return;
    // With 100 lost, the height shrinks by 100 and the position drops by 50, so for a centred
    // pivot the bottom edge stays put and only the top comes down.
    const auto loseAtTop = [this](float height) {
        _root->SetSizeY(-height);
        _root->SetLocalPositionY(-height / 2);
    };
    const float lost = frame::HeightLostAtTop();
    // Starts from the height lost now, so a change in mid-tween does not jump.
    _safeAreaLtd.Play(TweenValue(this, -_root->SizeDelta().y, lost, 0.3f, loseAtTop), smoothly);
}

int Dialog::GetMaxSortingOrder() const {
    const std::string layer = GetSortingLayer();
    int order = GetSortingOrder();
    // Graphics with an order of their own count too, or they would show through the next dialog.
    for (const Sortable* sortable : GetNode().GetAllInChildren<Sortable>()) {
        // Orders compare only within one layer, so graphics in another are passed over.
        if (sortable->OverridesSorting() && sortable->GetSortingLayer() == layer) {
            order = std::max(order, sortable->GetSortingOrder());
        }
    }
    return order;
}

Vec2 Dialog::GetPositionOffScreenByDirection(Vec2 direction) const {
    // Only a unit vector along one axis counts as a side; (1, 1) gives zero, the middle. Half of
    // both sizes puts the dialog just outside: a layer 1000 high, a dialog 600 high and direction
    // (0, 1) give y = 800, so its lower edge lies at 500, the layer's upper edge.
    const bool isSide = direction.x * direction.y == 0 && glm::length(direction) == 1;
    return isSide ? direction * (Root().MainScene().SizeDialogLayer + GetNode().Size()) / 2.f : Vec2();
}

void Dialog::Update() {
    Interactable::Update();
    // The answers of both handlers are dropped, so an override has to do its work inside the
    // handler.
    ClickHandler();
    EmptyClickHandler();
}

bool Dialog::KeyPressHandler() {
    return TakesInput() && IgnoreTimeLeft() <= 0;
}

bool Dialog::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && TakesInput();
}

bool Dialog::ClickHandler() {
    return WasPressed();
}

bool Dialog::EmptyClickHandler() {
    return WasPressed() && !(Input::Selected() && Input::Selected()->Get<Button>());
}

bool Dialog::WasPressed() const {
    return TakesInput() && Input::WentDown() && IgnoreTimeLeft() <= 0;
}

}  // namespace ui
