/*
 * Leads the player through two spots of another dialog that is already open. SetUp aims at the
 * first control, the spotlight opens on it, and AskForPress then makes it react. The press runs
 * NextStep, which changes the phrase, closes the spotlight and lets ShowSecondStep open it
 * elsewhere. Without the host dialog the first target is null, and the tutorial closes as stuck.
 */
#include "dialogs/moneybox/MoneyBoxDialog.h"
#include "dialogs/pass/BattlePasDialog.h"
#include "dialogs/pass/cells/SimpleChainLinkItem.h"
#include "dialogs/pass/other/ProgressBar.h"
#include "dialogs/tutorial/scripts/Scripts.h"
#include "frame/MainController.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogsController.h"

namespace dialogs {

namespace {

/// A tutorial over another dialog: the player presses one control, and the spotlight moves on to a second.
template <class Host>
class TwoStepScript : public TutorialScript {
public:
    // The cast leaves _host null both when no such dialog is open and when it is of another class.
    TwoStepScript(TutorialDialog& dialog, ui::TypeDialog host)
        : TutorialScript(dialog),
          _host(dynamic_cast<Host*>(frame::Root().DialogsController().SearchDialogByType(host))) {}

protected:
    /// What the spotlight calls once it is open.
    Callback AskForPress(Callback onPress) {
        // Wired only when the spotlight has opened, so a press during its movement does not start
        // the next step.
        return {this, [this, onPress] {
                    _target.Raise(AboveAll);
                    _target.Blink(4, 1.5f);
                    _target.Wire(onPress);
                }};
    }

    void NextStep() {
        // This also drops the need for a target, so the dialog does not take the script for stuck
        // between the two steps.
        ReleaseTarget();
        _dialog.ShowNextPhrase(true);
        // The host may close while the spotlight is shrinking, so it is checked again before the
        // second step uses it.
        _dialog.GetFocus().Hide(true, 0.2f, 0, {this, [this] { _host ? ShowSecondStep() : CloseThen({}); }});
    }

    virtual void ShowSecondStep() = 0;

    Ref<Host> _host;
};

class AboutMoneyBox final : public TwoStepScript<MoneyBoxDialog> {
public:
    explicit AboutMoneyBox(TutorialDialog& dialog) : TwoStepScript(dialog, ui::TypeDialog::MoneyBox) {}

    void SetUp() override { Aim(_host ? &_host->EnableBannerToggle() : nullptr); }

    BubblePlace Place() const override {
        // The bubble takes a position local to the root, hence the conversion; it sits 640 units
        // below the host's panel.
        const Vec2 position = _host ? _dialog.GetRoot().ToLocal(_host->SubDialog().GetNode().Position()) - Vec2(0, 640)
                                    : _dialog.GetTutorialData().AnchoredPosition;
        return {.anchor = {0.5f, 0}, .localPosition = position};
    }

    void OnFirstPhrase() override { Spotlight({300, 190}, AskForPress({this, &AboutMoneyBox::NextStep})); }

private:
    void ShowSecondStep() override {
        Aim(&_host->TakeButton());
        // The reward is taken after the tutorial has gone, when this script may no longer exist,
        // so the inner callback holds the host and not `this`.
        const Callback takeCoins(this, [this] { CloseThen({_host.Get(), [host = _host] { host->TakeReward(); }}); });
        // The offset is added to a world position, so it is scaled: at a world scale of 0.5 the
        // 190 becomes 95.
        Spotlight({560, 648}, AskForPress(takeCoins), {0, 190 * _dialog.GetRoot().WorldScale().y}, 0.4f);
    }
};

class FirstPassPrize final : public TwoStepScript<BattlePasDialog> {
public:
    explicit FirstPassPrize(TutorialDialog& dialog) : TwoStepScript(dialog, ui::TypeDialog::BattlePas) {}

    void SetUp() override {
        if (_host) _host->ScrollToChainLink(1, false);
        // A cell of another class counts as missing, which leaves the script stuck and closes the
        // tutorial.
        const auto* cell = dynamic_cast<SimpleChainLinkItem*>(_host ? _host->GetChainLinkItem(1) : nullptr);
        Aim(cell ? &cell->GetFreePrizeItem() : nullptr);
    }

    BubblePlace Place() const override { return {.anchor = {0.5f, 1}, .left = false}; }
    bool FollowsSafeArea() const override { return false; }
    void OnFirstPhrase() override { Spotlight(Vec2(380), AskForPress({this, &FirstPassPrize::NextStep}), {-10, 0}); }
    void OnPress(bool onEmpty) override {
        // During phrase 0 the player has to press the prize; from phrase 1 on, a press beside any
        // button closes the tutorial.
        if (onEmpty && _dialog.CurrentPhraseNumber() > 0) _dialog.Hide(true);
    }

private:
    void ShowSecondStep() override {
        // Goes to the focus directly and aims at nothing, because this step only points and waits
        // for no press on the bar.
        _dialog.GetFocus().FocusToPosition(_host->GetProgressBar().GetNode().Position(), Vec2(370, 160), true, false,
                                           0.4f, 0);
    }
};

}  // namespace

std::unique_ptr<TutorialScript> CreateDialogScript(std::string_view name, TutorialDialog& dialog) {
    if (name == "about_money_box") return std::make_unique<AboutMoneyBox>(dialog);
    if (name == "take_first_battle_pas") return std::make_unique<FirstPassPrize>(dialog);
    return nullptr;
}

}  // namespace dialogs
