/*
 * Runs one tutorial as a dialog and leaves its particular behaviour to a script. Init copies the
 * data, creates the script by name, lets it set up and then places the bubble, in that order,
 * because a script may place the bubble by the target it has just aimed at. Once the dialog is
 * shown, the first phrase appears and presses go to the script. Hide gives the target back, closes
 * spotlight and overlay, and finishes after the bubble has gone.
 */
#include "dialogs/tutorial/TutorialDialog.h"

#include "dialogs/persons/PersonPhraseItem.h"
#include "dialogs/tutorial/TutorialScript.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/Fade.h"

namespace dialogs {

REGISTER_COMPONENT(TutorialDialog);

namespace {

/// Its place in the install funnel, or 0.
int FunnelStep(std::string_view name) {
    // The order of the names is the numbering: "double_level" is found at index 2 and gives 3, and
    // an unlisted name gives 0.
    constexpr std::array<std::string_view, 4> Steps{"start_level_1", "first_build", "double_level", "level_with_coins"};
    const auto found = std::ranges::find(Steps, name);
    return found == Steps.end() ? 0 : static_cast<int>(found - Steps.begin()) + 1;
}

}  // namespace

// The base script stands in until Init, so the methods that use _script need no null check.
TutorialDialog::TutorialDialog() : _script(std::make_unique<TutorialScript>(*this)) {}

TutorialDialog::~TutorialDialog() = default;

void TutorialDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("fade", _fade);
    fields("focus", _focus);
}

void TutorialDialog::Init(const TutorialData& tutorialData) {
    _tutorialData = tutorialData;
    _fade->Init();
    _focus->Hide(false, 0, 0);
    _script = TutorialScript::Create(tutorialData.GetName(), *this);
    _script->SetUp();
    CreateBubble();
}

void TutorialDialog::CreateBubble() {
    const TutorialScript::BubblePlace place = _script->Place();
    _personPhraseItem = PersonPhraseItem::Create(_tutorialData.NamePerson, place.left, *_root, *this);
    if (!_personPhraseItem) return;
    Vec2 position = _tutorialData.AnchoredPosition;
    if (place.scaleY) {
        const int baseHundreds = frame::Root().GameSettings().BaseGameHeight / 100;
        // The divisor is cut to whole hundreds: with a base height of 1900 and a node 2280 high,
        // 22.8 / 19 = 1.2, so a y of 300 becomes 360.
        position.y *= GetNode().Size().y / 100 / static_cast<float>(baseHundreds);
    }
    Node& bubble = _personPhraseItem->GetNode();
    bubble.SetAnchors(place.anchor, place.anchor);
    place.localPosition ? bubble.SetLocalPosition(*place.localPosition) : bubble.SetAnchoredPosition(position);
}

const Node* TutorialDialog::FocusedNode() const {
    return _script->Target() ? &_script->Target().GetNode() : nullptr;
}

void TutorialDialog::OnChangeSafeArea(bool smoothly) {
    if (_script->FollowsSafeArea()) Dialog::OnChangeSafeArea(smoothly);
}

void TutorialDialog::OnShownComplete() {
    if (WillBeHide) return;
    // Without a bubble there is nothing to read, and a stuck script would wait for ever, so the
    // tutorial closes at once.
    if (!_personPhraseItem || _script->IsStuck()) {
        Hide(true);
        return;
    }
    ShowNextPhrase(false);
    _personPhraseItem->Show(true, 1, 0, {_script.get(), &TutorialScript::OnFirstPhrase});
    if (_script->Darkens()) _fade->EnableFade(0.7f, 0.5f, 0);
}

void TutorialDialog::ShowNextPhrase(bool smoothly) {
    // The number starts at -1, so the first call shows phrase 0. Past the last phrase the bubble
    // stays as it is, although the number has already moved on.
    if (++_currentPhraseNumber >= std::ssize(_tutorialData.TutorialPhrases)) return frame::Log::Assert(this);
    const TutorialPhrase& phrase = _tutorialData.TutorialPhrases[_currentPhraseNumber];
    _personPhraseItem->SetEmotionsPerson(phrase._emotionPerson);
    _personPhraseItem->SetMessageLabel(phrase._textId, smoothly);
}

void TutorialDialog::Update() {
    Dialog::Update();
    // The target can also vanish while the tutorial waits for a press.
    if (TakesInput() && _script->IsStuck()) Hide(true);
}

bool TutorialDialog::ClickHandler() {
    if (!Dialog::ClickHandler() || !_focus->IsCompleted()) return false;
    _script->OnPress(false);
    return true;
}

bool TutorialDialog::EmptyClickHandler() {
    if (!Dialog::EmptyClickHandler() || !_focus->IsCompleted()) return false;
    _script->OnPress(true);
    return true;
}

bool TutorialDialog::Hide(bool needRemove) {
    // A second call changes nothing and still answers true, so scripts may call Hide without
    // checking first.
    if (std::exchange(WillBeHide, true)) return true;
    _script->ReleaseTarget();
    _focus->Hide(true, 0.2f, 0);
    _fade->DisableFade(0.3f, 0);
    services::AppsflyerProvider::TutorialStep("install", FunnelStep(_tutorialData.GetName()));

    const Callback finish(this, [this, needRemove] {
        _script->OnBubbleGone();
        Dialog::Hide(needRemove);
    });
    _personPhraseItem ? _personPhraseItem->Hide(true, finish) : finish();
    return true;
}

void TutorialDialog::OnDestroy() {
    // Covers a dialog destroyed without Hide. After a Hide this is a repeated call, so
    // ReleaseTarget must bear being run twice.
    _script->ReleaseTarget();
}

}  // namespace dialogs
