/*
 * Shows the GDPR question, stores the player's answer and lets the consent flow go on. Init fills
 * the labels and connects the buttons; a click on agree or reject runs through Answer into
 * CloseDialog, which hands control back to UserConsentController::CheckConsent. Init reads
 * UserConsentController::Instance, so the controller must have set it before.
 */
#include "services/consent/GDPRDialog.h"

#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "services/consent/UserConsentController.h"

namespace services {

REGISTER_COMPONENT(GDPRDialog);

void GDPRDialog::Describe(Fields& fields) {
    fields("iosTabObject", _iosTabObject);
    fields("androidTabObject", _androidTabObject);
    fields("agreeButton", _agreeButton);
    fields("rejectButton", _rejectButton);
    fields("privacyPolicyButton", _privacyPolicyButton);
    fields("nextButton", _nextButton);
    fields("header", _header);
    fields("subHeader", _subHeader);
    fields("label_1", _label_1);
    fields("label_2", _label_2);
    fields("label_3", _label_3);
    fields("agreeButtonLabel", _agreeButtonLabel);
    fields("rejectButtonLabel", _rejectButtonLabel);
    fields("privacyPolicyButtonLabel", _privacyPolicyButtonLabel);
    fields("nextButtonLabel", _nextButtonLabel);
}

void GDPRDialog::Init() {
    _androidTabObject->SetActive(true);
    _iosTabObject->SetActive(false);
    _agreeButton->OnClick.Subscribe(this, &GDPRDialog::OnConsent);
    _rejectButton->OnClick.Subscribe(this, &GDPRDialog::OnRefusal);
    _nextButton->OnClick.Subscribe(this, &GDPRDialog::OnNext);
    _privacyPolicyButton->OnClick.Subscribe(this, &GDPRDialog::OnPrivacyPolicy);

    // The ids are those of the consent text file. They don't run in the order of the labels:
    // _label_3 takes 9.
    const std::pair<Ref<Text>, int> labels[] = {
        {_header, 1},         {_subHeader, 2},        {_label_1, 3},           {_label_2, 4},
        {_label_3, 9},        {_agreeButtonLabel, 5}, {_rejectButtonLabel, 6}, {_privacyPolicyButtonLabel, 7},
        {_nextButtonLabel, 8}};
    const UserConsentTexts& texts = UserConsentController::Instance->UserConsentTexts;
    for (const auto& [label, textId] : labels) label->SetText(texts.GetText(textId));

    // WasRequested doesn't count as an answer in CheckNeedRequest, so a game that is closed while
    // the question is open asks again at its next start.
    GdprConsent::SetStateGdprConsent(StateGdprConsent::WasRequested);
    frame::Log::Message("[UserConsentController]=Start GDPRDialog");
}

void GDPRDialog::OnPrivacyPolicy() const {
    if (!_willBeClosed) UserConsentController::OpenPrivacyPolicyPage();
}

void GDPRDialog::OnNext() {
    // GdprConsent.IsAwaiting is still true here, so only a forced call gets to step 2.
    UserConsentController::Instance->AppTrackingTransparencyConsent.RequestIfNeed(true);
    CloseDialog();
}

void GDPRDialog::Answer(StateGdprConsent state) {
    if (_willBeClosed) return;
    // The answer is stored before closing, because CloseDialog runs CheckConsent, which would open
    // the question again if it found none.
    GdprConsent::SetStateGdprConsent(state);
    CloseDialog();
}

void GDPRDialog::CloseDialog() {
    if (std::exchange(_willBeClosed, true)) return;
    // Clearing IsAwaiting has to come before CheckConsent: while it is set, the tracking request
    // stays at step 1.
    UserConsentController::Instance->GdprConsent.CloseGdprDialog();
    UserConsentController::Instance->CheckConsent();
    GetNode().Destroy();
}

}  // namespace services
