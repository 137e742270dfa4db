/*
 * Holds the tutorials of the home screen and the farm, and chooses among them by name at the end.
 * Those that need a control aim at it, open the spotlight on it and make it stand out or react
 * once the spotlight is open. Where a tutorial leads on to a level or another dialog, it goes
 * through CloseThen, so the next thing opens after the tutorial has gone.
 */
#include "dialogs/tutorial/scripts/Scripts.h"
#include "farm/Farm.h"
#include "farm/builder/BuilderObject.h"
#include "farm/locations/Location.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/home/buttons/BattlePasButton.h"
#include "mainboard/home/buttons/MoneyBoxButton.h"
#include "state/User.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/panels/StarPanel.h"

namespace dialogs {

using farm::CurrentLocation;
using frame::Root;
using mainboard::Home;
using mainboard::TheBoard;

namespace {

const Vec2 Bottom(0.5f, 0);

/// A tutorial about the build offers, which stay up while it shows.
class OfferScript : public TutorialScript {
public:
    using TutorialScript::TutorialScript;

    /// Keeps the offers from being shown anew by the closing of this dialog.
    void OnBubbleGone() override {
        for (const auto& builder : Builders()) builder->SetLockStateTime(0.2f);
    }

protected:
    static std::vector<Ref<farm::BuilderObject>> Builders() {
        // With no current location the list is empty, so callers need no check of their own.
        return CurrentLocation() ? CurrentLocation()->GetAllBuilderObjects() : std::vector<Ref<farm::BuilderObject>>();
    }
};

// Has two steps: the spotlight rests on the first build offer until the player opens one, then
// widens for the drag. Placing an object on the location closes the tutorial.
class FirstBuild final : public OfferScript {
public:
    using OfferScript::OfferScript;

    void SetUp() override {
        const auto builders = Builders();
        // With no offers the target is null, and the dialog closes as soon as it has been shown.
        Aim(builders.empty() ? nullptr : builders.front().Get());
        if (CurrentLocation()) CurrentLocation()->OnOpenBuilderObject.Subscribe(this, &FirstBuild::OnOpenBuilderObject);
        Root().User().OnAddLocationObject.Subscribe(this, [this](const std::string&) { _dialog.Hide(true); });
    }
    BubblePlace Place() const override { return {.scaleY = true}; }

    void OnFirstPhrase() override {
        // An offer may have been opened before the bubble finished appearing. The wide spotlight
        // is then already in use, and the small one must not replace it.
        if (_dialog.CurrentPhraseNumber() > 0) return;
        Spotlight(Vec2(250), {this, [this] { _target.Lift(_dialog, _dialog.GetRoot()); }});
    }

    // Takes the drag guide back along with the target. It runs on Hide and again on destruction,
    // and _guided is empty if no offer was opened.
    void ReleaseTarget() override {
        if (_guided) _guided->GuideTheDrag = false;
        OfferScript::ReleaseTarget();
    }

private:
    void OnOpenBuilderObject(farm::BuilderObject& builder) {
        // The subscription outlasts the start of closing, so an offer opened during the closing
        // must not change the phrase or the spotlight.
        if (_dialog.WillBeHide || !_target) return;
        builder.LockClosed = true;
        // A small arrow beside the icon is easily missed while the text asks to follow it.
        builder.GuideTheDrag = true;
        _guided = builder;
        _dialog.ShowNextPhrase(true);
        // A quick tap may have come before the spotlight had opened.
        _target.Lift(_dialog, _dialog.GetRoot());
        const Node& widget = _target.GetNode();
        // The shift is scaled into world units, so at a world scale of 0.5 the centre moves up by
        // 80. The size follows the local scale: at 0.8 it is 592 by 416.
        _dialog.GetFocus().FocusToPosition(widget.Position() + Vec2(0, 160 * widget.WorldScale().y),
                                           Vec2(740, 520) * widget.LocalScale(), true, true, 0.3f, 0);
    }

    Ref<farm::BuilderObject> _guided;
};

class BuyingDog final : public OfferScript {
public:
    using OfferScript::OfferScript;

    void SetUp() override { TheBoard().SetIgnoreTime(3); }
    BubblePlace Place() const override { return {.anchor = Bottom, .left = false, .scaleY = true}; }
    bool Darkens() const override { return false; }
    // Either kind of press closes it. If the same press is reported twice, the second Hide does
    // nothing.
    void OnPress(bool) override { _dialog.Hide(true); }
};

class PlaySecondLevel final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;

    void SetUp() override { Aim(Home().StartLevelButton.Get()); }
    BubblePlace Place() const override { return {.anchor = Bottom}; }

