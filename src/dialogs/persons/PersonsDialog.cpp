/*
 * Plays a scripted conversation entry by entry. OnShownComplete starts the first phrase, then a
 * tap on empty space or on the continue button asks ShowPhrases for the next, while the skip
 * button releases all the rest. Both ways go through ShowNextEntry, which advances
 * _currentIndexPhrase and counts running animations in _countShowPhraseNow. While that count is
 * above zero, taps do not advance and scrolling is off. When no phrase is left, OfferClosing swaps
 * the other buttons for the close button.
 */
#include "dialogs/persons/PersonsDialog.h"

#include "dialogs/persons/PersonPhraseItem.h"
#include "engine/controls/Layout.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/SafeArea.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/buttons/AnimatedButton.h"

namespace dialogs {

using frame::Root;

REGISTER_COMPONENT(PersonsDialog);

void PersonsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("safeAreaContainer", _safeAreaContainer);
    fields("safeAreaCanvas", _safeAreaCanvas);
    fields("verticalLayoutGroup", _verticalLayoutGroup);
    fields("layoutElement", _layoutElement);
    fields("scrollRect", _scrollRect);
    fields("continueButton", _continueButton);
    fields("skipButton", _skipButton);
    fields("hideButton", _hideButton);
}

void PersonsDialog::Init(PersonsDialogContent content) {
    // Has to come first, because Report below sends the name held in this content.
    _personsDialogContent = std::move(content);
    _layoutElement->SetPreferredHeight(GetNode().Size().y);
    Bind(_skipButton->GetButton(), {this, &PersonsDialog::SkipAllPhrases});
    Bind(_continueButton->GetButton(), {this, &PersonsDialog::ShowPhrases});
    CloseOn(_hideButton->GetButton());
    _hideButton->HideScale(false);
    _continueButton->HideScale(false);
    _safeAreaCanvas->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 50);
    _scrollRect->Content().SetAnchoredPosition({});
    Report("open_person_dialog");
}

void PersonsDialog::OnChangeSafeArea(bool smoothly) {
    _safeAreaSizeLtd.Play(frame::TweenIntoSafeArea(*_safeAreaContainer), smoothly);
    Insets padding = _verticalLayoutGroup->Padding();
    // Rounded down after the 100 is added: 44.5 lost at the top gives a padding of 144.
    padding.top = std::floor(frame::HeightLostAtTop() + 100);
    _verticalLayoutGroup->SetPadding(padding);
}

void PersonsDialog::OnShownComplete() {
    _scrollRect->SetNormalizedPosition({});
    ShowPhrases();
}

void PersonsDialog::Update() {
    Dialog::Update();
    // Scrolling opens once at most one phrase is waiting and nothing is animating: with five
    // phrases, after the fourth has appeared.
    _scrollRect->SetVertical(CountPhrasesLeft() <= 1 && _countShowPhraseNow == 0);
}

bool PersonsDialog::GameObjectClickHandler(Node* selectedObj) {
    return Dialog::GameObjectClickHandler(selectedObj) && _countShowPhraseNow == 0;
}

bool PersonsDialog::EmptyClickHandler() {
    if (!Dialog::EmptyClickHandler()) return false;
    if (_countShowPhraseNow == 0) ShowPhrases();
    return true;
}

void PersonsDialog::ShowPhrases() {
    if (CountPhrasesLeft() == 0) return;
    ShowNextEntry(1, 0, {this, [this] {
                             if (!_continueButton->IsShown() && CountPhrasesLeft() > 0)
                                 _continueButton->ShowScale(true);
                         }});
    // ShowNextEntry has already moved the index, so this holds as soon as the last phrase starts,
    // not when its animation ends.
    if (CountPhrasesLeft() == 0) OfferClosing();
}

void PersonsDialog::SkipAllPhrases() {
    if (_showPhraseComplete) return;
    OfferClosing();
    Report("close_person_dialog");
    // Each pass uses up one phrase even if its entry cannot be created, so the loop ends. Three
    // phrases left start at 0, 0.1 and 0.2 seconds.
    for (float delay = 0; CountPhrasesLeft() > 0; delay += 0.1f) ShowNextEntry(0.1f, delay, {});
}

void PersonsDialog::OfferClosing() {
    _showPhraseComplete = true;
    _continueButton->HideScale(true);
    _skipButton->HideScale(true);
    _hideButton->ShowScale(true);
}

void PersonsDialog::ShowNextEntry(float speed, float delay, const Callback& onComplete) {
    const PersonPhrase& phrase = _personsDialogContent.PersonPhrases[_currentIndexPhrase++];
    // Kept before CreateBubble replaces _lastBubble; otherwise the new bubble would be the one
    // marked as read.
    const Ref<PersonPhraseItem> earlier = _lastBubble;
    PersonDialogContent* entry =
        phrase._typeContent == TypeContent::Message
            ? CreateBubble(phrase)
            : Prefab(phrase._pathToObjectDialog).Instantiate<PersonDialogContent>(_scrollRect->Content());
    if (!entry) return onComplete();

    entry->Hide(false);
    // A counter and not a flag, because SkipAllPhrases has several entries animating together.
    ++_countShowPhraseNow;
    entry->Show(true, speed, delay, {this, [this, onComplete] {
                                         --_countShowPhraseNow;
                                         onComplete();
                                     }});
    if (earlier) earlier->SetReadState();
    _dialogContents.emplace_back(entry);
}

PersonPhraseItem* PersonsDialog::CreateBubble(const PersonPhrase& phrase) {
    // The first bubble goes left. After that the same speaker keeps the side and another one
    // switches it: with the last bubble on the left and a new speaker, true == false puts this one
    // on the right.
    const bool left =
        !_lastBubble || _lastBubble->IsLeftOrientation() == (_lastBubble->Speaker() == phrase._personName);
    auto* bubble = PersonPhraseItem::Create(phrase._personName, left, _scrollRect->Content(), *this);
    if (!bubble) return nullptr;
    bubble->SetEmotionsPerson(phrase._emotionPerson);
    bubble->SetMessageLabel(phrase._textId, false);
    _lastBubble = bubble;
    return bubble;
}

bool PersonsDialog::Hide(bool needRemove) {
    // WillBeHide is set by the first call, so the closing animations and their report start only
    // once.
    if (std::exchange(WillBeHide, true)) return false;
    Report("close_person_dialog");
    _hideButton->HideScale(true);
    ui::Stagger(
        _dialogContents, 0, 0, [](const auto& entry, float, const Callback& done) { entry->Hide(true, done); },
        FinishHiding(needRemove));
    return true;
}

void PersonsDialog::Report(std::string_view event) const {
    Root().AnalyticsManager().CustomEvent(event, "name", _personsDialogContent.GetName());
}

}  // namespace dialogs
