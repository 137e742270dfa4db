#pragma once

#include "dialogs/persons/AvatarPerson.h"
#include "dialogs/persons/PersonDialogContent.h"
#include "engine/animation/Tween.h"
#include "ui/widgets/CanvasOwner.h"
#include "ui/widgets/ResizableContainer.h"

namespace ui {
class Dialog;
}

namespace dialogs {

/// A speech bubble with its speaker's name and portrait.
class PersonPhraseItem final : public PersonDialogContent, public ui::CanvasOwner {
public:
    /// In the speaker's colour, hidden, and sorted just above `dialog`. Null when its template is missing.
    static PersonPhraseItem* Create(NamePerson speaker, bool left, Node& parent, const ui::Dialog& dialog);

    void Describe(Fields& fields) override;
    void Init();

    void SetAvatar(NamePerson name);
    NamePerson Speaker() const { return _avatarPerson ? _avatarPerson->GetNamePerson() : NamePerson::None; }
    void SetEmotionsPerson(EmotionsPerson emotion);
    /// The side that the portrait is on.
    void SetOrientation(bool left);
    bool IsLeftOrientation() const { return _isLeftOrientation; }
    void SetMessageLabel(int textId, bool smoothly);
    void SetMessageLabel(bool smoothly, const std::string& text);
    /// Lets the portrait come to rest.
    void SetReadState();

    /// The portrait follows, five orders above.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

private:
    void PlayShow(bool smoothly, float speed, float delay, const Callback& onComplete) override;
    void PlayHide(bool smoothly, const Callback& onComplete) override;
    void UpdateSizeItem(bool smoothly, float time = 0, float delay = 0);
    void HideScreenBorder(float time, const Callback& onComplete);
    /// What makes a text read normally in a mirrored bubble.
    Vec2 TextScale() const { return {_isLeftOrientation ? 1 : -1, 1}; }

    Ref<Node> _root, _avatarDummy;
    Ref<Text> _headerLabel, _messageLabel;
    Ref<Animator> _animator;
    Ref<ui::RectSizeContainer> _rectSizeContainer;
    Ref<ui::TextSizeContainer> _textSizeContainer;
    Ref<AvatarPerson> _avatarPerson;
    TweenSlot _animationLtd, _showLtd, _scaleMessageLtd;
    bool _isRead = false;
    bool _isLeftOrientation = true;
};

}  // namespace dialogs