    void OnFirstPhrase() override {
        Spotlight(Vec2(250), {this, [this] {
                                  // The last callback captures nothing, so it can run after the
                                  // script and its dialog are gone.
                                  _target.Wire({this, [this] { CloseThen([] { TheBoard().PlayGame(); }); }});
                                  _target.Blink(3, 0.5f);
                                  _target.Lift(_dialog, _dialog.GetRoot());
                              }});
    }
};

/// Reveals a new button of the home screen and has the player press it.
class NewFeature final : public TutorialScript {
public:
    // What differs between the features, so that one script serves them all. `open` is a member
    // function of the board, called with no delay and an empty callback.
    struct Feature {
        Ref<mainboard::FeatureButton> button;
        ui::TypeDialog dialog;
        void (mainboard::MainBoard::*open)(float, Callback) const;
        /// Between the button's lower edge and the middle of the bubble.
        float gap;
        bool left;
    };

    NewFeature(TutorialDialog& dialog, Feature feature) : TutorialScript(dialog), _feature(std::move(feature)) {}

    void SetUp() override {
        Aim(_feature.button.Get());
        // One above the dialog's own order, for example 51 over 50. It runs before the bubble is
        // placed, which also reads the target.
        _target.Raise(_dialog.GetSortingOrder() + 1);
    }

    BubblePlace Place() const override {
        // Without a button the default place will do, since the dialog closes when shown.
        if (!_target) return {};
        const float y = _dialog.GetRoot().ToLocal(_target.GetNode().Position()).y;
        // With the button's centre at y 400, a height of 200 and a gap of 120, the bubble's middle
        // is at 400 - 100 - 120 = 180.
        return {.left = _feature.left,
                .localPosition = Vec2(0, y - _feature.button->GetSizeButton().y / 2 - _feature.gap)};
    }

    void OnFirstPhrase() override { Spotlight(Vec2(250), {this, &NewFeature::Reveal}); }

private:
    void Reveal() {
        if (!_target) return;
        _feature.button->PopIn();
        // The button gets its press and its blinking 0.3 seconds after it starts to pop in, not
        // while it is still growing.
        DelayedCall(this, 0.3f, [this] {
            _target.Wire({this, &NewFeature::OpenFeature});
            _target.Blink(3, 0.5f);
        });
    }

    void OpenFeature() {
        // The feature is copied and the callback bound to the board, because the script goes away
        // with its dialog. A dialog of that type that is already there is not opened a second
        // time.
        CloseThen({&TheBoard(), [feature = _feature] {
                       if (!Root().DialogsController().IsHaveDialog(feature.dialog)) (TheBoard().*feature.open)(0, {});
                   }});
    }

    Feature _feature;
};

class BuildForStars final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;

    void OnPress(bool) override {
        // The phrase number tells the presses apart: at 0 a press moves on to the star panel, and
        // later one closes the tutorial and opens the next dialog.
        if (_dialog.CurrentPhraseNumber() > 0) return CloseThen([] { TheBoard().OpenPlayToBuildFarm(); });
        _dialog.ShowNextPhrase(true);
        // Aimed here and not in SetUp, because the first phrase needs no target. If the panel is
        // missing, the dialog's next Update finds the script stuck and closes it.
        Aim(Home().StarPanel.Get());
        Spotlight({300, 190}, {this, [this] {
                                   _target.Raise(AboveAll);
                                   _target.Blink(4, 1.5f);
                               }});
    }
};

}  // namespace

std::unique_ptr<TutorialScript> CreateHomeScript(std::string_view name, TutorialDialog& dialog) {
    using mainboard::MainBoard;
    if (name == "first_build") return std::make_unique<FirstBuild>(dialog);
    if (name == "buying_dog") return std::make_unique<BuyingDog>(dialog);
    if (name == "play_second_level") return std::make_unique<PlaySecondLevel>(dialog);
    if (name == "update_build_for_stars") return std::make_unique<BuildForStars>(dialog);
    if (name == "open_money_box") {
        return std::make_unique<NewFeature>(dialog, NewFeature::Feature{Home().MoneyBoxButton, ui::TypeDialog::MoneyBox,
                                                                        &MainBoard::OpenMoneyBoxDialog, 120, true});
    }
    if (name == "open_battle_pas") {
        return std::make_unique<NewFeature>(dialog,
                                            NewFeature::Feature{Home().BattlePasButton, ui::TypeDialog::BattlePas,
                                                                &MainBoard::OpenBattlePasDialog, 200, false});
    }
    return nullptr;
}

}  // namespace dialogs
