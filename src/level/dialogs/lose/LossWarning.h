#pragma once

#include "dialogs/persons/AvatarPerson.h"
#include "engine/animation/Tween.h"
#include "level/dialogs/lose/LossItem.h"
#include "ui/widgets/CanvasOwner.h"

namespace level {

/// A story character who lists what is at stake, beside the lose dialog.
/// Fields: `root`, `headerLabel`, `countainerToItems`, `avatarDummy`, `animator`.
class LossWarning final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;

    void SetAvatar(dialogs::NamePerson namePerson);
    void SetEmotionsPerson(dialogs::EmotionsPerson emotionsPerson);
    /// Adds a line.
    void SetLoss(TypeLoss typeLoss, int count);
    /// The portrait follows, five orders above.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

    /// Neither calls back when there is nothing to do. `speed` scales the time taken: 0 is the quickest.
    void Show(bool smoothly, float speed, float delay, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});
    /// Slides off the screen to the left.
    void HideScreenBorder(float time, Callback onComplete = {});

    bool IsShowNow = true;
    Ref<dialogs::AvatarPerson> AvatarPerson;

private:
    Ref<Node> _root;
    Ref<Text> _headerLabel;
    Ref<Node> _countainerToItems, _avatarDummy;
    Ref<Animator> _animator;
    TweenSlot _animationLtd, _showLtd;
};

}  // namespace level
