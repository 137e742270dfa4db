/*
 * Sells the gold pass from two dialogs that share one purchase path; the about dialog adds an
 * animation to the buy dialog. Init decides between the owner's view and the buy button. The
 * outcome of a purchase goes to free functions that look up whichever dialogs are open at that
 * time, so it does not depend on the dialog that started it.
 */
#include "dialogs/pass/GoldPasDialogs.h"

#include "dialogs/pass/BattlePasDialog.h"
#include "dialogs/pass/Season.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/Fade.h"

namespace dialogs {

REGISTER_COMPONENT(BattlePasBuyDialog);
REGISTER_COMPONENT(BattlePasAboutDialog);

using frame::Root;
using ui::TypeDialog;

namespace {

constexpr float FadeTime = 0.3f;

/// Asks no particular dialog: after a slow purchase the one that sold the pass may be gone, and another one open.
void OnBuyCompleted() {
    // The record comes first, because the season pass dialog refreshed below reads its state from
    // there.
    Season().OnBuyGoldPas();
    ui::DialogsController& dialogs = Root().DialogsController();
    dialogs.UpdateDialogByType(TypeDialog::BattlePas);
    if (auto* pass = dynamic_cast<BattlePasDialog*>(dialogs.SearchDialogByType(TypeDialog::BattlePas)))
        pass->OnBuyGoldPas();
    for (const TypeDialog type : {TypeDialog::BattlePasAbout, TypeDialog::BattlePasBuy}) {
        if (ui::Dialog* seller = dialogs.SearchDialogByType(type)) seller->Hide(true);
    }
}

void OnBuyFailed() {
    Root().DialogsController().UpdateDialogByType(TypeDialog::BattlePas);
}

}  // namespace

void BattlePasBuyDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("buyCombinationsButton", _buyCombinationsButton);
    fields("fade", _fade);
    fields.Optional("owned", _owned);
}

void BattlePasBuyDialog::Init() {
    _fade->Init();
    const bool isOwned = Season().IsGoldPassWasPurchased();
    // An owner is treated like a missing offer: the button is hidden and stays unbound. The
    // difference is that an owner also sees _owned, if the scene has one.
    auto* offer = isOwned ? nullptr : GoldPasOffer();
    if (_owned) _owned->SetActive(isOwned);
    _buyCombinationsButton->GetNode().SetActive(offer != nullptr);
    if (!offer) return;

    _buyCombinationsButton->Init(*offer);
    _buyCombinationsButton->BindTo(*this, {this, &BattlePasBuyDialog::Buy});
}

void BattlePasBuyDialog::OnShownComplete() {
    // The count includes this dialog, so the fade appears only when there is another one to cover.
    if (Root().DialogsController().GetCountDialogs() > 1) _fade->EnableFade(1, FadeTime, 0);
    PanelDialog::OnShownComplete();
}

void BattlePasBuyDialog::OnPanelClosing() {
    _fade->DisableFade(FadeTime, 0);
}

void BattlePasBuyDialog::Buy() {
    // Bound to Root instead of this dialog, so the result is still handled after the dialog has
    // closed.
    _buyCombinationsButton->Buy({&Root(), OnBuyCompleted}, {&Root(), OnBuyFailed});
}

void BattlePasAboutDialog::Describe(Fields& fields) {
    BattlePasBuyDialog::Describe(fields);
    fields("contentAnimator", _contentAnimator);
}

void BattlePasAboutDialog::OnShownComplete() {
    _contentAnimator->SetTrigger("show");
    BattlePasBuyDialog::OnShownComplete();
}

}  // namespace dialogs
