#pragma once

#include <memory>

#include "dialogs/tutorial/TutorialData.h"
#include "ui/dialog/Dialog.h"

namespace ui {
class Fade;
class Focus;
}  // namespace ui

namespace dialogs {

class PersonPhraseItem;
class TutorialScript;

/// Shows every tutorial: a bubble, an overlay and a spotlight, directed by the script of the tutorial's name.
class TutorialDialog final : public ui::Dialog {
public:
    TutorialDialog();
    ~TutorialDialog() override;
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(const TutorialData& tutorialData);
    bool Hide(bool needRemove = true) override;
    void OnChangeSafeArea(bool smoothly) override;

    const TutorialData& GetTutorialData() const { return _tutorialData; }
    /// What the step points at; null while it points at nothing.
    const Node* FocusedNode() const;

    // For the scripts.
    void ShowNextPhrase(bool smoothly);
    int CurrentPhraseNumber() const { return _currentPhraseNumber; }
    ui::Focus& GetFocus() const { return *_focus; }
    Node& GetRoot() const { return *_root; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnShownComplete() override;
    bool ClickHandler() override;
    bool EmptyClickHandler() override;
    void CreateBubble();

    Ref<ui::Fade> _fade;
    Ref<ui::Focus> _focus;
    int _currentPhraseNumber = -1;
    Ref<PersonPhraseItem> _personPhraseItem;
    TutorialData _tutorialData;
    std::unique_ptr<TutorialScript> _script;
};

}  // namespace dialogs
