/*
 * Declares the dialog and the progress its methods share: the content, the next phrase, the
 * running animations and the last bubble. Both Init overloads declared here end in the one that
 * takes the content, which has to run before the dialog is shown.
 */
#pragma once

#include "dialogs/persons/PersonsDialogContent.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class LayoutElement;
class ScrollView;
class VerticalLayout;
}  // namespace engine

namespace ui {
class AnimatedButton;
}

namespace dialogs {

class PersonDialogContent;
class PersonPhraseItem;

/// A story conversation: a column of bubbles that grows from the bottom, one entry for each tap.
class PersonsDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(PersonsDialogContent content);
    void Init(const std::string& name) { Init(PersonsDialogContent::Load(name)); }
    bool Hide(bool needRemove = true) override;
    void OnChangeSafeArea(bool smoothly) override;

    bool ShowPhraseComplete() const { return _showPhraseComplete; }

private:
    void Update() override;
    void OnShownComplete() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    bool EmptyClickHandler() override;

    int CountPhrasesLeft() const {
        // The cast keeps the subtraction signed.
        return static_cast<int>(_personsDialogContent.PersonPhrases.size()) - _currentIndexPhrase;
    }
    void ShowPhrases();
    void SkipAllPhrases();
    void OfferClosing();
    void ShowNextEntry(float speed, float delay, const Callback& onComplete);
    PersonPhraseItem* CreateBubble(const PersonPhrase& phrase);
    void Report(std::string_view event) const;

    Ref<Node> _safeAreaContainer;
    Ref<Canvas> _safeAreaCanvas;
    Ref<VerticalLayout> _verticalLayoutGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<ScrollView> _scrollRect;
    Ref<ui::AnimatedButton> _continueButton, _skipButton, _hideButton;

    PersonsDialogContent _personsDialogContent;
    // Next phrase to show. It goes from 0 up to the number of phrases and never back.
    int _currentIndexPhrase = 0;
    // Entries whose show animation has not finished yet.
    int _countShowPhraseNow = 0;
    std::vector<Ref<PersonDialogContent>> _dialogContents;
    // Decides the side of the next bubble. Pictures leave it unchanged.
    Ref<PersonPhraseItem> _lastBubble;
    // Set by OfferClosing, so it can be true while the last entries are still animating.
    bool _showPhraseComplete = false;
    TweenSlot _safeAreaSizeLtd;
};

}  // namespace dialogs
