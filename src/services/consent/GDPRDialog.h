#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"
#include "services/consent/GdprConsent.h"

namespace services {

/// Asks whether ads may be personalised. It comes before the main scene, so it is none of the game's dialogs.
class GDPRDialog final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();

private:
    void OnConsent() { Answer(StateGdprConsent::Consent); }
    void OnRefusal() { Answer(StateGdprConsent::Refusal); }
    void OnPrivacyPolicy() const;
    void OnNext();
    void Answer(StateGdprConsent state);
    void CloseDialog();

    Ref<Node> _iosTabObject, _androidTabObject;
    Ref<Button> _agreeButton, _rejectButton, _privacyPolicyButton, _nextButton;
    Ref<Text> _header, _subHeader, _label_1, _label_2, _label_3;
    Ref<Text> _agreeButtonLabel, _rejectButtonLabel, _privacyPolicyButtonLabel, _nextButtonLabel;
    bool _willBeClosed = false;
};

}  // namespace services
