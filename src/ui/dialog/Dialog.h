#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Sorting.h"
#include "frame/Interactable.h"
#include "ui/dialog/TypeDialog.h"

namespace ui {

enum class StateDialog { Created, Showing, Shown, Hiding, Hidden };
enum class TypeVisualization { Move, Alpha, MoveAlpha, Scale, ScaleAlpha, Immediate, Animator };

struct DialogInfo {
    TypeDialog _typeDialog = TypeDialog::Win;
    bool _enableFade = true;
    float _intensityFade = 0.8f;
};

/// How a dialog comes or goes: the <show> and <hide> records of its template.
struct VisualizationInfo {
    static VisualizationInfo ShowVisualization() { return {._direction = {0, -1}}; }
    static VisualizationInfo HideVisualization() { return {._tweenType = Ease::InBack, ._direction = {0, 1}}; }

    void Describe(Fields& fields);

    TypeVisualization _type = TypeVisualization::Move;
    Ease _tweenType = Ease::OutBack;
    Vec2 _direction{-1, 0};
    float _time = 0.4f;
    bool _enableSound = true;
    std::string _pathToSund = "dialog_show_hide";
};

/// A modal window, made by `DialogsController`. Fields: `type`, `enableFade`, `intensityFade`, `animator`, `root` (the
/// node named Root when absent), <show> and <hide>.
class Dialog : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    /// Also fits the root to the usable height, so initialisers need not.
    void OnCreate() override;

    TypeDialog GetTypeDialog() const { return _info._typeDialog; }
    StateDialog GetStateDialog() const { return _state; }
    bool EnableFade() const { return _info._enableFade; }
    float IntensityFade() const { return _info._intensityFade; }

    virtual void Init() {}
    /// Never starts inside the call, so `OnStarShow` may still be added to. False when refused.
    virtual bool Show(float delay = 0);
    /// With `needRemove` it stops counting as open now and is destroyed when the animation ends. False when refused.
    virtual bool Hide(bool needRemove = true);
    virtual float GetShowTime() const { return TimeOf(_showInfo, "show"); }
    virtual float GetHideTime() const { return TimeOf(_hideInfo, "hide"); }

    virtual void Lock() { _canvasGroup->SetBlocksRaycasts(false); }
    virtual void Unlock() { _canvasGroup->SetBlocksRaycasts(true); }
    bool IsLock() const { return !_canvasGroup->BlocksRaycasts(); }
    /// Fully shown, not on its way out and not locked.
    bool TakesInput() const { return _state == StateDialog::Shown && !WillBeHide && !IsLock(); }

    /// Asks it to read the profile again, as after a purchase.
    virtual void OnUpdate() {}
    virtual void OnChangeSafeArea(bool smoothly);

    void SetSortingLayerAndOrder(std::string_view layer, int order) { _canvas->SetSortingLayerAndOrder(layer, order); }
    std::string GetSortingLayer() const { return _canvas->GetSortingLayer(); }
    int GetSortingOrder() const { return _canvas->GetSortingOrder(); }
    int GetMaxSortingOrder() const;
    Vec2 GetPositionOffScreenByDirection(Vec2 direction) const;

    bool WillBeHide = false;
    /// Each is raised once and then forgets its subscribers.
    Event<> OnStarShow, OnStarHide, OnHideComplete;

protected:
    void Update() override;
    bool KeyPressHandler() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    /// A press anywhere.
    virtual bool ClickHandler();
    /// A press that is not on a button.
    virtual bool EmptyClickHandler();
    virtual void OnShownComplete() {}
    virtual void OnHiddenComplete() {}

    void CloseOn(Button& button);
    /// The last step of an override of `Hide` that first plays an animation of its own.
    Callback FinishHiding(bool needRemove);
    /// `step`, left out when the dialog is on its way out by then.
    Callback UnlessClosing(Callback step);
    /// Takes the coins, or opens the store over this dialog and answers false.
    bool PayCoins(int price, std::string_view purchaseName);

    void TryCancelAllLtd();

    DialogInfo _info;
    VisualizationInfo _showInfo = VisualizationInfo::ShowVisualization();
    VisualizationInfo _hideInfo = VisualizationInfo::HideVisualization();
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;
    Ref<Node> _root;

private:
    void PlayShowAnimation(float delay, Callback onStart, Callback onComplete);
    void PlayHideAnimation(Callback onComplete);
    void PlayClip(std::string_view clip, Callback onComplete);
    void Place(Vec2 position, float scale, float alpha);
    float TimeOf(const VisualizationInfo& info, std::string_view clip) const;
    bool WasPressed() const;

    StateDialog _state = StateDialog::Created;
    TweenSlot _delayLtd, _moveLtd, _scaleLtd, _alphaLtd, _animatorLtd, _safeAreaLtd;
    bool _needRemove = false;
};

}  // namespace ui
